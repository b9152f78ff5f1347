#pragma once

#include "app/ui/contracts/i_view.h"

namespace Vantor {

/// The star race's icon on the map: the stars against the target, the rank, or the wait for the result.
class IStarRaceIcon : public IViewElement {
public:
    /// Where the map's stars fly to, in world units.
    virtual Vec2 Position() const = 0;
    virtual void UpdateStarsCount() = 0;
    /// Follows the race's phase; hides the icon when there is nothing to show.
    virtual void RefreshState() = 0;
};

}  // namespace Vantor
