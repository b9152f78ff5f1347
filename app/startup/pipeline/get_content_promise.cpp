/*
 * Makes sure that settings and boards are in local storage before the merge needs them. Run sets
 * damaged boards aside, downloads both files when the server's differ or the stored ones do not
 * fit this app, and installs the built-in content if the storage is still unfit. Whichever way
 * installs them also leaves the parsed settings in the cache, which saves the merge a read.
 */
#include "app/startup/pipeline/get_content_promise.h"

#include "app/foundation/contracts/i_application.h"
#include "app/startup/contracts/http_requests.h"
#include "app/startup/contracts/i_ab_test_service.h"
#include "app/startup/pipeline/stored_content.h"
#include "app/startup/report_failure.h"
#include "app/startup/version_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

/// Empty when the request fails.
template <class Request>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the services outlive `lifetime`.
Task<std::string> DownloadBytes(LifetimeRef lifetime, ICarServices& services, Request request, std::string timing) {
    // Lives until the coroutine ends, so the measurement includes the wait for the answer.
    const Measured measured(services.Process().Measurements(), timing);
    auto answer = co_await services.HttpService().SendAsync(lifetime, std::move(request));
    co_return answer ? std::move(answer->bytes) : std::string();
}

bool IsNewer(const Versions& server, const Versions& client) {
    // The fingerprint counts only between equal versions. Server 7 against client 5 is newer and 5
    // against 7 is not, whatever the fingerprints; at 7 and 7 a differing fingerprint decides,
    // unless the server's is empty.
    if (server.version != client.version) return server.version > client.version;
    return !server.fingerprint.empty() && server.fingerprint != client.fingerprint;
}

}  // namespace

Task<> GetContentPromise::Run() {
    co_await StoredContent::SetAsideDamagedBoards(Life(), services_);
    try {
        if (IsDownloadingNeeded()) co_await DownloadSettingsAndBoards();
    } catch (...) {
        // The exception stops here so that the check below still runs and can bring in the
        // built-in content.
        ReportException(services_.Framework(), services_.Life(), "The downloaded content was dropped");
    }
    if (!AreSettingsAndBoardsInLocalStorage()) {
        services_.SettingsService().Cache().spreadsheetSettings =
            co_await StoredContent::InstallBuiltIn(Life(), services_);
    }
}

bool GetContentPromise::IsDownloadingNeeded() const {
    const IVersionService& versions = services_.Version();
    // This has to come first: Server() is dereferenced below, and only for synchronized versions.
    if (!services_.App().InternetReachable() || !versions.VersionSynchronized()) return false;
    return IsNewer(*versions.Server(), versions.Client()) ||
           versions.Client().applicationVersion != services_.App().Version() ||
           services_.AbTest().TestId() != services_.PlayerPrefs().GetInt(StoredContent::kDownloadedTestIdKey) ||
           !AreSettingsAndBoardsInLocalStorage();
}

bool GetContentPromise::AreSettingsAndBoardsInLocalStorage() const {
    const Versions& client = services_.Version().Client();
    return StoredContent::Exists(services_) && !client.applicationVersion.empty() &&
           TryCompareGameVersions(services_.App().Version(), client.applicationVersion).value_or(1) <= 0 &&
           client.buildFingerprint == services_.Version().Build().fingerprint;
}

Task<> GetContentPromise::DownloadSettingsAndBoards() {
    // Read once, before any wait, so that the id saved below is the one the settings were
    // requested with.
    const int testId = services_.AbTest().TestId();
    const auto boards = DownloadBytes(Life(), services_, GetBoardsRequest(), "DownloadRemoteBoards");
    const auto settings = DownloadBytes(Life(), services_, GetSettingsRequest(testId), "DownloadRemoteSettings");
    StoredContent::Packed packed{co_await settings, co_await boards};
    // Settings and boards are installed as a pair; if either is missing, the stored pair stays
    // untouched.
    if (packed.settings.empty() || packed.boards.empty()) co_return;

    const Measured measured(services_.Process().Measurements(), "SaveDownloadedSettingsAndBoards");
    auto parsed = co_await StoredContent::Install(Life(), services_, std::move(packed));
    // The id and the version are recorded only after the installation. If that throws, they keep
    // their old values and do not claim content that was never stored.
    services_.PlayerPrefs().SaveInt(StoredContent::kDownloadedTestIdKey, testId);
    services_.Version().UpdateSettingsVersion(true);
    services_.SettingsService().Cache().spreadsheetSettings = std::move(parsed);
}

}  // namespace Vantor
