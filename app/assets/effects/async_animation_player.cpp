/*
 * Fires a trigger, then checks the animator once a frame: first until its state changes, then
 * until the new state has played. The coroutine shares ownership of State, so it can still finish
 * after the player has been destroyed.
 */
#include "app/assets/effects/async_animation_player.h"

#include "app/assets/effects/fx_component.h"
#include "engine/scene/scene.h"

namespace Vantor {

namespace {

constexpr float kMaxAnimationTime = 10;
constexpr float kMinTransitioningTime = 0.1F;

}  // namespace

AsyncAnimationPlayer::AsyncAnimationPlayer(Ref<Animator> animator, IDelayService& delayService)
    : state_(std::make_shared<State>(State{std::move(animator), delayService})) {}

Task<> AsyncAnimationPlayer::PlayAsyncAnimation(LifetimeRef lifetime, AnimatorKey animHash, bool queueSame) {
    if (!state_->animator || (!queueSame && animHash == state_->lastAnimHash)) return CompletedTask();
    state_->lastAnimHash = animHash;
    return Play(std::move(lifetime), state_, animHash);
}

// An animator that is paused or switched off takes no trigger, so there a waiting one does not count as a transition.
bool AsyncAnimationPlayer::State::Settled() {
    const bool changing = animator->ActiveAndEnabled() && animator->IsInTransition();
    // At 0.04 seconds a frame without a transition the timer reads 0.04, 0.08, 0.12, and the third
    // frame gives up. A transition sets it back to 0.
    transitioningTimer = changing ? 0 : transitioningTimer + animator->GetScene().Time().Delta();
    return transitioningTimer > kMinTransitioningTime;
}

Task<> AsyncAnimationPlayer::Play(LifetimeRef lifetime, std::shared_ptr<State> state, AnimatorKey trigger) {
    const Ref<Animator> animator = state->animator;
    const FrameTime& time = animator->GetScene().Time();
    // Counted from the trigger, so the wait for the state to change uses up part of it.
    const auto emergencyTime = time.Now() + kMaxAnimationTime;
    const AnimatorKey before = animator->CurrentState();
    state->transitioningTimer = 0;
    animator->SetTrigger(trigger);

    while (animator->CurrentState() == before) {
        co_await state->delayService.WaitForFramesAsync(lifetime, 1);
        // Gone comes first, because the animator may have vanished during the wait.
        if (state->Gone() || (animator->CurrentState() == before && state->Settled())) co_return;
    }

    const AnimatorKey reached = animator->CurrentState();
    const auto unfinished = [&] {
        return animator->NormalizedTime() < FxComponent::kLastFrame && time.Now() <= emergencyTime;
    };
    while (!state->Gone() && animator->CurrentState() == reached && (animator->IsLooping() || unfinished())) {
        co_await state->delayService.WaitForFramesAsync(lifetime, 1);
    }
}

}  // namespace Vantor
