#pragma once

#include <cstdint>
#include <optional>

#include "app/framework/z_framework.h"

namespace Vantor {

/// The server's time in Unix seconds, which changing the device's calendar does not move.
class ZTimeServer {
public:
    struct Time {
        std::int64_t seconds = 0;
        bool isSecure = false;  ///< false while the device's calendar stands in
    };

    explicit ZTimeServer(ZFramework& framework) : framework_(framework) {}

    void Init();
    /// 0, with an error, before the start.
    Time GetSecureTime() const;
    std::int64_t GetTime() const { return GetSecureTime().seconds; }

private:
    void Synchronize();

    ZFramework& framework_;
    bool isInitialized_ = false;
    std::optional<double> programStart_;  // in the server's time
    Lifetime synchronizing_;
};

}  // namespace Vantor
