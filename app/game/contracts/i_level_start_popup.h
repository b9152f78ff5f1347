#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/ui/button.h"

namespace Vantor {

/// The level start popup, for whoever guides the player through it. Ask while it is shown.
class ILevelStartPopup {
public:
    virtual ~ILevelStartPopup() = default;

    /// The one of its play buttons that is in use.
    virtual Ref<Button> CurrentButton() const = 0;
    virtual Ref<Button> CloseButton() const = 0;
};

}  // namespace Vantor
