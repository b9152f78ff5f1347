/*
 * Works out what stands on a cell and passes the hit to the one rule that removes it. Clean first
 * offers the cell to the target cleaner as a goal, then tries the ordinary kinds of field, then
 * obstacles and barriers, and ends with the snow. The behaviours come from Init, and a null one
 * means its branch is passed over.
 */
#include "gameplay/boosters/tile_cleaner.h"

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/pole_behaviours.h"
#include "gameplay/behaviours/smog_behaviour.h"
#include "gameplay/behaviours/stake_behaviour.h"
#include "gameplay/behaviours/tarpaulin_behaviour.h"
#include "gameplay/boosters/target_cleaner.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/i_score_controller.h"

namespace Jastrel::Gameplay {

TileCleaner::TileCleaner(BoardControllerBase& boardController, const GameSettings& gameSettings)
    : board_(boardController), targetCleaner_(TargetCleanerFactory::Create(gameSettings)) {}

void TileCleaner::Init() {
    behaviours_ = board_.BehaviourController().Level();
    targetCleaner_->Init(board_);
}

void TileCleaner::Clean(Point position, bool addPoint) {
    FieldModel* field = board_.GetField(position);
    targetCleaner_->CleanPosition(position);
    // Obstacles and barriers get the hit only if no ordinary kind took it, so one field is not
    // handled by both.
    if (field == nullptr || !TryCleanField(*field, addPoint)) {
        targetCleaner_->CleanTarget(field);
    }
    // Snow belongs to the tile and not to the field, so it is tried whatever happened above, even
    // on an empty cell.
    CleanSnow(position);
}

void TileCleaner::CleanSnow(Point position) {
    TileModel* tile = board_.GetTile(position);
    if (tile != nullptr && tile->Target() == 1 && board_.Settings().targets.IsIdOfType(tile->Id(), TargetType::Snow)) {
        EscapeGoal(board_, tile->Id(), *tile);
    }
}

// The first matching branch wins, so the order matters. A sleeping antenna, for example, loses its
// sleep in this call and does not reach the antenna branch.
bool TileCleaner::TryCleanField(FieldModel& field, bool addPoint) {
    const bool isBlocker = field.HasType(FieldType::Blocker);
    if (field.HasType(FieldType::Car) || field.HasType(FieldType::Collectable)) {
        HitCar(field, addPoint);
    } else if (field.HasType(FieldType::Roller)) {
        UncoverSilently(field, addPoint);
        // UncoverSilently skips sleep when the level has no sleep behaviour, so the state is also
        // taken off directly.
        field.RemoveState(CarStateTypes::SLEEP);
        field.Show();
    } else if (behaviours_.smog != nullptr && isBlocker && field.IsSmog()) {
        behaviours_.smog->Escape(field, addPoint, nullptr);
    } else if (behaviours_.stakes != nullptr && isBlocker && field.Stake() > 0) {
        behaviours_.stakes->Escape(field, addPoint);
    } else if (behaviours_.sleep != nullptr && field.HasState(CarStateTypes::SLEEP)) {
        behaviours_.sleep->RemoveWithAnim(field, addPoint);
    } else if (behaviours_.antennas != nullptr && isBlocker && field.IsEnabledAntenna()) {
        behaviours_.antennas->Escape(field);
    } else if (behaviours_.trafficLights != nullptr && isBlocker && field.IsTrafficLight()) {
        behaviours_.trafficLights->Escape(field);
    } else {
        return false;
    }
    return true;
}

// Statuses go before the hit lands, and listeners are told before it too, while the car is still
// as it was. Without addPoint the car is hit just the same, but neither the score nor the score
// effect is triggered.
void TileCleaner::HitCar(FieldModel& car, bool addPoint) {
    RemoveStatuses(car, addPoint);
    if (addPoint) {
        board_.ScoreController().AddCarEscape();
        onScoreFxDisplayed_.Invoke(car);
    }
    onCleanField_.Invoke(car);
    board_.HitField(car, 1, HitTypeFor(addPoint));
}

// What lies under a tarpaulin has never been seen, so it goes without its animations.
void TileCleaner::RemoveStatuses(FieldModel& car, bool addPoint) {
    // Read before uncovering, since the answer also decides how the states below are removed.
    const bool covered = car.HasState(CarStateTypes::TARPAULIN);
    if (covered) {
        UncoverSilently(car, addPoint);
    }
    BlockStateRemover& remover = board_.MatchController().Remover();
    for (const CarStateTypes state : {CarStateTypes::BLOCKED, CarStateTypes::TARRED}) {
        if (!car.HasState(state)) {
            continue;
        }
        if (covered) {
            remover.RemoveWithoutAnim(car, state);
        } else {
            remover.Remove(car, state);
        }
    }
    // For a covered car UncoverSilently has already dealt with sleep.
    if (!covered && behaviours_.sleep != nullptr && car.HasState(CarStateTypes::SLEEP)) {
        behaviours_.sleep->RemoveWithAnim(car, addPoint);
    }
}

// Takes off the tarpaulin first and then any sleep, each only if the level has that behaviour and
// the field has that state.
void TileCleaner::UncoverSilently(FieldModel& field, bool addPoint) {
    if (behaviours_.tarpaulins != nullptr && field.HasState(CarStateTypes::TARPAULIN)) {
        behaviours_.tarpaulins->RemoveWithoutStatuses(field, addPoint);
    }
    if (behaviours_.sleep != nullptr && field.HasState(CarStateTypes::SLEEP)) {
        behaviours_.sleep->RemoveWithoutAnim(field, addPoint);
    }
}

}  // namespace Jastrel::Gameplay
