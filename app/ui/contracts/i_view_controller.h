#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Sends the back key to the top popup, or else to the screens.
class IBackPressHandler {
public:
    virtual ~IBackPressHandler() = default;

    /// As a press of the key: ignored while the throbber shows, during a tutorial, and while switched off.
    virtual void Back() = 0;
    /// A flag, not a counter.
    virtual void SetEnabled(bool isEnabled) = 0;
};

/// Chooses the first screen after the loader.
class IViewStartupManager {
public:
    virtual ~IViewStartupManager() = default;

    virtual void Start() = 0;
};

}  // namespace Vantor
