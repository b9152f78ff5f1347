#pragma once

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Rewards and removes the fields that drive off the board.
class IEscapeController {
public:
    virtual ~IEscapeController() = default;

    /// The field crosses the outline: a car scores, a goal vehicle also sends its goal item to the HUD.
    virtual void StartEscape(FieldModel& field) = 0;

    /// The field is out of sight: raises OnCarEscaped and destroys it.
    virtual void EscapeFinished(FieldModel& field) = 0;

    virtual Event<FieldModel&>& OnCarEscaped() = 0;
};

}  // namespace Jastrel::Gameplay
