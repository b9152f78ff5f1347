#pragma once

#include "app/ui/contracts/i_screen.h"

namespace Vantor {

/// Slides one page of the menu in and another out.
class ScreenTransitionAnimator {
public:
    static constexpr float kTransitionDuration = 0.2F;

    explicit ScreenTransitionAnimator(LifetimeRef lifetime) : tweens_(lifetime) {}

    /// Stops the slide before it, which then never finishes, and goes on from where that left `from`.
    void Animate(const ISubScreen& from, const ISubScreen& to, Callback onTransitionFinished);
    void Stop() { tweens_.Renew(); }
    /// Puts a page, and what slides with it, at that place in the world.
    static void Place(const ISubScreen& page, float x);

private:
    Lifetime tweens_;
};

}  // namespace Vantor
