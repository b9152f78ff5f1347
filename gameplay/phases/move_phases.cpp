#include "gameplay/phases/move_phases.h"

#include "gameplay/board/board_controller_base.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/phases/i_move_strategy.h"
#include "gameplay/phases/locker.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/log.h"

namespace Jastrel::Gameplay {
namespace {

// A goal's turn need not hold the lock, so the loop comes back by itself after this many seconds.
constexpr float kTargetTurnDuration = 0.2f;

}  // namespace

bool MoveCarsPhase::CanRun(MoveDirection& direction) {
    for (int tries = 0; tries < MoveDirection::directionCount; ++tries) {
        cars_ = controller_.FinderModule().Helper().FindMovableByDirection(direction.OrderedDirection());
        if (!cars_.empty()) {
            return true;
        }
        direction.Next();
    }
    return false;
}

void MoveCarsPhase::Run(MoveDirection& direction, const std::function<void()>&) {
    MoveOrder::SortForDirection(cars_, direction.OrderedDirection());
    for (FieldModel* car : cars_) {
        controller_.CarMoveStrategy().Move(*car);
    }
    direction.ResetChecked();
}

bool SignPhase::CanRun(MoveDirection&) {
    return controller_.SignController().Check();
}

void SignPhase::Run(MoveDirection&, const std::function<void()>&) {
    controller_.SignController().Move();
}

bool MatchPhase::CanRun(MoveDirection&) {
    if (!controller_.BonusCarController().HasFinishedProcessing()) {
        return false;
    }
    matches_ = controller_.MatchController().FindMatches();
    return !matches_.empty();
}

void MatchPhase::Run(MoveDirection& direction, const std::function<void()>&) {
    controller_.MatchController().Run(matches_);
    direction.Reset();
}

bool BonusCarPhase::CanRun(MoveDirection&) {
    return !controller_.BonusCarController().HasFinishedProcessing();
}

void BonusCarPhase::Run(MoveDirection& direction, const std::function<void()>&) {
    Refresh(&direction);
}

LifetimeRef BonusCarPhase::Life() const {
    return controller_.Life();
}

Task<> BonusCarPhase::Refresh(MoveDirection* direction) {
    const auto hold = controller_.Locker().Hold("BonusCarPhase: Start", "BonusCarPhase: End");
    try {
        co_await controller_.BonusCarController().RefreshAsync();
    } catch (...) {
        // The booster is used up all the same, so the move can go on without it.
        Log::Exception("A booster failed");
    }
    direction->Reset();
}

bool TargetPhase::CanRun(MoveDirection&) {
    return controller_.TargetController().CanRun();
}

void TargetPhase::Run(MoveDirection& direction, const std::function<void()>& update) {
    controller_.TargetController().Run();
    controller_.DelayService().Delay(controller_.Life(), update, kTargetTurnDuration);
    direction.Reset();
}

bool SpecialMovePhase::CanRun(MoveDirection&) {
    return controller_.SpecialMoveController().Check();
}

void SpecialMovePhase::Run(MoveDirection& direction, const std::function<void()>&) {
    controller_.SpecialMoveController().Move();
    direction.Reset();
}

}  // namespace Jastrel::Gameplay
