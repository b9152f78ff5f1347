#pragma once

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

/// The taps the player has left. The count is not clamped and may go below zero.
class IMovesLeftController {
public:
    virtual ~IMovesLeftController() = default;

    virtual Event<>& OnMoveUsed() = 0;
    virtual Event<int /*count*/, bool /*updateImmediately*/>& OnMoveCountChanged() = 0;

    virtual int Count() const = 0;
    virtual bool HasMoreMoves() const = 0;

    virtual void Decrease() = 0;

    /// `updateImmediately` only tells the listeners how to show the change.
    virtual void AddMoves(int value, bool updateImmediately) = 0;
    virtual void InvokeMoveCountChanged(bool updateImmediately) = 0;
};

}  // namespace Jastrel::Gameplay
