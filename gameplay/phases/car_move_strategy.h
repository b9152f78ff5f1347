#pragma once

#include "gameplay/phases/i_move_strategy.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class FieldModel;

/// Slides a car to the last cell it can reach, or off the board. The first cell ahead must be free or outside.
class CarMoveStrategy final : public IMoveStrategy {
public:
    explicit CarMoveStrategy(BoardControllerBase& controller) : controller_(controller) {}

    void Move(FieldModel& field) override;
    void Destroy() override {}

private:
    BoardControllerBase& controller_;
};

}  // namespace Jastrel::Gameplay
