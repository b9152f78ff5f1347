/*
 * Applies a booster's hit to goals, multi-cell obstacles and barriers, by handing each to the
 * strategy or behaviour that owns it. Init has to run first, because the other methods use the
 * board pointer it stores.
 */
#include "gameplay/boosters/target_cleaner.h"

#include "gameplay/behaviours/barrier_behaviour.h"
#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/multi_tile_obstacles.h"
#include "gameplay/level/targets_info.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/targets/i_target_controller.h"
#include "gameplay/targets/i_target_strategy.h"

namespace Jastrel::Gameplay {

void TargetCleaner::Init(BoardControllerBase& boardController) {
    board_ = &boardController;
    obstacles_ = board_->BehaviourController().Level().obstacles;
    barriers_ = board_->BehaviourController().Level().barriers;
}

void TargetCleaner::CleanPosition(Point position) {
    const FieldModel* field = board_->GetField(position);
    // A goal field with no hit points left is skipped, so it does not escape again.
    if (field == nullptr || !field->HasType(FieldType::Target) || field->HitPoints() <= 0) {
        return;
    }
    const GameTargets& targets = board_->Settings().targets;
    if (targets.IsIdOfType(field->Id(), TargetsInfo::kBollardTargets) ||
        targets.IsIdOfType(field->Id(), TargetsInfo::kColorTargets)) {
        EscapeGoal(*board_, field->Id(), *board_->GetTile(position));
    }
}

void TargetCleaner::CleanTarget(FieldModel* potentialTarget) {
    const TileModel* tile = board_->GetTile(potentialTarget);
    if (tile == nullptr) {
        return;
    }
    // One hit reaches at most one behaviour. A Blocker on a tile with both an obstacle and a
    // barrier goes to the obstacles alone, if the level has that behaviour.
    if (obstacles_ != nullptr && potentialTarget->HasType(FieldType::Blocker) && tile->Obstacle() > 0) {
        obstacles_->ReactToHit(*potentialTarget);
    } else if (barriers_ != nullptr && tile->Barrier() > 0) {
        barriers_->ReactToHit(*potentialTarget);
    }
}

std::unique_ptr<ITargetCleaner> TargetCleanerFactory::Create(const GameSettings& settings) {
    if (settings.boostGoalClear) {
        return std::make_unique<TargetCleaner>();
    }
    return std::make_unique<EmptyTargetCleaner>();
}

void EscapeGoal(BoardControllerBase& board, int targetId, TileModel& tile) {
    // The id indexes the strategies directly, and the cast throws std::bad_cast for a strategy
    // that cannot escape, so callers check the goal's type first.
    dynamic_cast<IEscapableTargetStrategy&>(*board.TargetController().Strategies()[targetId]).Escape(tile);
}

}  // namespace Jastrel::Gameplay
