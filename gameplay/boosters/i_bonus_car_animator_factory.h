#pragma once

#include <memory>

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class IClownSplashAnimator {
public:
    virtual ~IClownSplashAnimator() = default;

    /// Completes when the splash has ended. Splashes overlap, and `position` may lie outside the board.
    virtual Task<> AnimateAsync(Point position) = 0;
};

class IBonusCarAnimatorFactory {
public:
    virtual ~IBonusCarAnimatorFactory() = default;

    virtual std::unique_ptr<IClownSplashAnimator> CreateClown() = 0;
};

}  // namespace Jastrel::Gameplay
