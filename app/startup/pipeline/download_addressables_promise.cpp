/*
 * Holds one startup step open while the download of assets is offered and carried out. Execute
 * creates a completion and waits on it; Download and Finish, called from outside or from each
 * other, lead to Complete, which settles it. A first login, or an earlier completion, lets Execute
 * succeed without waiting.
 */
#include "app/startup/pipeline/download_addressables_promise.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_funnel_service.h"
#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"

namespace Vantor {

Task<Outcome<NoValue>> DownloadAddressablesPromise::Execute(NoValue /*parameter*/) {
    if (completed_ || services_.FunnelService().LoginFunnel().IsFirstLogin()) {
        completed_ = true;
        onCompleted_.Invoke(true);
        co_return NoValue();
    }
    const Completion<bool> outcome(Life());
    outcome_ = outcome;
    services_.AddressableService().GetMetadataForAll(Life(),
                                                     [this](const auto& metadata) { cached_ = metadata.IsCached(); });
    // A false outcome becomes an empty Outcome, which is how this step tells its executor that it
    // failed.
    co_return co_await outcome.GetTask() ? Outcome<NoValue>(NoValue()) : std::nullopt;
}

void DownloadAddressablesPromise::Download(const AddressableRequestMetadata& metadata) {
    // Without metadata there is nothing to fetch, and that counts as success so that loading goes
    // on.
    if (!metadata.success) return Complete(true);
    tryDownload_ = true;
    Report(&IAssetUpdateAnalytics::Started);
    services_.AddressableService().DownloadMultiple(metadata.items)->result.Then(Life(), [this](const auto& result) {
        Finish(result);
    });
}

void DownloadAddressablesPromise::Finish(const AddressableDownloadResult& result) {
    Report(result.succeeded ? &IAssetUpdateAnalytics::Finished : &IAssetUpdateAnalytics::Failed);
    if (result.succeeded || !tryDownload_) return Complete(result.succeeded);
    // The step stays pending while the popup is up; the failure is passed on only when its
    // callback runs.
    services_.Views().Popups().Common().ShowConnect(Life().Guard([this] { Complete(false); }));
}

void DownloadAddressablesPromise::Complete(bool succeeded) {
    // Set after a failure too, so the next Execute succeeds at once instead of offering the
    // download again.
    completed_ = true;
    onCompleted_.Invoke(succeeded);
    if (outcome_) outcome_->Complete(succeeded);
}

void DownloadAddressablesPromise::Report(void (IAssetUpdateAnalytics::*event)()) const {
    if (!cached_) (services_.AnalyticsService().Helper().AssetUpdate().*event)();
}

}  // namespace Vantor
