#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "engine/platform/system.h"

namespace Vantor {

/// Facts about the running app and its device.
class IApplication {
public:
    virtual ~IApplication() = default;

    virtual RuntimePlatform Platform() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string GPU() const = 0;
    virtual std::string OS() const = 0;

    virtual bool InternetReachable() const = 0;
    /// The developer tools' way to simulate a lost connection.
    virtual bool IsInternetReachabilityTurnedOffManually() const = 0;
    virtual void SetInternetReachabilityTurnedOffManually(bool off) = 0;
};

}  // namespace Vantor
