/*
 * Holds the settings of one environment as plain strings, beside a few limits and file names that
 * are the same in every environment. Members ties each string to its text key, which is how a
 * stored file fills the object. BindServer has to follow that step and come before an address or
 * key is used, since until then a field may still hold "{server}" or "{secret}".
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

/// One environment's addresses and keys. It holds secrets: never log it.
struct GameConfig {
    // Milliseconds.
    static constexpr std::int64_t kBackgroundLifetime = 900'000;
    // 15 minutes, equal to kBackgroundLifetime but a separate constant, so a change to one leaves
    // the other as it was.
    static constexpr std::int64_t kSessionChangeTime = 900'000;
    // 10 seconds. It is an int, while the two lifetimes above are 64 bits wide.
    static constexpr int kHttpTimeout = 10'000;

    // A bare name, with neither folder nor extension, like the next one.
    static constexpr std::string_view kKestrelRageSettingsFile = "KestrelRageSettings";
    static constexpr std::string_view kSpreadsheetSettingsFile = "SpreadsheetSettings";
    // Has a slash at both ends: what goes before it should not end with one, and a file name can
    // follow directly.
    static constexpr std::string_view kBoardsUrlSuffix = "/content-data/boards/";

    // Content storage.
    std::string storageApiUrl;
    std::string storageApiUrlSuffix;
    std::string clusterEnv;
    std::string storageApiSecret;
    std::string debugButtonsEndpoint;

    // The game server.
    std::string serverApiUrl;
    std::string serverApiSecret;
    std::string socialServiceUrl;
    // The profile and league services each pair an address with a key of their own, apart from
    // serverApiSecret. Change both halves of a pair together.
    std::string zebProfileServiceUrl;
    std::string zebProfileServiceKey;
    std::string zebLeagueServiceUrl;
    std::string zebLeagueServiceKey;
    std::string currencyUrl;

    // Remote live-op configuration.
    std::string kestrelGameKey;
    std::string kestrelServerUrl;
    std::string kestrelAuthorizationToken;

    /// Three ASCII characters. Saves made with another key cannot be read.
    std::string scramblerKey;

    // Pages that the game opens.
    std::string supportUrl;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string fanPage;
    std::string appleMarketLink;
    std::string appleMarketWebLink;
    std::string googleMarketLink;
    std::string googleMarketWebLink;

    // Outside services and stores.
    std::string helpshiftUrl;
    std::string helpshiftGameTag;
    std::string oneSignalId;
    std::string oneSignalGroupId;
    // One key for each platform, so a build for Android and one for iOS read different fields.
    std::string appsflyerAndroidKey;
    std::string appsflyerIosKey;
    std::string appleItunesId;
    std::string keystoreName;
    std::string buildLogsAwsStorage;

    /// The stored file says "{server}" and "{secret}" wherever it means the server that the game was started with.
    void BindServer(std::string_view address, std::string_view secret);

    /// The folder of this version's content, with a closing slash.
    std::string GetAWSStorageURL(std::string_view appVersion) const;

    // Hands each string to the visitor with its key. A new field needs a line here, or it keeps
    // its empty default whatever the file says. The lines follow the order of declaration, which
    // makes a gap easy to spot. The constants are left out because they do not vary. A visitor
    // also receives the secrets, so it must not print what it is given.
    static void Members(auto& member) {
        // The quoted key is what stored files use: a field can be renamed freely while its key
        // stays, but a changed key no longer matches existing files.
        member("storageApiUrl", &GameConfig::storageApiUrl);
        member("storageApiUrlSuffix", &GameConfig::storageApiUrlSuffix);
        member("clusterEnv", &GameConfig::clusterEnv);
        member("storageApiSecret", &GameConfig::storageApiSecret);
        member("debugButtonsEndpoint", &GameConfig::debugButtonsEndpoint);
        member("serverApiUrl", &GameConfig::serverApiUrl);
        member("serverApiSecret", &GameConfig::serverApiSecret);
        member("socialServiceUrl", &GameConfig::socialServiceUrl);
        member("zebProfileServiceUrl", &GameConfig::zebProfileServiceUrl);
        member("zebProfileServiceKey", &GameConfig::zebProfileServiceKey);
        member("zebLeagueServiceUrl", &GameConfig::zebLeagueServiceUrl);
        member("zebLeagueServiceKey", &GameConfig::zebLeagueServiceKey);
        member("currencyUrl", &GameConfig::currencyUrl);
        member("kestrelGameKey", &GameConfig::kestrelGameKey);
        member("kestrelServerUrl", &GameConfig::kestrelServerUrl);
        member("kestrelAuthorizationToken", &GameConfig::kestrelAuthorizationToken);
        member("scramblerKey", &GameConfig::scramblerKey);
        member("supportUrl", &GameConfig::supportUrl);
        member("privacyPolicyUrl", &GameConfig::privacyPolicyUrl);
        member("termsOfServiceUrl", &GameConfig::termsOfServiceUrl);
        member("fanPage", &GameConfig::fanPage);
        member("appleMarketLink", &GameConfig::appleMarketLink);
        member("appleMarketWebLink", &GameConfig::appleMarketWebLink);
        member("googleMarketLink", &GameConfig::googleMarketLink);
        member("googleMarketWebLink", &GameConfig::googleMarketWebLink);
        member("helpshiftUrl", &GameConfig::helpshiftUrl);
        member("helpshiftGameTag", &GameConfig::helpshiftGameTag);
        member("oneSignalId", &GameConfig::oneSignalId);
        member("oneSignalGroupId", &GameConfig::oneSignalGroupId);
        member("appsflyerAndroidKey", &GameConfig::appsflyerAndroidKey);
        member("appsflyerIosKey", &GameConfig::appsflyerIosKey);
        member("appleItunesId", &GameConfig::appleItunesId);
        member("keystoreName", &GameConfig::keystoreName);
        member("buildLogsAwsStorage", &GameConfig::buildLogsAwsStorage);
    }
};

}  // namespace Vantor
