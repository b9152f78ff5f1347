#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Push notifications.
class IOneSignalService {
public:
    virtual ~IOneSignalService() = default;

    /// The player came into the game by tapping one.
    virtual bool OpenedByNotification() const = 0;
    /// The device's own question; `onAnswer` hears whether the player allowed them.
    virtual void PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer) = 0;
};

}  // namespace Vantor
