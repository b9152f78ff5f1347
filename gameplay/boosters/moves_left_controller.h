#pragma once

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

struct GameSettings;

/// The taps the player has left. The count is not clamped and may go below zero.
class MovesLeftController final {
public:
    explicit MovesLeftController(const GameSettings& settings);

    Event<>& OnMoveUsed() { return onMoveUsed_; }
    Event<int /*count*/, bool /*updateImmediately*/>& OnMoveCountChanged() { return onMoveCountChanged_; }
    int Count() const { return count_; }
    bool HasMoreMoves() const { return count_ > 0; }
    void Decrease();
    /// `updateImmediately` only tells the listeners how to show the change.
    void AddMoves(int value, bool updateImmediately);
    void InvokeMoveCountChanged(bool updateImmediately);

private:
    Event<> onMoveUsed_;
    Event<int, bool> onMoveCountChanged_;
    int count_;
};

}  // namespace Jastrel::Gameplay
