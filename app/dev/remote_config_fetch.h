#pragma once

#include <optional>
#include <string>

#include "app/framework/server/game_server_utils.h"

namespace Vantor {

class ZConfigs;
struct GameConfig;
struct KestrelRageConfig;

/// Platforms of the remote live-op configuration service.
enum class KRImplementedPlatforms { Win32 = 1, iOS = 2, Facebook = 3, GP = 4, Amazon = 5 };

/// What the remote live-op configuration service hands out to this app version on one platform, for user 1, in one
/// blocking request, outside the framework's own client. For build tools, and for the developer tools that compare it
/// with the content.
namespace KestrelCIUtils {

/// Throws `std::runtime_error` for a failure, with a message that begins "Failed to get Kestrel Rage configs: ".
/// None when the service has no data for the game.
std::optional<std::string> FetchAllFeatureConfigs(IHttp& http, ZConfigs& configs, const GameConfig& game,
                                                  std::string_view appVersion);
/// The route of all features, with game key, user and platform filled in.
RouteBuilder GetBaseRouteBuilder(const KestrelRageConfig& config);
inline int GetKestrelRangePlatform() {
    return static_cast<int>(KRImplementedPlatforms::GP);
}
/// Empty for a number that names no platform.
std::string GetPlatformName(int platformId);
inline std::string GetPlatformId() {
    return std::to_string(GetKestrelRangePlatform());
}

}  // namespace KestrelCIUtils

/// The build server's signing record. No values ship with the game: they come from the build machine, from the
/// variables CARPOOL_KEYALIAS_NAME, CARPOOL_KEYALIAS_PASS and CARPOOL_KEYSTORE_PASS, or else from the JSON file that
/// CARPOOL_SIGNING_FILE names (members "keyaliasName", "keyaliasPass" and "keystorePass"), which lives outside the
/// repository. A variable overrides the file.
struct JenkinsSettings {
    std::string keyaliasPass;
    std::string keystorePass;
    std::string keyaliasName;

    /// Read at the first call, and kept.
    static const JenkinsSettings& Get();
    /// What the build machine gives now.
    static JenkinsSettings Read();

    static void Members(auto& member) {
        member("keyaliasPass", &JenkinsSettings::keyaliasPass);
        member("keystorePass", &JenkinsSettings::keystorePass);
        member("keyaliasName", &JenkinsSettings::keyaliasName);
    }
};

}  // namespace Vantor
