#include "app/state/storage/install_version_service.h"

#include <fmt/format.h>

#include "app/common/model/build_config.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/peers.h"

namespace Vantor::InstallVersionService {

namespace {

void SetInstallVersion(IApplicationServices& services) {
    constexpr std::string_view kKey = "install_version";
    if (services.PlayerPrefs().HasKey(kKey)) return;
    services.PlayerPrefs().SaveString(
        kKey, fmt::format("{}:{}", services.Process().BuildConfig().clientVersion, Peers::TestId(services)));
}

}  // namespace

void Init(IApplicationServices& services) {
    services.SettingsService().OnSettingsSet().Subscribe(services.Life(), [&services] { SetInstallVersion(services); });
}

}  // namespace Vantor::InstallVersionService
