#pragma once

#include "app/contracts/startup/i_update_service.h"
#include "app/foundation/executor/promise.h"

namespace Vantor {

class IAssetUpdateAnalytics;

/// Offers the downloadable assets once in a run of the app, and never to a new player.
class DownloadAddressablesPromise final : public Promise, public IDownloadAddressablesPromise {
public:
    explicit DownloadAddressablesPromise(ICarServices& services) : Promise(services, "DownloadAddressablesPromise") {}

    void Execute(Any parameter) override;
    void Download(const AddressableRequestMetadata& metadata) override;
    void Finish(const AddressableDownloadResult& result) override;

    Event<const Any&>& OnDone() override { return Promise::OnDone(); }
    Event<>& OnBroke() override { return Promise::OnBroke(); }

private:
    void Complete(bool succeeded);
    void Report(void (IAssetUpdateAnalytics::*event)()) const;

    bool cached_ = false;
    bool completed_ = false;
    bool tryDownload_ = false;
};

}  // namespace Vantor
