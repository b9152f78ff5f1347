#pragma once

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

/// The move loop: runs one phase after another until the board has come to rest.
class IMoveController {
public:
    virtual ~IMoveController() = default;

    /// True from the first step of a move until it has finished.
    virtual bool InProgress() const = 0;

    /// Raised before the end rule is applied. A late release of the lock finishes the move again, so this can come
    /// more than once for one tap.
    virtual Event<>& OnMoveFinished() = 0;
    /// Raised after the end rule, once the loop is idle again: for listeners that must see the game's outcome.
    virtual Event<>& OnAfterMoveFinished() = 0;

    /// Starts the move of a car that has just been put on the board.
    virtual void Spawn(Direction fieldModelDirection) = 0;

    virtual void Destroy() = 0;
};

}  // namespace Jastrel::Gameplay
