#pragma once

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class FieldModel;

/// Rewards and removes the fields that drive off the board.
class EscapeController final {
public:
    explicit EscapeController(BoardControllerBase& controller) : controller_(controller) {}

    /// The field crosses the outline: a car scores, a goal vehicle also sends its goal item to the HUD.
    void StartEscape(FieldModel& field);
    /// The field is out of sight: raises OnCarEscaped and destroys it.
    void EscapeFinished(FieldModel& field);
    Event<FieldModel&>& OnCarEscaped() { return onCarEscaped_; }

private:
    BoardControllerBase& controller_;
    Event<FieldModel&> onCarEscaped_;
};

}  // namespace Jastrel::Gameplay
