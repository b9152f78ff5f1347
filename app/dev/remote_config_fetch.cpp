#include "app/dev/remote_config_fetch.h"

#include <cstdlib>

#include "app/common/model/game_config.h"
#include "app/framework/core/abstract_config_utility.h"
#include "app/framework/core/configs.h"
#include "app/framework/core/z_configs.h"
#include "shared/storage/files.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Vantor {

using Jastrel::Shared::Contains;

namespace KestrelCIUtils {

std::string GetPlatformName(int platformId) {
    switch (static_cast<KRImplementedPlatforms>(platformId)) {
        case KRImplementedPlatforms::Win32: return "win32";
        case KRImplementedPlatforms::iOS: return "ios";
        case KRImplementedPlatforms::Facebook: return "facebook";
        case KRImplementedPlatforms::GP: return "googlePlay";
        case KRImplementedPlatforms::Amazon: return "amazon";
    }
    return {};
}

RouteBuilder GetBaseRouteBuilder(const KestrelRageConfig& config) {
    const std::string* route = config.routingTable.Find("allFeatureConfigsEndpoint");
    RouteBuilder builder = GameServerUtils::CreateRoute(route != nullptr ? *route : std::string());
    builder.Set("{game_key}", config.gameKey).Set("{user_id}", "1").Set("{platform}", GetPlatformId());
    return builder;
}

std::optional<std::string> FetchAllFeatureConfigs(IHttp& http, ZConfigs& configs, const GameConfig& game,
                                                  std::string_view appVersion) {
    AbstractConfigUtility::ModifyKestrelRageConfig(configs, game);
    const auto& config = configs.GetConfig<KestrelRageConfig>();
    std::string route = GetBaseRouteBuilder(config).Value();
    // Appended as it stands, also after a query that the route holds already.
    if (config.useGameVersionSpecificFeatures) {
        route +=
            "?platformName=" + GetPlatformName(GetKestrelRangePlatform()) + "&gameVersion=" + std::string(appVersion);
    }
    const std::string& server = config.ServerUrl();
    HttpRequest request{.url = server + (server.ends_with('/') || route.empty() ? "" : "/") + route,
                        .method = "GET",
                        .headers = {{"Content-Type", "application/json"}, {"Authorization", config.ValidationToken()}}};
    const HttpResponse answer = http.SendBlocking(std::move(request));
    if (answer.Ok()) return answer.body.empty() ? std::nullopt : std::optional(answer.body);
    const std::string message = "Failed to get Kestrel Rage configs: " +
                                (answer.error.empty() ? "HTTP " + std::to_string(answer.status) : answer.error);
    if (answer.body.empty()) throw std::logic_error(message);
    if (Contains(answer.body, "no data found")) return std::nullopt;
    throw std::runtime_error(message);
}

}  // namespace KestrelCIUtils

JenkinsSettings JenkinsSettings::Read() {
    JenkinsSettings read;
    if (const char* file = std::getenv("CARPOOL_SIGNING_FILE"); file != nullptr && *file != '\0') {
        read = JSON::Parse<JenkinsSettings>(Jastrel::Shared::ReadFile(file), {}, file);
    }
    for (const auto& [variable, field] : {std::pair{"CARPOOL_KEYALIAS_NAME", &JenkinsSettings::keyaliasName},
                                          std::pair{"CARPOOL_KEYALIAS_PASS", &JenkinsSettings::keyaliasPass},
                                          std::pair{"CARPOOL_KEYSTORE_PASS", &JenkinsSettings::keystorePass}}) {
        if (const char* value = std::getenv(variable); value != nullptr) read.*field = value;
    }
    return read;
}

const JenkinsSettings& JenkinsSettings::Get() {
    static const JenkinsSettings settings = Read();
    return settings;
}

}  // namespace Vantor
