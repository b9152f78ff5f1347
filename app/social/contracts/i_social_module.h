#pragma once

#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// One provider of sign-in.
class ISocialModule {
public:
    virtual ~ISocialModule() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual bool CanLogOut() const = 0;
    /// The provider's id of the player; empty when there is none.
    virtual std::string PlayerId() const = 0;

    /// Exactly one of the callbacks follows, perhaps before this returns, unless `lifetime` or this module ends first;
    /// any may be empty. A player who closes the provider's page has cancelled, which is no error.
    virtual void Login(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onError,
                       std::function<void()> onCancelled) = 0;
    virtual void LogOut() = 0;
};

}  // namespace Vantor
