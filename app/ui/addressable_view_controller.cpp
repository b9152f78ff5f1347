/*
 * Decides what happens to the asset download once its metadata has arrived: cached assets load at
 * once, others after a popup, and a failure ends the step.
 */
#include "app/analytics/contracts/i_funnel_service.h"
#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/view_controllers.h"

namespace Vantor {

void AskBeforeDownloadingAssets(ICarViews& views, ICarServices& services) {
    // Runs after this function has returned, so the views and services captured by reference must
    // still exist then.
    const auto decide = [&views, &services](const AddressableRequestMetadata& metadata) {
        // On a first login the step is neither started nor finished here.
        if (services.FunnelService().LoginFunnel().IsFirstLogin()) return;
        IDownloadAddressablesPromise& step = services.UpdateService().DownloadAddressablesPromise();
        if (metadata.IsCached()) {
            step.Download(metadata);
        } else if (metadata.success && services.App().InternetReachable()) {
            // Copies the metadata, because the parameter is gone by the time the popup closes. The
            // close status is ignored, so any way of closing starts the download.
            const auto download = [&step, metadata](UpdatePopupCloseStatus) { step.Download(metadata); };
            views.Popups().Startup().ShowNewUpdate({.bytesToDownload = metadata.totalBytes, .onClose = download});
        } else {
            step.Finish(AddressableDownloadResult::Invalid());
        }
    };
    services.AddressableService().OnMetadataDownloaded().Once(views.Life(), decide);
}

}  // namespace Vantor
