#pragma once

namespace Jastrel::Gameplay {

class FieldModel;

class IRollerMoveStrategyAnimator {
public:
    virtual ~IRollerMoveStrategyAnimator() = default;

    /// Shows the points of a crushed car, which have just been counted.
    virtual void ShowScoreFX(FieldModel& field) = 0;

    /// The seconds that a roller takes for one cell.
    virtual float GetRollerAnimationDuration() const = 0;
};

}  // namespace Jastrel::Gameplay
