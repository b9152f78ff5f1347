/*
 * Drives the board after a spawn, one step at a time. MoveController asks its phases in order and
 * runs the first that has work; the next step starts when the lock is released or the update
 * callback fires. CanRun() may also prepare what Run() uses, such as the cars or matches found, so
 * Run() has to follow it directly. CarMoveStrategy changes the grid and the model, while CarMove
 * plays the animation and reports its end.
 */
#include "gameplay/phases/moves.h"

#include <utility>

#include "gameplay/board/i_delay_service.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/field/field_model.h"
#include "gameplay/phases/i_move_strategy.h"
#include "gameplay/phases/move_phase_factory.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/escape_controller.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/log.h"

namespace Jastrel::Gameplay {

BonusCarController::BonusCarController(BoardControllerBase& controller, IBoardViewBase& view,
                                       IBonusCarAnimatorFactory& animators)
    : jokerController_(controller),
      clownController_(controller, animators.CreateClown()),
      policeController_(controller, view),
      towTruckController_(controller) {}

Task<IBonusCarController*> BonusCarController::ActivateAsBoosterAsync(FieldModel& boosterField) {
    // A car without a booster kind sets this to null. That drops the controller of the previous
    // spawn, which then no longer holds back the matches.
    active_ = ControllerFor(boosterField);
    return active_ ? active_->ActivateAsBoosterAsync(boosterField) : CompletedTask<IBonusCarController*>(nullptr);
}

IBonusCarController* BonusCarController::ControllerFor(const FieldModel& field) {
    switch (field.BoostType()) {
        case BoostType::JOKER: return &jokerController_;
        case BoostType::CLOWN: return &clownController_;
        case BoostType::TOWTRUCK: return &towTruckController_;
        case BoostType::POLICE: return &policeController_;
        default: return nullptr;
    }
}

MoveController::MoveController(BoardControllerBase& controller, IBoardViewBase& view, MovePhaseFactory& phasesFactory)
    : controller_(controller),
      phases_(phasesFactory.CreatePhasesInOrder(controller, view)),
      update_([this] { Move(directionCached_); }),
      lifetime_(controller.Life()) {
    // Each release of the lock runs one more step of the loop.
    controller_.Locker().OnUnlocked(lifetime_, update_);
}

void MoveController::Spawn(Direction fieldModelDirection) {
    spawnDirection_.Reset();
    // The search for movable cars starts with the spawned car's own direction; later steps use
    // directionCached_.
    spawnDirection_.SetOrderedDirection(fieldModelDirection);
    Move(spawnDirection_);
}

void MoveController::Destroy() {
    lifetime_.End();
    onMoveFinished_.Clear();
    onAfterMoveFinished_.Clear();
}

void MoveController::Move(MoveDirection& direction) {
    if (!controller_.Locker().IsUnlocked() || controller_.SignController().InProgress()) {
        return;  // the coming release resumes the loop
    }
    inProgress_ = true;
    for (const auto& phase : phases_) {
        if (phase->CanRun(direction)) {
            // One phase per call: its work may change the board, so the next step asks again from
            // the first phase.
            phase->Run(direction, update_);
            return;
        }
    }
    MoveFinished();
}

void MoveController::MoveFinished() {
    // Listeners of this event still find InProgress() true. The end rule is applied next, and
    // listeners of the second event find it false.
    onMoveFinished_.Invoke();
    controller_.FinishIfShould();
    directionCached_.Reset();
    inProgress_ = false;
    onAfterMoveFinished_.Invoke();
}

namespace {

// A goal's turn need not hold the lock, so the loop comes back by itself after this many seconds.
constexpr float kTargetTurnDuration = 0.2f;

}  // namespace

bool MoveCarsPhase::CanRun(MoveDirection& direction) {
    // The bound ends the search when no direction has a movable car. If the first direction has
    // none but the second has, Next() is called once and the cursor stays on the second for Run().
    for (int tries = 0; tries < MoveDirection::kDirectionCount; ++tries) {
        cars_ = controller_.FinderModule().Helper().FindMovableByDirection(direction.OrderedDirection());
        if (!cars_.empty()) {
            return true;
        }
        direction.Next();
    }
    return false;
}

void MoveCarsPhase::Run(MoveDirection& direction, const std::function<void()>&) {
    // Each car's end is worked out from the grid as the cars before it left it. With columns 0 to
    // 4 and cars at 1 and 2 heading right, the one at 2 slides to 4 and the one at 1 then to 3.
    // The other way round, the rear car would find its way shut.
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
    // BonusCarPhase tests the opposite, so while a booster is pending the step is left to that
    // phase and no match is searched for or scored.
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

// `direction` must outlive the wait. MoveController passes a cursor that is its own member, so the
// pointer holds as long as that controller lives.
Task<> BonusCarPhase::Refresh(MoveDirection* direction) {
    const auto hold = controller_.Locker().Hold("BonusCarPhase: Start", "BonusCarPhase: End");
    try {
        co_await controller_.BonusCarController().RefreshAsync();
    } catch (...) {
        // The booster is used up all the same, so the move can go on without it.
        Log::Exception("A booster failed");
    }
    // Reset while `hold` still exists: it is destroyed at the end of the body, and the release can
    // start the next step at once.
    direction->Reset();
}

bool TargetPhase::CanRun(MoveDirection&) {
    return controller_.TargetController().CanRun();
}

void TargetPhase::Run(MoveDirection& direction, const std::function<void()>& update) {
    controller_.TargetController().Run();
    // If the lock is held when the delay ends, the callback does nothing and the release of the
    // lock carries the loop on.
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

void CarMoveStrategy::Move(FieldModel& field) {
    const Point start = field.Position();
    const Point end = controller_.FinderModule().Helper().FindCarLastAvailablePosition(field);
    if (controller_.BoundsModule().IsOutOfBounds(end)) {
        // The field leaves the grid while it still has its old position.
        controller_.HolderModule().RemoveFieldOnGrid(field);
        field.ReplacePosition(end);
    } else {
        // From here on the model has only the new position, so the old cell is passed along as
        // `start`.
        field.ReplacePosition(end);
        controller_.HolderModule().UpdateFieldPosition(field, start);
    }
}

CarMove::CarMove(BoardControllerBase& controller, FieldModel& model, std::unique_ptr<IMoveAnimatorBase> animator)
    : controller_(controller), fieldModel_(model), animator_(std::move(animator)), boardLife_(controller.Life()) {}

void CarMove::Destroy() {
    animator_->Destroy();
}

Task<> CarMove::Move(Point source, Point destination, std::function<void()> onComplete) {
    // Stored before the animation starts, since a PathVehicleMove of no cells completes inside
    // AnimateMove().
    onMoveComplete_ = std::move(onComplete);
    return AnimateMove(source, destination);
}

Task<> CarMove::AnimateMove(Point source, Point destination) {
    if (!controller_.BoundsModule().IsOutOfBounds(destination)) {
        return StartRegular(source, destination);
    }
    fieldModel_.Clip(source);
    return StartEscape(source, destination);
}

void CarMove::OnRegularMoveEnded() {
    // The turn has to come first, because Complete() may lead to the deletion of this object.
    TurnIfCan();
    Complete();
}

void CarMove::OnEscapeStarted() {
    controller_.EscapeController().StartEscape(fieldModel_);
}

void CarMove::OnEscapeEnded() {
    controller_.EscapeController().EscapeFinished(fieldModel_);
    Complete();
}

// Capturing `this` alone keeps the callback inside std::function's own storage; the animator dies with this object.
template <void (CarMove::*Step)()>
std::function<void()> CarMove::Callback() {
    return [this] {
        if (boardLife_.Alive()) {
            (this->*Step)();
        }
    };
}

Task<> CarMove::StartRegular(Point source, Point destination) {
    // Made before the animator is called, so that a callback fired at once finds a task to
    // complete. Being a local, it can be returned even if that completion has deleted this object.
    // StartEscape() keeps the same order.
    Task<> task = NewTask();
    animator_->AnimateRegular(source, destination, Callback<&CarMove::OnRegularMoveEnded>());
    return task;
}

Task<> CarMove::StartEscape(Point source, Point destination) {
    Task<> task = NewTask();
    animator_->AnimateEscape(source, destination, Callback<&CarMove::OnEscapeStarted>(),
                             Callback<&CarMove::OnEscapeEnded>());
    return task;
}

void CarMove::Complete() {
    // Both members are emptied into locals first: whoever awaits the task may delete this object,
    // and the callback must still be there to call. The task completes before the callback, and a
    // second call finds both empty and does nothing.
    const std::function<void()> onComplete = std::exchange(onMoveComplete_, nullptr);
    if (auto taskSource = std::exchange(taskSource_, std::nullopt)) {
        taskSource->Complete();
    }
    if (onComplete) {
        onComplete();
    }
}

Task<> CarMove::NewTask() {
    return taskSource_.emplace(boardLife_).GetTask();
}

void CarMove::TurnIfCan() {
    const Direction sign = controller_.SignController().GetDirection(fieldModel_.Position());
    // A cell without a sign gives NONE, and the vehicle keeps its direction.
    if (sign != Direction::NONE) {
        fieldModel_.ReplaceDirection(sign);
    }
}

}  // namespace Jastrel::Gameplay
