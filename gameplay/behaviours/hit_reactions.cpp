/*
 * Decides what becomes of a field once its hit has been shown. Each reaction awaits its animator
 * and then, where it changes anything, destroys the field, adds score or sends a goal item. State
 * that overlapping hits could change is read after the wait, so the decision rests on the field as
 * it is then.
 */
#include "gameplay/behaviours/hit_reactions.h"

#include <utility>

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"

namespace Jastrel::Gameplay {

HitReaction::HitReaction(BoardControllerBase& controller, FieldModel& field, std::unique_ptr<IHitAnimator> animator)
    : controller_(controller), field_(field), animator_(std::move(animator)), lifetime_(controller.Life()) {}

// Drops the participant count and goes through the virtual HitContext overload, so a subclass that
// overrides only that one handles both forms.
Task<> HitReaction::ExecuteAsync(int /*participantsCount*/, HitType type) {
    return ExecuteAsync(HitContext{.hitType = type});
}

Task<> DestroyOnHit::ExecuteAsync(HitContext context) {
    co_await animator_->AnimateAsync(context);
    controller_.DestroyField(field_);
}

Task<> AddScoreAndDestroy::ExecuteAsync(HitContext context) {
    // Kept in the object because hits may overlap: if a Boost arrives while a Common hit is still
    // being shown, the Common one finds Boost after its wait and adds no score.
    hitType_ = context.hitType;
    co_await animator_->AnimateAsync(field_.HitPoints(), hitType_);
    if (hitType_ == HitType::Common) {
        controller_.ScoreController().Add(ScoreType::SMOG);
    }
    controller_.DestroyField(field_);
}

Task<> DestroyConeOnZeroHitPoints::ExecuteAsync(int participantsCount, HitType type) {
    return DestroyIfEmptyAfter(animator_->AnimateAsync(participantsCount, type));
}

Task<> DestroyConeOnZeroHitPoints::ExecuteAsync(HitContext context) {
    return DestroyIfEmptyAfter(animator_->AnimateAsync(context));
}

// Both overloads start their own animation and share this ending. A stack that still has cones
// keeps its field.
Task<> DestroyConeOnZeroHitPoints::DestroyIfEmptyAfter(Task<> animation) {
    co_await animation;
    if (field_.StackedCones() == 0) {
        controller_.DestroyField(field_);
    }
}

Task<> FlyToScore::ExecuteAsync(HitContext context) {
    co_await animator_->AnimateAsync(field_.HitPoints(), context.hitType);
    if (field_.Target() == 0) {
        controller_.FlyAnimationController().AnimateTarget(field_.Position(), field_.Id());
    }
}

Task<> FlyToScoreOnZeroHitPoints::ExecuteAsync(HitContext context) {
    // With two hits in flight and no points left, the first to finish still counts one queued and
    // leaves the field alone; the second brings the count to 0 and destroys it.
    ++queuedAnimations_;
    co_await animator_->AnimateAsync(field_.HitPoints(), context.hitType);
    --queuedAnimations_;
    if (field_.HitPoints() == 0 && queuedAnimations_ == 0) {
        // This reaction may be deleted together with its field's view.
        BoardControllerBase& controller = controller_;
        // The position and id are read after DestroyField, so the model itself has to outlive that
        // call.
        FieldModel& field = field_;
        controller.DestroyField(field);
        controller.FlyAnimationController().AnimateTarget(field.Position(), field.Id());
    }
}

Task<> DoNothingOnHit::ExecuteAsync(int /*participantsCount*/, HitType type) {
    return animator_->AnimateAsync(field_.HitPoints(), type);
}

}  // namespace Jastrel::Gameplay
