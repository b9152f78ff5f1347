#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"

namespace Vantor {

class IGame;
class IGameHud;

// One object of each serves every game. Destroying a game cancels its animation, and the callback is never called.

class IIntroAnimation {
public:
    virtual ~IIntroAnimation() = default;

    /// `onFinish` runs when the board may take input: inside this call, for a level that skips its intro.
    virtual void Run(IGame& game, IGameHud& hud, std::function<void()> onFinish) = 0;
    /// Puts the board into its final look at once.
    virtual void Skip(IGame& game) = 0;
};

class IOutroAnimation {
public:
    virtual ~IOutroAnimation() = default;

    /// The rush hour, where the level has earned one, and the banner.
    virtual void AnimateWon(IGame& game, IGameHud& hud, std::function<void()> onComplete) = 0;
    virtual void AnimateLost(IGame& game, std::function<void()> onComplete) = 0;
    /// Whether a win now would be followed by the rush hour, which turns the moves left into points.
    virtual bool HasRushHour(const IGame& game) const = 0;
};

}  // namespace Vantor
