#pragma once

#include "app/contracts/ui/i_popup.h"

namespace Vantor {

/// Popups that every feature may need.
class ICommonPopups {
public:
    virtual ~ICommonPopups() = default;

    /// "No connection". Whoever wants to try again does so in `onClose`.
    virtual PopupPtr ShowConnect(Callback onClose = {}) = 0;
};

}  // namespace Vantor
