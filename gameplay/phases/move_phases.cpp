/*
 * Connects the move loop to the controllers that do the work: CanRun asks whether there is
 * something to do, and Run starts it. The phases share the cursor that the loop passes in. Sliding
 * cars leaves it on the direction just used, signs do not touch it, and the other phases here send
 * it back to DOWN with a count of zero.
 */
#include "gameplay/phases/move_phases.h"

#include "gameplay/board/i_delay_service.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/field/field_model.h"
#include "gameplay/phases/i_move_strategy.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/log.h"

namespace Jastrel::Gameplay {

namespace {

// A goal's turn need not hold the lock, so the loop comes back by itself after this many seconds.
constexpr float kTargetTurnDuration = 0.2f;

/// The cars of the first direction, from the cursor's own onwards, in which any can move; the cursor is left on it.
FieldList MovableFrom(BoardControllerBase& controller, MoveDirection& direction) {
    // With the cursor on LEFT and only cars that can go RIGHT, this tries LEFT, UP and RIGHT and
    // stops there with the count up by 2. After four misses the cursor has wrapped round to where
    // it began, with the count up by 4.
    for (int tries = 0; tries < MoveDirection::kDirectionCount; ++tries) {
        FieldList cars = controller.FinderModule().Helper().FindMovableByDirection(direction.OrderedDirection());
        if (!cars.empty()) {
            return cars;
        }
        direction.Next();
    }
    return {};
}

}  // namespace

bool MoveCarsPhase::CanRun(const MoveDirection& direction) {
    // Works on a copy, because the check must not move the loop's cursor. Run repeats the search
    // on the real one.
    MoveDirection ahead = direction;
    return !MovableFrom(controller_, ahead).empty();
}

void MoveCarsPhase::Run(MoveDirection& direction, const std::function<void()>&) {
    FieldList cars = MovableFrom(controller_, direction);
    MoveOrder::SortForDirection(cars, direction.OrderedDirection());
    for (FieldModel* car : cars) {
        controller_.CarMoveStrategy().Move(*car);
    }
    // Keeps the direction, so that the next search begins with it again.
    direction.ResetChecked();
}

bool SignPhase::CanRun(const MoveDirection&) {
    return controller_.SignController().Check();
}

void SignPhase::Run(MoveDirection&, const std::function<void()>&) {
    controller_.SignController().Move();
}

bool MatchPhase::CanRun(const MoveDirection&) {
    // While a booster is pending this gives way, and BonusCarPhase, which tests the opposite, can
    // run instead.
    return controller_.BonusCarController().HasFinishedProcessing() && controller_.MatchController().HasMatches();
}

void MatchPhase::Run(MoveDirection& direction, const std::function<void()>&) {
    MatchController& matches = controller_.MatchController();
    matches.Run(matches.FindMatches());
    direction.Reset();
}

bool BonusCarPhase::CanRun(const MoveDirection&) {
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
    // Done while the lock is still held, so that the loop does not resume with the old cursor. The
    // cursor must outlive the await.
    direction->Reset();
}

bool TargetPhase::CanRun(const MoveDirection&) {
    return controller_.TargetController().CanRun();
}

void TargetPhase::Run(MoveDirection& direction, const std::function<void()>& update) {
    controller_.TargetController().Run();
    controller_.DelayService().Delay(controller_.Life(), update, kTargetTurnDuration);
    direction.Reset();
}

bool SpecialMovePhase::CanRun(const MoveDirection&) {
    return controller_.SpecialMoveController().Check();
}

void SpecialMovePhase::Run(MoveDirection& direction, const std::function<void()>&) {
    controller_.SpecialMoveController().Move();
    direction.Reset();
}

}  // namespace Jastrel::Gameplay
