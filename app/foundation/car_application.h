#pragma once

#include "app/contracts/foundation/i_application.h"
#include "shared/app_version.h"

namespace Vantor {

class CarApplication final : public IApplication {
public:
    explicit CarApplication(const IDevice& device, std::string version = std::string(BuildVersion()))
        : device_(device), version_(std::move(version)) {}

    RuntimePlatform Platform() const override { return device_.Facts().platform; }
    std::string Version() const override { return version_; }
    std::string DeviceModel() const override { return device_.Facts().model; }
    std::string GPU() const override { return device_.Facts().graphicsDevice; }
    std::string OS() const override { return device_.Facts().operatingSystem; }

    bool InternetReachable() const override { return !turnedOff_ && device_.Network() != Reachability::NotReachable; }
    bool IsInternetReachabilityTurnedOffManually() const override { return turnedOff_; }
    void SetInternetReachabilityTurnedOffManually(bool off) override { turnedOff_ = off; }

private:
    const IDevice& device_;
    std::string version_;
    bool turnedOff_ = false;
};

}  // namespace Vantor
