#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/animation/animator.h"
#include "gameplay/board/i_delay_service.h"

namespace Vantor {

/// Fires an animator's triggers, and tells when the state that each leads to has played.
class AsyncAnimationPlayer {
public:
    AsyncAnimationPlayer(Ref<Animator> animator, IDelayService& delayService);
    AsyncAnimationPlayer(const AsyncAnimationPlayer&) = delete;
    AsyncAnimationPlayer& operator=(const AsyncAnimationPlayer&) = delete;
    ~AsyncAnimationPlayer() { Destroy(); }

    /// Completes when the state is 95% through, replaced, or ten seconds old; for a looping state, when it is left; and
    /// for a trigger that leads nowhere, after a tenth of a second. Without an animator it completes at once, and so it
    /// does for the same trigger as last time, unless `queueSame`. Only the end of `lifetime` cancels it.
    Task<> PlayAsyncAnimation(LifetimeRef lifetime, AnimatorKey animHash, bool queueSame = false);

    /// Every play completes in the next frame, so that nothing waits for an object that has gone.
    void Destroy() { state_->destroyed = true; }

private:
    struct State {
        Ref<Animator> animator;
        IDelayService& delayService;
        AnimatorKey lastAnimHash{};
        float transitioningTimer = 0;
        bool destroyed = false;

        bool Gone() const { return destroyed || !animator; }
        bool Settled();
    };

    static Task<> Play(LifetimeRef lifetime, std::shared_ptr<State> state, AnimatorKey trigger);

    std::shared_ptr<State> state_;  // plays outlive the player
};

}  // namespace Vantor
