#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "shared/money.h"
#include "shared/ordered_map.h"

// The framework's configurations. Each is a section of config/framework.json, named after its type.
namespace Vantor {

class AbstractConfig {
public:
    virtual ~AbstractConfig() = default;

    /// Overwrites the fields that the JSON names; of an array, one element counts. A bad text is logged and changes
    /// nothing.
    void ApplyJson(std::string_view json, int elementIndexInJsonArray = 0);
    Event<AbstractConfig&>& OnChanged() { return onChanged_; }

    std::string configId;

private:
    /// All or nothing.
    virtual void Overwrite(const JsonReader& json) = 0;

    Event<AbstractConfig&> onChanged_;
};

struct FeatureConfigBase : AbstractConfig {
    bool autoInit = true;  ///< whether the framework starts the feature

    static void Members(auto& member) { member("autoInit", &FeatureConfigBase::autoInit); }
};

/// It holds secrets: never log it.
struct GameServerBaseConfig : FeatureConfigBase {
    std::string prodServerUrl;
    std::string devServerUrl;
    std::string productionKey;
    std::string developmentKey;
    bool forceProdEnvironment = false;
    int connectionTimeOut = 5;  ///< seconds
    int errorRetryCount = 2;
    float errorRetryWait = 0.5F;  ///< seconds

    /// False when the game runs without a server.
    bool HasServer() const;
    const std::string& ServerUrl() const;
    const std::string& ValidationToken() const;

    static void Members(auto& member) {
        FeatureConfigBase::Members(member);
        member("prodServerUrl", &GameServerBaseConfig::prodServerUrl);
        member("devServerUrl", &GameServerBaseConfig::devServerUrl);
        member("productionKey", &GameServerBaseConfig::productionKey);
        member("developmentKey", &GameServerBaseConfig::developmentKey);
        member("forceProdEnvironment", &GameServerBaseConfig::forceProdEnvironment);
        member("connectionTimeOut", &GameServerBaseConfig::connectionTimeOut);
        member("errorRetryCount", &GameServerBaseConfig::errorRetryCount);
        member("errorRetryWait", &GameServerBaseConfig::errorRetryWait);
    }
};

struct GameServerRoutingConfig : GameServerBaseConfig {
    OrderedMap<std::string, std::string> routingTable;  ///< see docs/server.md

    static void Members(auto& member) {
        GameServerBaseConfig::Members(member);
        member("routingTable", &GameServerRoutingConfig::routingTable);
    }
};

/// A service that knows players by their device.
struct GameServerPlayerConfig : GameServerRoutingConfig {
    std::string defaultPlayerName;

    static void Members(auto& member) {
        GameServerRoutingConfig::Members(member);
        member("defaultPlayerName", &GameServerPlayerConfig::defaultPlayerName);
    }
};

struct ZEBGameServerProfileConfig : GameServerPlayerConfig {};
struct ZEBGameServerLeagueConfig : GameServerPlayerConfig {};
struct ZEBGameServerPlayerServiceConfig : GameServerBaseConfig {};
struct ZEBGameServerMessagingConfig : GameServerRoutingConfig {};
struct TimeServerConfig : GameServerRoutingConfig {};
/// The friend network's stand-in on the game server.
struct SocialNetworkConfig : GameServerBaseConfig {};
/// The push client's stand-in on the game server.
struct PushNotificationsConfig : GameServerBaseConfig {};

struct KestrelRageConfig : GameServerRoutingConfig {
    std::string gameKey;
    bool useGameVersionSpecificFeatures = false;
    bool useDebugPlayerId = false;
    std::string debugPlayerId;
    bool simulatePlayerSegments = false;
    std::vector<std::string> simulatedPlayerSegments;
    bool forcePlayerSegment = false;
    int forcePlayerSegmentIndex = 0;

    static void Members(auto& member) {
        GameServerRoutingConfig::Members(member);
        member("gameKey", &KestrelRageConfig::gameKey);
        member("useGameVersionSpecificFeatures", &KestrelRageConfig::useGameVersionSpecificFeatures);
        member("useDebugPlayerId", &KestrelRageConfig::useDebugPlayerId);
        member("debugPlayerId", &KestrelRageConfig::debugPlayerId);
        member("simulatePlayerSegments", &KestrelRageConfig::simulatePlayerSegments);
        member("simulatedPlayerSegments", &KestrelRageConfig::simulatedPlayerSegments);
        member("forcePlayerSegment", &KestrelRageConfig::forcePlayerSegment);
        member("forcePlayerSegmentIndex", &KestrelRageConfig::forcePlayerSegmentIndex);
    }
};

struct AppsFlyerAnalyticsConfig : AbstractConfig {
    std::string devKey;
    bool buildForAmazon = false;
    std::string iTunesAppId;
    bool sendPostbackCopies = false;
    // Who put the game on the device before it was sold.
    std::string preinstallMediaSource;
    std::string campaign;
    std::string siteId;

    static void Members(auto& member) {
        member("devKey", &AppsFlyerAnalyticsConfig::devKey);
        member("buildForAmazon", &AppsFlyerAnalyticsConfig::buildForAmazon);
        member("iTunesAppId", &AppsFlyerAnalyticsConfig::iTunesAppId);
        member("sendPostbackCopies", &AppsFlyerAnalyticsConfig::sendPostbackCopies);
        member("preinstallMediaSource", &AppsFlyerAnalyticsConfig::preinstallMediaSource);
        member("campaign", &AppsFlyerAnalyticsConfig::campaign);
        member("siteId", &AppsFlyerAnalyticsConfig::siteId);
    }
};

struct ZAnonymousEventsConfig : AbstractConfig {
    std::vector<std::string> allowedParameters;

    static void Members(auto& member) { member("allowedParameters", &ZAnonymousEventsConfig::allowedParameters); }
};

struct InitializationPipelineConfig : AbstractConfig {
    OrderedMap<std::string, int> modules;  ///< the lowest order starts first

    static void Members(auto& member) { member("modules", &InitializationPipelineConfig::modules); }
};

struct PolicyGuardConfig : AbstractConfig {
    bool askAdsWithGdpr = false;  ///< the first dialog has the personalised-ads toggle

    static void Members(auto& member) { member("askAdsWithGdpr", &PolicyGuardConfig::askAdsWithGdpr); }
};

/// The simulated store's price list.
struct PurchasesConfig : AbstractConfig {
    std::string currencyCode;
    std::string currencySymbol;
    OrderedMap<std::string, Money> prices;        ///< by the store's product id
    OrderedMap<std::string, std::string> titles;  ///< by the store's product id: a key of the game's texts, or a text

    static void Members(auto& member) {
        member("currencyCode", &PurchasesConfig::currencyCode);
        member("currencySymbol", &PurchasesConfig::currencySymbol);
        member("prices", &PurchasesConfig::prices);
        member("titles", &PurchasesConfig::titles);
    }
};

struct ProfanityFilterConfig : AbstractConfig {
    std::vector<std::string> words;      ///< refused as whole words only: they also occur inside harmless ones
    std::vector<std::string> fragments;  ///< refused anywhere

    static void Members(auto& member) {
        member("words", &ProfanityFilterConfig::words);
        member("fragments", &ProfanityFilterConfig::fragments);
    }
};

struct ZLogConfig : AbstractConfig {
    bool canLogOnProd = false;
    bool disableZLogsOnDebugBuilds = false;
    bool isFilteringLogs = false;
    std::string regexFilter;
    bool ignoreCaseInRegex = false;
    bool invertFilter = false;

    static void Members(auto& member) {
        member("canLogOnProd", &ZLogConfig::canLogOnProd);
        member("disableZLogsOnDebugBuilds", &ZLogConfig::disableZLogsOnDebugBuilds);
        member("isFilteringLogs", &ZLogConfig::isFilteringLogs);
        member("regexFilter", &ZLogConfig::regexFilter);
        member("ignoreCaseInRegex", &ZLogConfig::ignoreCaseInRegex);
        member("invertFilter", &ZLogConfig::invertFilter);
    }
};

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace Vantor
