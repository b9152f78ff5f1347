#pragma once

#include <optional>

#include "app/dev/automation/server.h"
#include "app/dev/circle_gesture.h"
#include "app/dev/log_service.h"
#include "app/dev/terminal_window.h"
#include "app/shop/contracts/i_ad_observer.h"

namespace Vantor {

/// The console, the automation server, the speed keys and the circle that opens the console. Keep it in the process, so
/// that it outlives restarts.
class DevService final : public IAdObserver {
public:
    explicit DevService(AppProcess& process);

    /// For the first run, and after each restart.
    void Init(ICarServices& services) { terminal_.SetCarServices(services); }
    /// The file of the data folder, the player's alone, that holds the token which a client of the automation server
    /// shows first.
    static constexpr std::string_view kTokenFile = "automation.token";

    /// Starts the automation server, writes its token into `kTokenFile`, and gives its port. Throws when the port is
    /// taken or the file cannot be written.
    int Listen(int port, const std::string& token);

    void OnShowAd(Placement placement, AdType type) override { SendAdMessage(placement, type, nullptr); }
    void OnAdResult(Placement placement, AdType type, const AdResult& result) override {
        SendAdMessage(placement, type, &result);
    }

private:
    void Update();
    void ReadSpeedKeys();
    void ModifyTimeScale(float modifier);
    void SendAdMessage(Placement placement, AdType type, const AdResult* result);

    AppProcess& process_;
    LogService logService_;
    Terminal terminal_;
    TerminalWindow window_;
    CircleGestureDetector gesture_;
    std::optional<AutomationServer> server_;
    Lifetime lifetime_;
};

}  // namespace Vantor
