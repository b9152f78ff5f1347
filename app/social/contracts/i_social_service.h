#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// Whether the sign-in popup opened by itself or on a tap.
CARPOOL_ENUM(OpenActionType, Auto, Click);

/// Sign-in, whichever the provider.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual void Init() = 0;

    /// Whether the game has sign-in at all. Without it, nothing may offer to connect or to ask friends.
    virtual bool IsAvailable() const = 0;
    /// The providers have started, so `IsLoggedIn` can be trusted. Ask this before waiting for `OnInitialized`.
    virtual bool IsInitialized() const = 0;
    virtual Event<>& OnInitialized() = 0;

    virtual bool IsLoggedIn() const = 0;
    /// Empty while signed out.
    virtual std::string PlayerId() const = 0;
    virtual bool CanLogout() const = 0;
    virtual void Logout() = 0;
};

}  // namespace Vantor
