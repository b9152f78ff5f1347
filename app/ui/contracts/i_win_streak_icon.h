#pragma once

#include "app/ui/contracts/i_view.h"

namespace Vantor {

/// The map's win-streak badge, which the map's introduction of the event points at.
class IWinStreakIcon : public IViewElement {
public:
    /// Shows the badge, and pulses it.
    virtual void ShowStartAnimation() = 0;
    /// In the world.
    virtual Vec2 GetPosition() const = 0;
};

}  // namespace Vantor
