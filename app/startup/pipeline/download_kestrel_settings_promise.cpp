#include "app/startup/pipeline/download_kestrel_settings_promise.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/app_process.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/rx_service.h"
#include "app/startup/contracts/i_kestrel_rage_service.h"
#include "app/startup/remote_features.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr float kIdentifiersDelayMilliseconds = 300;

// Its presence in the process says that the configurations have been reported as processed; a restart makes a new
// step, which must not report them again.
struct ProcessingReported {};

}  // namespace

Task<> DownloadKestrelSettingsPromise::Run() {
    co_await Update();
    if (services_.Process().Find<ProcessingReported>() != nullptr) co_return;
    services_.Process().Create<ProcessingReported>();
    services_.AnalyticsService().Helper().KestrelRage().SendEventOnProcessingKestrel();
}

// The copy in hand is the stored one, or the built-in one that has just been stored, so it goes to the cache as it is
// and the merge need not read it back; a newer one from the service takes its place. Only without any copy does the
// merge read the storage.
Task<> DownloadKestrelSettingsPromise::Update() {
    IKestrelRageService& remote = services_.KestrelRageService();
    std::shared_ptr<Settings> settings = co_await remote.GetKestrelSettings();
    ISettingsService::Caches& cache = services_.SettingsService().Cache();
    cache.kestrelRageSettings = settings;
    if (!services_.App().InternetReachable()) co_return;

    FeatureDictionary features;
    if (settings) {
        co_await services_.Rx().DelayAsync(Life(), kIdentifiersDelayMilliseconds);
        const FeatureIdentifiers identifiers = co_await remote.FetchAllFeaturesIdentifiers();
        if (identifiers.empty()) co_return;
        const ChangedFeatures changed = GetChangedFeatureNames(*settings, identifiers);
        Log::Info("Features that have changed:\n" + Join(changed.names, "\n"));
        if (changed.names.empty() && !changed.alteredLocalSettings) co_return;
        if (!changed.names.empty()) features = co_await remote.FetchSelectedFeatures(changed.names);
    } else {
        features = co_await remote.FetchAllFeatures();
        if (features.empty()) co_return;
        settings = std::make_shared<Settings>();
    }
    if (!features.empty()) co_await remote.FillSettingsWithFeaturesDictionary(settings, std::move(features));
    co_await remote.SaveSettingsInLocalStorage(settings);
    cache.kestrelRageSettings = settings;
}

}  // namespace Vantor
