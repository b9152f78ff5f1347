/*
 * Plays one move through the animator and finishes it in callbacks. Move stores the caller's
 * callback, AnimateMove picks a slide or an escape by whether the destination is out of bounds,
 * and both end steps lead to Complete. The callback and the task source are single slots, so a new
 * move must wait until the last one has completed.
 */
#include "gameplay/phases/car_move.h"

#include <utility>

#include "gameplay/field/field_model.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/escape_controller.h"

namespace Jastrel::Gameplay {

CarMove::CarMove(BoardControllerBase& controller, FieldModel& model, std::unique_ptr<IMoveAnimatorBase> animator)
    : controller_(controller), fieldModel_(model), animator_(std::move(animator)), boardLife_(controller.Life()) {}

void CarMove::Destroy() {
    animator_->Destroy();
}

Task<> CarMove::Move(Point source, Point destination, std::function<void()> onComplete) {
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
    // The turn must come first: Complete may delete this object, and those it wakes should find
    // the car already facing its new way.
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
        // Once the board's life has ended the step is skipped, and with it Complete: the stored
        // callback is then not called from here.
        if (boardLife_.Alive()) {
            (this->*Step)();
        }
    };
}

Task<> CarMove::StartRegular(Point source, Point destination) {
    // The task source must exist before the animator starts. Should the end callback run at once,
    // Complete would otherwise find nothing to complete, and a task made afterwards would stay
    // open.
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
    // Both members are emptied into locals before they are used, because completing the task may
    // delete this object or start another move. A second call finds both empty and does nothing.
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
    if (sign != Direction::NONE) {
        fieldModel_.ReplaceDirection(sign);
    }
}

}  // namespace Jastrel::Gameplay
