#include "app/contracts/analytics/i_funnel_service.h"
#include "app/contracts/assets/i_addressable_service_cached.h"
#include "app/contracts/foundation/i_application.h"
#include "app/contracts/startup/i_update_service.h"
#include "app/contracts/ui/i_car_popups.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/views/i_startup_popups.h"
#include "app/ui/view_controllers.h"

namespace Vantor {

void AskBeforeDownloadingAssets(ICarViews& views) {
    const auto decide = [&views](const AddressableRequestMetadata& metadata) {
        ICarServices& services = views.Services();
        if (services.FunnelService().LoginFunnel().IsFirstLogin()) return;
        IDownloadAddressablesPromise& step = services.UpdateService().DownloadAddressablesPromise();
        if (metadata.IsCached()) {
            step.Download(metadata);
        } else if (metadata.success && services.App().InternetReachable()) {
            const auto download = [&step, metadata](UpdatePopupCloseStatus) { step.Download(metadata); };
            views.Popups().Startup().ShowNewUpdate({.bytesToDownload = metadata.totalBytes, .onClose = download});
        } else {
            step.Finish(AddressableDownloadResult::Invalid());
        }
    };
    views.Services().AddressableService().OnMetadataDownloaded().Once(views.Life(), decide);
}

}  // namespace Vantor
