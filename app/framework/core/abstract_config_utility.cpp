/*
 * Carries the environment's settings into the framework's configurations. Each Modify function
 * maps field names to values, and ChangeAbstractConfig turns such a map into JSON for the
 * configuration's ApplyJson, so fields outside the map keep their values. The map's keys must
 * match the names that the configurations list in Members.
 */
#include "app/framework/core/abstract_config_utility.h"

#include "app/common/model/game_config.h"
#include "app/framework/core/z_configs.h"
#include "shared/storage/json.h"

namespace Vantor::AbstractConfigUtility {

namespace {

// One address and one key fill both pairs, so whichever pair GameServerBaseConfig selects leads to
// the same server.
OrderedMap<std::string, std::string> ServerValues(const std::string& url, const std::string& key) {
    return {{"prodServerUrl", url}, {"devServerUrl", url}, {"productionKey", key}, {"developmentKey", key}};
}

}  // namespace

void ModifyKestrelRageConfig(ZConfigs& configs, const GameConfig& game) {
    auto values = ServerValues(game.kestrelServerUrl, game.kestrelAuthorizationToken);
    // Added before the one call below, so that listeners hear of a single change with the game key
    // already in it.
    values["gameKey"] = game.kestrelGameKey;
    ChangeAbstractConfig(configs.GetConfig<KestrelRageConfig>(), values);
}

void ModifyGameServerPlayerProfileConfig(ZConfigs& configs, const GameConfig& game) {
    ChangeAbstractConfig(configs.GetConfig<ZEBGameServerProfileConfig>(),
                         ServerValues(game.zebProfileServiceUrl, game.zebProfileServiceKey));
}

void ModifyZEBGameServerPlayerServiceConfig(ZConfigs& configs, const GameConfig& game) {
    // The player service shares the profile service's address and key, so changing those two
    // settings affects both configurations.
    ChangeAbstractConfig(configs.GetConfig<ZEBGameServerPlayerServiceConfig>(),
                         ServerValues(game.zebProfileServiceUrl, game.zebProfileServiceKey));
}

void ModifyGameServerLeagueConfig(ZConfigs& configs, const GameConfig& game) {
    ChangeAbstractConfig(configs.GetConfig<ZEBGameServerLeagueConfig>(),
                         ServerValues(game.zebLeagueServiceUrl, game.zebLeagueServiceKey));
}

void ModifyAppsFlyerConfig(ZConfigs& configs, const GameConfig& game) {
    ChangeAbstractConfig(configs.GetConfig<AppsFlyerAnalyticsConfig>(),
                         {{"devKey", game.appsflyerAndroidKey}, {"iTunesAppId", game.appleItunesId}});
}

void ModifyServerConfigs(ZConfigs& configs, const GameConfig& game) {
    // The AppsFlyer settings are not part of this sequence; they need their own call of
    // ModifyAppsFlyerConfig.
    ModifyKestrelRageConfig(configs, game);
    ModifyGameServerPlayerProfileConfig(configs, game);
    ModifyZEBGameServerPlayerServiceConfig(configs, game);
    ModifyGameServerLeagueConfig(configs, game);
    const auto gameServer = ServerValues(game.serverApiUrl, game.serverApiSecret);
    ChangeAbstractConfig(configs.GetConfig<ZEBGameServerMessagingConfig>(), gameServer);
    ChangeAbstractConfig(configs.GetConfig<TimeServerConfig>(), gameServer);
    ChangeAbstractConfig(configs.GetConfig<PushNotificationsConfig>(), gameServer);
    // The social service has its own address but takes the game server's secret.
    ChangeAbstractConfig(configs.GetConfig<SocialNetworkConfig>(),
                         ServerValues(game.socialServiceUrl, game.serverApiSecret));
}

void ChangeAbstractConfig(AbstractConfig& abstractConfig, const OrderedMap<std::string, std::string>& valuesMap) {
    abstractConfig.ApplyJson(JSON::Stringify(valuesMap));
}

}  // namespace Vantor::AbstractConfigUtility
