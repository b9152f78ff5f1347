/*
 * Fetches the server's content versions and the forced-update configuration side by side, and ends
 * when both are done. The versions go through the version service, while the configuration comes
 * from the remote features and is saved to local storage.
 */
#include "app/startup/pipeline/get_versions_promise.h"

#include "app/foundation/contracts/i_application.h"
#include "app/foundation/measure_service.h"
#include "app/framework/core/z_initialization_pipeline.h"
#include "app/startup/contracts/i_kestrel_rage_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_local_storage_service.h"

namespace Vantor {

Task<> GetVersionsPromise::Run() {
    return WhenAll(FetchForceUpdateFeature(), FetchServerVersions());
}

Task<> GetVersionsPromise::FetchServerVersions() {
    // Held across the wait, so the time measured is that of the whole request.
    const Measured measured(services_.MeasureService(), MeasureType::DownloadVersion);
    co_await services_.Version().GetServerVersion();
}

Task<> GetVersionsPromise::FetchForceUpdateFeature() {
    if (!services_.App().InternetReachable()) co_return;
    ZInitializationPipeline& framework = services_.Framework().InitializationPipeline();
    if (!framework.IsFullyInitialized()) co_await NextTime(Life(), framework.OnInitializationFinished());

    const std::string text = co_await services_.KestrelRageService().FetchFeature("ForceUpdate");
    // An empty answer leaves a configuration stored earlier in place.
    if (text.empty()) co_return;
    // Any stored configuration makes this app update, so one that cannot be read must throw before it is stored.
    auto config = JSON::Read<ForceUpdateConfig>(JsonDocument::Parse(text, "ForceUpdate").Root()[1]);
    // Replaces whatever version was read with the running app's, so the stored configuration shows
    // which app version received it.
    config.configVersion = services_.App().Version();
    services_.LocalStorageService().Save(config);
}

}  // namespace Vantor
