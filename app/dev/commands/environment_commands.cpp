/*
 * Backs the terminal commands that switch the content environment, the remote configuration or the
 * A/B test, and those that print or compare the settings behind them. The switching handlers check
 * their input, write the new values to the process's GameConfig, the preferences or both, and
 * restart the game as their last step. Reports go to call.result, the log or the clipboard. Some
 * requests answer later through callbacks bound to services.Life(), while the downloads for the
 * comparison block until they are done.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/assets/resources_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/model/build_config.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/content/versions.h"
#include "app/common/model/game_config.h"
#include "app/common/model/languages.h"
#include "app/content/model/settings.h"
#include "app/dev/commands/feature_commands.h"
#include "app/dev/remote_config_fetch.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/foundation/process.h"
#include "app/framework/core/configs.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/server/z_kestrel_rage.h"
#include "app/framework/z_framework.h"
#include "app/startup/ab_test_service.h"
#include "app/startup/contracts/http_requests.h"
#include "app/startup/contracts/i_http_service.h"
#include "app/startup/contracts/i_kestrel_rage_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/startup/remote_features.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"
#include "shared/storage/compressed_json.h"
#include "shared/storage/json.h"
#include "shared/storage/json_diff.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor {
namespace {

using Call = CommandCall;
using Jastrel::Shared::Json;
using Jastrel::Shared::ToLower;
constexpr auto kAny = TerminalCommand::kAny;
constexpr std::string_view kProductionEnvironment = "car_zprod";
constexpr std::string_view kDefaultKestrelEnvironment = "car_zdev";

// Asks the build's own configuration and not the GameConfig that the commands here change, so
// switching the environment does not alter the answer.
bool IsProductionBuild(const Call& call) {
    return call.Services().Process().BuildConfig().env == kProductionEnvironment;
}

// A name becomes part of a path and an address, so it may hold only letters, digits, "_" and "-".
bool IsEnvironmentName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters for bytes above 127: a plain char may hold them as negative numbers,
        // for which isalnum is undefined.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
}

// Throws for a bad name. Both callers use it ahead of their first write, so a rejected name leaves
// the configuration and the preferences untouched.
std::string RequireEnvironmentName(const Call& call, std::size_t index) {
    const std::string& name = call.arguments.at(index);
    if (!IsEnvironmentName(name)) throw CommandError("An environment is named by letters, digits, _ and - alone");
    return name;
}

// The copy in use, which outlives the restart: it is the process's own.
GameConfig& ConfigInUse(const Call& call) {
    return call.Services().Process().Get<GameConfig>();
}

// Takes the configuration as a parameter so that SetEnvironment can try an altered copy, while
// DownloadContentSettings passes the current one. The call blocks, and a failure shows in the
// returned answer, which the callers test with Ok().
HttpResponse DownloadDefaultSettings(const Call& call, const GameConfig& config) {
    HttpRequest request{.url = config.GetAWSStorageURL(call.Services().App().Version()) + StoragePaths::SettingsFor(-1),
                        .method = "GET",
                        .maxBodyBytes = kContentAnswerBytes};
    // Without a secret the header is left out rather than sent empty.
    if (!config.storageApiSecret.empty()) request.headers.emplace_back("Authorization", config.storageApiSecret);
    return call.Services().Platform().Http().SendBlocking(std::move(request));
}

// Only to a content environment that answers: the new folder is asked for its default settings first.
void SetEnvironment(Call& call) {
    if (IsProductionBuild(call)) return;
    const std::string environment = RequireEnvironmentName(call, 0);
    // This is a copy, so an environment that does not answer leaves the configuration in use as it
    // was.
    GameConfig probe = ConfigInUse(call);
    probe.clusterEnv = environment;
    // An answer that is not Ok ends the command here, with nothing saved and no restart.
    if (!DownloadDefaultSettings(call, probe).Ok()) return;

    ICarServices& services = call.Services();
    ConfigInUse(call).clusterEnv = environment;
    // The saved versions are overwritten with default ones and the test id with -1, so that what
    // was recorded under the former environment is not carried into the new one.
    services.LocalStorageService().Save(Versions{});
    services.PlayerPrefs().SaveInt(AbTestService::kTestIdKey, -1);
    // The GameConfig lasts through a restart but ends with the process; the preference keeps the
    // name beyond that.
    services.PlayerPrefs().SaveString("debug_forced_environment", environment);
    services.RestartService().RestartGame();
}

// The remote configuration of another environment, under another game key.
void SetKestrelEnvironment(Call& call) {
    if (IsProductionBuild(call)) return;
    const std::string key = call.arguments[0];
    const std::string environment =
        call.arguments.size() == 2 ? RequireEnvironmentName(call, 1) : std::string(kDefaultKestrelEnvironment);
    ICarServices& services = call.Services();
    // With the key k alone this is config/Parameters/car_zdev.json; with k and car_x it is
    // config/Parameters/car_x.json.
    const std::string path = "config/Parameters/" + environment + ".json";
    // Tested ahead of the parse, so an unknown name gives a readable error while nothing has been
    // changed yet.
    if (!services.Platform().Resources().Exists(path)) throw CommandError("No environment is called " + environment);
    GameConfig other = JSON::Parse<GameConfig>(services.Platform().Resources().Read(path), {}, path);
    // The URL and the token are taken from `other` further down, so it has to be bound to the
    // server from the launch settings before that.
    other.BindServer(services.Process().Get<LaunchSettings>().serverAddress,
                     services.Process().Get<LaunchSettings>().serverSecret);

    GameConfig& config = ConfigInUse(call);
    // Three fields move over. The rest of the configuration, clusterEnv among it, stays as it is,
    // so the content environment is not affected.
    config.kestrelServerUrl = other.kestrelServerUrl;
    config.kestrelAuthorizationToken = other.kestrelAuthorizationToken;
    config.kestrelGameKey = key;
    // The same three values go into the preferences, the token through the encrypting call.
    services.PlayerPrefs().SaveString("debug_kestrel_url", other.kestrelServerUrl);
    services.PlayerPrefs().SaveEncryptedString("debug_kestrel_token", other.kestrelAuthorizationToken);
    services.PlayerPrefs().SaveString("debug_kestrel_key", key);
    services.RestartService().RestartGame();
}

void GetEnvironment(Call& call) {
    ICarServices& services = call.Services();
    const auto& kestrel = services.Framework().Configs().GetConfig<KestrelRageConfig>();
    // The names are views of literals, but the values are strings of their own, because some come
    // from temporaries that a view would outlive. The one table feeds both the log and the answer,
    // which keeps the two in step.
    const std::pair<std::string_view, std::string> members[] = {
        {"environment", services.Process().BuildConfig().env},
        {"contentSpreadsheet", services.GameConfig().clusterEnv},
        {"kestrelRageUrl", kestrel.ServerUrl()},
        {"kestrelRageGameId", kestrel.gameKey},
        {"gameVer", services.App().Version()},
        {"lang", std::string(Languages::GetLanguageCode(services.TranslationService().GetCurrentSystemLanguage()))},
        {"abTest", std::to_string(services.PlayerPrefs().GetInt(AbTestService::kTestIdKey, 0))},
    };
    JsonWriter json;
    json.BeginObject();
    for (const auto& [name, value] : members) {
        Log::Info(fmt::format("{}: {}", name, value));
        json.Key(name).String(value);
    }
    const std::string text(json.EndObject().Text());
    // Cuts off the enclosing braces, so {"lang":"en"} is returned as "lang":"en".
    call.result = text.substr(1, text.size() - 2);
}

// Only to a test that the content storage lists.
void SetAbTest(Call& call) {
    const int id = call.Int(0);
    ICarServices& services = call.Services();
    // The test that is already set needs neither a request nor a restart.
    if (services.PlayerPrefs().GetInt(AbTestService::kTestIdKey, 0) == id) return;
    // The answer can come after this handler has returned, so the callback captures the services
    // and the id, not `call`.
    services.HttpService().Send(
        services.Life(), GetAvailableTestsRequest(),
        [&services = services, id](const GetAvailableTestsRequest& answer) {
            // With tests 3 and 5 listed, the id 4 ends here and the stored id stays.
            if (std::none_of(answer.tests.begin(), answer.tests.end(),
                             [id](const AbTest& test) { return test.id == id; }))
                return;
            services.PlayerPrefs().SaveInt(AbTestService::kTestIdKey, id);
            services.RestartService().RestartGame();
        },
        [](int) {});
}

void CopyToClipboard(const Call& call, const std::string& text) {
    call.Services().Platform().Window().SetClipboard(text);
}

// Goes through text: the settings are written as JSON and parsed again into a generic tree, which
// can be indented, searched by member name and compared.
Json SettingsTree(const Settings& settings) {
    return Json::parse(JSON::Stringify(settings));
}

// The remote features that the game is built with.
void LogResourcesFeatures(Call& call) {
    ICarServices& services = call.Services();
    // A fresh Settings is filled, not the one the game runs with, so the text shows what the
    // bundled features give by themselves.
    Settings settings;
    FillSettings(settings, services.Resources().LoadFromJson<FeatureDictionary>(ResourcePaths::kRemoteFeatures));
    const std::string text = SettingsTree(settings).dump(2);
    CopyToClipboard(call, text);
    Log::Info(text);
}

void FetchAllFeatures(Call& call) {
    ICarServices& services = call.Services();
    services.Framework().KestrelRage().FetchAllFeatureConfigs(
        services.Life(), [&services = services](const ZKestrelRage::Text& answer) {
            // A missing answer and an empty one are reported alike, and the clipboard keeps what
            // it held.
            if (!answer || answer->empty()) return Log::Info("The remote configuration sent nothing");
            services.Platform().Window().SetClipboard(*answer);
            Log::Info(*answer);
        });
}

// Against the features that the game started with.
void LogChangedFeatures(Call& call) {
    ICarServices& services = call.Services();
    services.KestrelRageService().GetKestrelSettings().Then(
        services.Life(), [&services = services](const std::shared_ptr<Settings>& settings) {
            if (!settings) return;
            // The second request starts only once the settings are there. Capturing the shared
            // pointer by value keeps them alive until the identifiers arrive.
            services.Framework().KestrelRage().FetchAllFeatureIdentifiers(
                services.Life(), [&services, settings](const std::optional<ZKestrelRage::FeatureIdentifiers>& ids) {
                    if (!ids) return;
                    // One name goes on each further line; if nothing has changed, the heading
                    // stands alone.
                    std::string text = "Features that have changed:";
                    for (const std::string& name : GetChangedFeatureNames(*settings, *ids).names) text += "\n" + name;
                    services.Platform().Window().SetClipboard(text);
                    Log::Info(text);
                });
        });
}

// Both download at once and wait for their answer.
Json DownloadRemoteSettings(const Call& call) {
    ICarServices& services = call.Services();
    Settings settings;
    const std::optional<std::string> answer = KestrelCIUtils::FetchAllFeatureConfigs(
        services.Platform().Http(), services.Framework().Configs(), services.GameConfig(), services.App().Version());
    Log::Catch("The remote configuration could not be read", [&] {
        // Without an answer the tree is that of a Settings as constructed, and the comparison
        // still goes on; DownloadContentSettings throws in that case.
        if (answer) FillSettings(settings, CleanupAndConvertKestrelDictionary(*answer).features);
    });
    return SettingsTree(settings);
}

Json DownloadContentSettings(const Call& call) {
    const HttpResponse answer = DownloadDefaultSettings(call, call.Services().GameConfig());
    if (!answer.Ok())
        throw CommandError(fmt::format("The content settings could not be downloaded: {}", answer.status));
    const std::optional<Settings> settings = JSON::Deserialize<Settings>(answer.body, "content settings");
    // A body that arrived but gave no settings counts as an empty object, unlike a failed
    // download, which ends the command.
    return settings ? SettingsTree(*settings) : Json::object();
}

// One member of each, by a name in any letter case, which the difference then carries as it was typed.
std::optional<Json> Member(const Json& tree, std::string_view name, const std::string& typed) {
    // The first member that matches wins. Both sides are put under the typed name, so keys that
    // differ only in letter case are still compared with each other. The library reads a braced
    // pair that begins with a string as an object's member, not as a list.
    for (const auto& [key, value] : tree.items()) {
        if (ToLower(key) == ToLower(name)) return Json{{typed, value}};
    }
    return std::nullopt;
}

void LogSpreadsheetRemoteDiff(Call& call) {
    Json right = DownloadRemoteSettings(call);
    Json left = DownloadContentSettings(call);
    // A list that the remote configuration does not set, such as the boards, is no difference.
    for (auto member = left.begin(); member != left.end();) {
        const auto other = right.find(member.key());
        // A list on the left is dropped if the right side has no such key or holds something other
        // than a list there; a list on both sides stays.
        const bool unset = member->is_array() && (other == right.end() || !other->is_array());
        // The loop header has no step of its own: erase returns the member after the removed one,
        // and stepping on from an erased iterator would be invalid.
        member = unset ? left.erase(member) : std::next(member);
    }
    if (!call.arguments.empty()) {
        const std::string& feature = call.arguments[0];
        const std::optional<Json> leftMember = Member(left, feature, feature);
        const std::optional<Json> rightMember = Member(right, feature, feature);
        // A feature that either side lacks ends the command without output. As this comes after
        // the removal above, a list dropped there is not found here either.
        if (!leftMember || !rightMember) return;
        left = *leftMember;
        right = *rightMember;
    }
    const std::string text = Jastrel::Shared::FindDiff(left, right).dump(2);
    CopyToClipboard(call, text);
    Log::Info(text);
}

}  // namespace

// The two numbers after a name are the fewest and the most arguments. The handlers of setEnv and
// setKR rely on the lower limit of 1 when they read the first argument without testing for it.
std::vector<TerminalCommand> EnvironmentCommands() {
    return {
        {"setEnv", 1, 1, "Sets environment to selected value, resets ABTest to -1", SetEnvironment},
        {"setKR", 1, 2,
         "Sets Kestrel Rage game key (or environment), [x] - game key, [y] - environment (car_zdev by default)",
         SetKestrelEnvironment},
        {"getEnv", 0, kAny, "Logs current environment, game version and language", GetEnvironment},
        {"getABTest", 0, kAny, "Logs current AB test on console",
         [](Call& call) {
             // Shows 0 when no test id has been stored.
             call.result = std::to_string(call.Services().PlayerPrefs().GetInt(AbTestService::kTestIdKey, 0));
         }},
        {"setABTest", 1, 1, "Sets AB Test to target value and resets app", SetAbTest},
        {"turnOffInternetReachability", 0, 1, "Turns on/off manually internet reachability [true/false]",
         [](Call& call) { call.Services().App().SetInternetReachabilityTurnedOffManually(call.Bool(0, true)); }},
        {"fetchAllKestrelRageFeatures", 0, kAny,
         "Fetches all features from Kestrel Rage copies to clipboard and outputs result in console", FetchAllFeatures},
        {"logKestrelRageResourcesFeatures", 0, kAny,
         "Logs to console contents of kestrel rage features stored in resources, copies json to clipboard",
         LogResourcesFeatures},
        {"logChangedKestrelFeatures", 0, kAny,
         "Logs to console which features have changed comparing to launch of the game, copies it to clipboard",
         LogChangedFeatures},
        {"logSpreadsheetKestrelRageDiff", 0, kAny,
         "Logs diff between kestrel rage and content spreadsheet configs, copies result to clipboard, boards are "
         "ignored [o] param can define single feature to check",
         LogSpreadsheetRemoteDiff},
    };
}

}  // namespace Vantor
