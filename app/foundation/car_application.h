/*
 * Answers questions about the device, version and connection. Device facts are read on each call,
 * while the version and the server's place are fixed at construction.
 */
#pragma once

#include "app/common/contracts/app_process.h"
#include "app/common/model/build_config.h"
#include "app/common/model/game_config.h"
#include "app/foundation/contracts/i_application.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

/// Where the game's server is, which decides what "online" means.
enum class ServerPlace { Nowhere, ThisMachine, Network };

// The match is by prefix and case-sensitive. The local prefixes end in a colon, so a local server
// is recognised only with plain http and an explicit port; otherwise it counts as Network.
inline ServerPlace ServerPlaceOf(std::string_view url) {
    if (!url.starts_with("http")) return ServerPlace::Nowhere;
    const bool isLocal = url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
    return isLocal ? ServerPlace::ThisMachine : ServerPlace::Network;
}

class CarApplication final : public IApplication {
public:
    explicit CarApplication(const AppProcess& process)
        : device_(process.Platform().Device()),
          version_(process.BuildConfig().clientVersion),
          server_(ServerPlaceOf(process.GameConfig().serverApiUrl)) {}

    RuntimePlatform Platform() const override { return device_.Facts().platform; }
    std::string Version() const override { return version_; }
    std::string DeviceModel() const override { return device_.Facts().model; }
    std::string GPU() const override { return device_.Facts().graphicsDevice; }
    std::string OS() const override { return device_.Facts().operatingSystem; }

    bool InternetReachable() const override {
        // The manual switch wins over everything. After that a server on this machine counts as
        // reachable even with the network down, and only a remote one depends on the device's
        // connection.
        if (turnedOff_ || server_ == ServerPlace::Nowhere) return false;
        return server_ == ServerPlace::ThisMachine || device_.Network() != Reachability::NotReachable;
    }
    bool IsInternetReachabilityTurnedOffManually() const override { return turnedOff_; }
    void SetInternetReachabilityTurnedOffManually(bool off) override { turnedOff_ = off; }

private:
    const IDevice& device_;
    std::string version_;
    ServerPlace server_;
    bool turnedOff_ = false;
};

}  // namespace Vantor
