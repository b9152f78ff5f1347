#pragma once

#include "app/ui/contracts/i_view.h"

namespace Vantor {

/// The chest in the map's left column, which the key of a finished episode flies into.
class IKeyIcon : public IViewElement {
public:
    /// In the world.
    virtual Vec2 Position() const = 0;
    /// Shows it even though no further episode exists.
    virtual void ForceShow() = 0;
};

}  // namespace Vantor
