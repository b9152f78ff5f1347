/*
 * Lets the road rollers act once for a spawn, one direction group after another, and holds the
 * lock from Move until the last group is done. Check collects the groups and Move starts the
 * first. Each roller turns if it must, then either hits what is ahead or rolls one cell if it can;
 * a hit finishes later in OnHitComplete. rollersActing_ counts the rollers of the current group
 * still to finish, and the one that brings it to zero leads on to the next group. Init has to run
 * before any of this.
 */
#include "gameplay/phases/movers/roller_move_strategy.h"

#include <utility>

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/smog_behaviour.h"
#include "gameplay/behaviours/stake_behaviour.h"
#include "gameplay/behaviours/tarpaulin_behaviour.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/i_score_controller.h"

namespace Jastrel::Gameplay {
namespace {

Point CellAhead(const FieldModel& roller) {
    return FinderHelper::GetNextPosition(roller.Position(), roller.Direction());
}

bool IsActiveRoller(const FieldModel& field) {
    return field.HasType(FieldType::Roller) && !field.HasState(CarStateTypes::SLEEP) &&
           !field.HasState(CarStateTypes::TARPAULIN);
}

bool TurnsRoller(const FieldModel& field) {
    switch (field.FieldType()) {
        case FieldType::Target:
        case FieldType::Blocker:
        case FieldType::Runner:
        case FieldType::Plow:
        case FieldType::Roller: return true;
        default: return false;
    }
}

}  // namespace

RollerMoveStrategy::RollerMoveStrategy(BoardControllerBase& controller,
                                       std::unique_ptr<IHitActionFactory> hitActionFactory,
                                       std::unique_ptr<IRollerMoveStrategyAnimator> animator)
    : controller_(controller),
      hitActionFactory_(std::move(hitActionFactory)),
      animator_(std::move(animator)),
      lifetime_(controller.Life()) {}

void RollerMoveStrategy::Init() {
    const LevelBehaviours& level = controller_.BehaviourController().Level();
    smog_ = level.smog;
    stakes_ = level.stakes;
    sleep_ = level.sleep;
    tarpaulins_ = level.tarpaulins;
    hitAction_ = hitActionFactory_->CreateRoller(HitCallback());
    // A spawn arms the rollers and Move disarms them, so later passes of the loop in the same move
    // find nothing to do here.
    controller_.SpawnController().OnBeforeSpawn().Subscribe(lifetime_,
                                                            [this](PlayerInputType, Point) { shouldUpdate_ = true; });
}

bool RollerMoveStrategy::Check() {
    if (!shouldUpdate_) {
        return false;
    }
    nextGroup_ = 0;
    bool anyRoller = false;
    for (std::size_t index = 0; index < directionRollers_.size(); ++index) {
        const Direction direction = MoveOrder::kOrder[index];
        FieldList& group = directionRollers_[index];
        // The groups are fixed before anything rolls. A roller that turns from DOWN to UP in its
        // go is not in the UP group, so it does not act twice.
        group = controller_.FinderModule().FindFields(
            [direction](const FieldModel& field) { return IsActiveRoller(field) && field.Direction() == direction; });
        // The leader moves off first and frees its cell. With rollers at x = 3 and x = 4 going
        // RIGHT on a free row, the one at 4 rolls to 5, and the other then finds 4 empty instead
        // of turning away from a roller.
        MoveOrder::SortForDirection(group, direction);
        anyRoller = anyRoller || !group.empty();
    }
    return anyRoller;
}

void RollerMoveStrategy::Move() {
    controller_.Locker().Increase("RollerStrategy:Move");
    shouldUpdate_ = false;
    RunNextGroup();
}

void RollerMoveStrategy::Destroy() {
    lifetime_.End();
    shouldUpdate_ = false;
}

void RollerMoveStrategy::RunNextGroup() {
    while (nextGroup_ < directionRollers_.size()) {
        // The index advances before the group acts, so the next call goes on with the following
        // group.
        const FieldList& group = directionRollers_[nextGroup_++];
        if (!group.empty()) {
            // Set before the loop, as a roller that hits nothing counts itself off at once. Of
            // three rollers with one hit, two count down in the loop, leaving 1, and OnHitComplete
            // brings it to 0.
            rollersActing_ = group.size();
            for (FieldModel* roller : group) {
                HandleRollerMovement(*roller);
            }
            return;
        }
    }
    // No group is left, so this gives back the lock that Move raised.
    controller_.Locker().Decrease("RollerStrategy:CheckSequence");
}

// True for the last roller of its group.
bool RollerMoveStrategy::CountDone() {
    return --rollersActing_ == 0;
}

void RollerMoveStrategy::HandleRollerMovement(FieldModel& roller) {
    if (ShouldTurn(roller)) {
        RotateRoller(roller);
    }
    // Looks at the cell ahead afresh, which after a turn is the one on the roller's other side. A
    // roller turns at most once in its go.
    if (TryHit(roller)) {
        return;
    }
    RollIfFree(roller);
    if (CountDone()) {
        // The grid has already changed by now; the delay covers the time that the roll takes on
        // screen.
        controller_.DelayService().Delay(
            lifetime_, [this] { RunNextGroup(); }, animator_->GetRollerAnimationDuration());
    }
}

bool RollerMoveStrategy::ShouldTurn(const FieldModel& roller) const {
    const TileModel* tile = controller_.GetTile(CellAhead(roller));
    if (!tile) {
        return true;
    }
    const FieldModel* field = tile->Model();
    // Tested before IsBlocked, so a roller keeps heading for smog or a stake even on a blocked
    // tile.
    if (FieldModel::IsFieldSmog(field) || FieldModel::IsFieldStake(field)) {
        return false;
    }
    return tile->IsBlocked() || (field && TurnsRoller(*field));
}

void RollerMoveStrategy::RotateRoller(FieldModel& roller) {
    roller.ReplaceDirection(DirectionUtils::Reversed(roller.Direction()));
}

// When true, the roller goes on in OnHitComplete.
bool RollerMoveStrategy::TryHit(FieldModel& roller) {
    FieldModel* field = controller_.GetField(CellAhead(roller));
    if (FieldModel::IsFieldCar(field)) {
        // The entry is made before the hit starts, so that OnHitComplete can find the roller. For
        // smog and stakes it also holds the action made for that one field.
        hitModels_[field] = {&roller, hitAction_};
        HitCarField(*field);
    } else if (smog_ && FieldModel::IsFieldSmog(field)) {
        const auto action = hitActionFactory_->CreateSmog(HitCallback());
        hitModels_[field] = {&roller, action};
        smog_->Escape(*field, /*addScores=*/true, action);
    } else if (stakes_ && FieldModel::IsFieldStake(field)) {
        const auto action = hitActionFactory_->CreateStake(HitCallback());
        hitModels_[field] = {&roller, action};
        stakes_->Escape(*field, action, /*addScores=*/true);
    } else {
        return false;
    }
    return true;
}

void RollerMoveStrategy::HitCarField(FieldModel& car) {
    if (tarpaulins_ && car.HasState(CarStateTypes::TARPAULIN)) {
        tarpaulins_->RemoveWithoutStatuses(car, /*addScore=*/true);
    }
    for (const CarStateTypes state : {CarStateTypes::BLOCKED, CarStateTypes::TARRED}) {
        if (car.HasState(state)) {
            controller_.MatchController().Remover().Remove(car, state);
        }
    }
    if (sleep_ && car.HasState(CarStateTypes::SLEEP)) {
        sleep_->RemoveWithAnim(car, /*addScores=*/true);
    }
    // The points are added before the animator shows them.
    controller_.ScoreController().AddCarEscape();
    animator_->ShowScoreFX(car);
    controller_.HitField(car, hitAction_);
}

void RollerMoveStrategy::OnHitComplete(FieldModel& field) {
    FieldModel* roller = nullptr;
    if (const auto hit = hitModels_.find(&field); hit != hitModels_.end()) {
        // The entry stays: it may be all that keeps the action alive, and the action is calling us.
        roller = std::exchange(hit->second.roller, nullptr);
    }
    // Empties the cell first, or RollIfFree would find it taken and the roller would stay behind.
    controller_.ClearField(field);
    if (roller) {
        RollIfFree(*roller);
    }
    if (CountDone()) {
        RunNextGroup();
    }
}

// A roller may be shut in, face something that it neither avoids nor flattens, or find that another roller has taken
// the cell it cleared. It stays where it is then.
void RollerMoveStrategy::RollIfFree(FieldModel& roller) {
    const Point start = roller.Position();
    const Point ahead = CellAhead(roller);
    if (controller_.IsTileEmpty(ahead)) {
        roller.ReplacePosition(ahead);
        // The holder is given the old cell, which has to be saved before ReplacePosition
        // overwrites it.
        controller_.HolderModule().UpdateFieldPosition(roller, start);
    }
}

IHitActionFactory::Callback RollerMoveStrategy::HitCallback() {
    return lifetime_.Guard([this](FieldModel& field) { OnHitComplete(field); });
}

}  // namespace Jastrel::Gameplay
