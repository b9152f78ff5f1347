/*
 * Waits for the settings to be set, then stores the client version and the test id, joined by a
 * colon.
 */
#include "app/state/storage/install_version_service.h"

#include <fmt/format.h>

#include "app/common/model/build_config.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/peers.h"

namespace Vantor::InstallVersionService {

namespace {

void SetInstallVersion(const Peers& peers) {
    constexpr std::string_view kKey = "install_version";
    if (peers.prefs.HasKey(kKey)) return;
    peers.prefs.SaveString(kKey, fmt::format("{}:{}", peers.build.clientVersion, Vantor::Peers::TestId(peers.abTest)));
}

}  // namespace

void Init(LifetimeRef lifetime, Peers peers) {
    // The callback outlives this call, so it holds its own copy of `peers`; the services that the
    // copy refers to must last as long as `lifetime`.
    peers.settings.OnSettingsSet().Subscribe(lifetime, [peers] { SetInstallVersion(peers); });
}

}  // namespace Vantor::InstallVersionService
