/*
 * Compares the running app with versions from four places: the server's answer, the client's save,
 * the build's resources and the stored forced update. From this it tells whether an update, an
 * update reward, new levels or a fresh read of the bundled settings is due. Comparisons go through
 * `CompareAppWith`, which gives nothing for a malformed version, and each caller decides what that
 * means. `GetServerVersion` must have succeeded before the answers that depend on the server can
 * be anything but no.
 */
#include "app/startup/version_service.h"

#include <fmt/format.h>

#include "app/assets/resources_service.h"
#include "app/common/model/content/content_paths.h"
#include "app/foundation/contracts/i_application.h"
#include "app/startup/contracts/http_requests.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr std::string_view kKestrelVersionFileSuffix = "kestrelVersions";
constexpr std::string_view kKestrelFingerprintKey = "kestrel_build_fingerprint";

/// Empty unless the text is three numbers.
std::vector<int> NumbersOf(std::string_view version) {
    // Any piece that is not a number voids the whole version, and so does a wrong count: "1.2"
    // gives two numbers and ends up empty, just as "1.2.x" does.
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers.size() == 3 ? numbers : std::vector<int>();
}

std::string Describe(std::string_view title, const Versions& versions) {
    return fmt::format(
        "Versions for {0}:\nVersion: {1}\nApplicationVersion: {2}\nBundleVersion: {3}\nLevelVersion: {4}\n"
        "Settings version: {1}\n",
        title, versions.version, versions.applicationVersion, versions.bundleVersion, versions.levelVersion);
}

}  // namespace

int CompareGameVersions(std::string_view versionA, std::string_view versionB) {
    const std::vector<int> a = NumbersOf(versionA);
    const std::vector<int> b = NumbersOf(versionB);
    if (a.empty() || b.empty()) {
        throw std::invalid_argument(
            fmt::format("Game version is in wrong format, it needs to be x.y.z a:{} b:{}", versionA, versionB));
    }
    // Vectors compare number by number from the left, so 1.10.0 is above 1.9.9, which a comparison
    // of the texts would get wrong.
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

std::optional<int> TryCompareGameVersions(std::string_view versionA, std::string_view versionB) {
    try {
        return CompareGameVersions(versionA, versionB);
    } catch (const std::invalid_argument& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

// `client_` starts from what was last saved, or from defaults on a first run, while `build_` is
// read from the bundled resources each time. Both initializers use `peers_`, which must stay
// declared first.
VersionService::VersionService(LifetimeRef lifetime, Peers peers)
    : peers_(std::move(peers)),
      client_(peers_.storage.Load<Versions>().value_or(Versions())),
      build_(peers_.resources.LoadFromJson<Versions>(ResourcePaths::kVersions)),
      kestrelLocalSettingsAppVersion_(peers_.storage.Load<std::string>(kKestrelVersionFileSuffix).value_or("")),
      lifetime_(lifetime) {}

bool VersionService::ApplicationNeedUpdate() const {
    if (!server_) return false;
    // An app at 1.4.0 needs an update if the server's bundle is 1.5.0. A malformed version
    // compares as nothing, which is not -1, and forces no update.
    if (CompareAppWith(server_->bundleVersion) == -1) return true;
    const auto config = StoredForceUpdateConfig();
    // Inclusive: a config for 1.4.0 also stops an app at exactly 1.4.0. With a malformed version
    // the default of 1 lets the app through.
    return config && CompareAppWith(config->configVersion).value_or(1) <= 0;
}

std::optional<ForceUpdateConfig> VersionService::StoredForceUpdateConfig() const {
    return peers_.storage.Load<ForceUpdateConfig>();
}

bool VersionService::IsUpdateRewardNeeded() const {
    const std::string granted = peers_.state->GameState().rewardGrantedForClientVersion.value_or("");
    // After a grant at 1.4.0 the reward is due again at 1.5.0, but not at 1.4.0 or below. A
    // malformed version gives no reward.
    return granted.empty() || CompareAppWith(granted) == 1;
}

void VersionService::UpdateRewardGrantedVersion() {
    peers_.state->GameState().rewardGrantedForClientVersion = peers_.app->Version();
    peers_.state->Save();
}

bool VersionService::AvailableNewLevels() const {
    // The last piece of the app's version stands for its levels: at 1.42.7, a server level version
    // of 8 means new levels, and 7 does not.
    const std::optional<double> patch = ParseDouble(Split(peers_.app->Version(), '.').back());
    return server_ && patch && server_->levelVersion > *patch;
}

Task<bool> VersionService::GetServerVersion() {
    const auto answer = co_await peers_.http.SendAsync(lifetime_, GetVersionsRequest());
    // A failed request keeps the answer of an earlier one.
    if (answer) server_ = answer->versions;
    co_return answer.has_value();
}

void VersionService::UpdateSettingsVersion(bool useServerVersion) {
    // With `useServerVersion` the server must have answered already, or `value` throws. The
    // client's bundle and level versions are not touched here.
    const Versions& source = useServerVersion ? server_.value() : build_;
    client_.version = source.version;
    client_.fingerprint = source.fingerprint;
    client_.applicationVersion = peers_.app->Version();
    client_.buildFingerprint = build_.fingerprint;
    peers_.storage.Save(client_);
}

// Writes both marks that `ShouldGetKestrelSettingsFromResources` checks: the app's version and the
// build's fingerprint. Saving only one would leave the bundled settings due again.
void VersionService::SaveKestrelLocalSettingsVersion() {
    kestrelLocalSettingsAppVersion_ = peers_.app->Version();
    peers_.storage.Save(kestrelLocalSettingsAppVersion_, kKestrelVersionFileSuffix);
    peers_.prefs.SaveString(kKestrelFingerprintKey, build_.fingerprint);
}

// True if nothing was saved, if the app is newer than the save, or if the fingerprint differs,
// which catches a new build under the same version number. A saved version that cannot be compared
// counts as outdated.
bool VersionService::ShouldGetKestrelSettingsFromResources() const {
    return kestrelLocalSettingsAppVersion_.empty() || CompareAppWith(kestrelLocalSettingsAppVersion_).value_or(1) > 0 ||
           peers_.prefs.GetString(kKestrelFingerprintKey) != build_.fingerprint;
}

std::string VersionService::ToString() const {
    return (server_ ? Describe("Server", *server_) : "") + "\n" + Describe("Client", client_) + "\n" +
           Describe("Build", build_);
}

std::optional<int> VersionService::CompareAppWith(std::string_view version) const {
    return TryCompareGameVersions(peers_.app->Version(), version);
}

}  // namespace Vantor
