#pragma once

#include "app/contracts/primitives.h"

namespace Vantor {

/// Push notifications.
class IOneSignalService {
public:
    virtual ~IOneSignalService() = default;

    /// The player came into the game by tapping one.
    virtual bool OpenedByNotification() const = 0;
};

}  // namespace Vantor
