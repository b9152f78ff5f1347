#pragma once

#include <functional>

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

/// Shows a field's change of position. An animation never ends inside the call that starts it: the rules update the
/// grid only after the field's position. Nor may it call back once the animator has been deleted.
class IMoveAnimatorBase {
public:
    virtual ~IMoveAnimatorBase() = default;

    /// Calls `onCarOutOfBounds` once as the car leaves the board, and `onEscapeEnded` once at the end.
    virtual void AnimateEscape(Point source, Point destination, std::function<void()> onCarOutOfBounds,
                               std::function<void()> onEscapeEnded) = 0;
    virtual void AnimateRegular(Point source, Point destination, std::function<void()> continueWith) = 0;
    virtual Task<> AnimateRegularAsync(Point source, Point destination) = 0;

    /// Can be called from inside one of the callbacks above, since a field that has escaped is destroyed there.
    virtual void Destroy() = 0;
};

/// Plays one field's moves and applies what happens at their end: a turn on a sign, an escape, a taxi's parking.
/// Its owner calls Move whenever the field's position changes and holds the board's lock until the task completes.
class IMove {
public:
    virtual ~IMove() = default;

    virtual IMoveAnimatorBase& MoveAnimator() = 0;

    /// A move can destroy its own field. Call Destroy then, but keep this object until the move's task has completed.
    virtual void Destroy() = 0;

    /// `onComplete` may be empty.
    virtual Task<> Move(Point source, Point destination, std::function<void()> onComplete) = 0;
};

}  // namespace Jastrel::Gameplay
