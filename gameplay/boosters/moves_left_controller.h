#pragma once

#include "gameplay/boosters/i_moves_left_controller.h"

namespace Jastrel::Gameplay {

struct GameSettings;

class MovesLeftController final : public IMovesLeftController {
public:
    explicit MovesLeftController(const GameSettings& settings);

    Event<>& OnMoveUsed() override { return onMoveUsed_; }
    Event<int, bool>& OnMoveCountChanged() override { return onMoveCountChanged_; }

    int Count() const override { return count_; }
    bool HasMoreMoves() const override { return count_ > 0; }

    void Decrease() override;
    void AddMoves(int value, bool updateImmediately) override;
    void InvokeMoveCountChanged(bool updateImmediately) override;

private:
    Event<> onMoveUsed_;
    Event<int, bool> onMoveCountChanged_;
    int count_;
};

}  // namespace Jastrel::Gameplay
