#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "app/social/contracts/i_social_module.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// Refreshes something from the network. Each `Update` ends in one of the two events, perhaps before it returns.
class ISocialUpdater {
public:
    virtual ~ISocialUpdater() = default;

    virtual void Update() = 0;
    virtual Event<>& OnSuccess() = 0;
    virtual Event<>& OnFail() = 0;
};

/// Refreshes the life requests that friends have sent.
using IRequestUpdater = ISocialUpdater;

/// Refreshes the access token, the player and the friends.
class IFacebookUpdater : public ISocialUpdater {
public:
    /// It has succeeded in this run.
    virtual bool IsCompleted() const = 0;
};

class ICarFacebookServiceHelper {
public:
    virtual ~ICarFacebookServiceHelper() = default;

    /// The reward for the first sign-in is still to be had.
    virtual bool FirstTimeLogin() const = 0;
    /// Grants the reward for the first sign-in, and notes that it has been had.
    virtual void AwardFirstFBLogin() = 0;
};

class ICarFacebookService : public ISocialModule {
public:
    using AppEventParameters = OrderedMap<std::string, std::string>;

    /// `onInit` runs once, whether or not the client could start, perhaps before this returns.
    virtual void Init(LifetimeRef lifetime, std::function<void()> onInit) = 0;
    virtual bool IsInitialized() const = 0;

    virtual IFacebookUpdater& Updater() = 0;
    virtual IRequestUpdater& RequestUpdater() = 0;
    virtual ICarFacebookServiceHelper& ServiceHelper() = 0;

    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const AppEventParameters& parameters) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, std::string_view packageName) = 0;
};

}  // namespace Vantor
