#pragma once

#include "app/startup/contracts/i_update_service.h"
#include "app/startup/pipeline/step.h"

namespace Vantor {

class IAssetUpdateAnalytics;

/// Offers the downloadable assets once in a run of the app, and never to a new player.
class DownloadAddressablesPromise final : public Promise<>, public IDownloadAddressablesPromise {
public:
    explicit DownloadAddressablesPromise(ICarServices& services) : Promise(services, "DownloadAddressablesPromise") {}

    Task<Outcome<NoValue>> Execute(NoValue parameter) override;
    void Download(const AddressableRequestMetadata& metadata) override;
    void Finish(const AddressableDownloadResult& result) override;
    Event<bool>& OnCompleted() override { return onCompleted_; }

private:
    void Complete(bool succeeded);
    void Report(void (IAssetUpdateAnalytics::*event)()) const;

    bool cached_ = false;
    bool completed_ = false;
    bool tryDownload_ = false;
    std::optional<Completion<bool>> outcome_;  // of the run that waits for a view
    Event<bool> onCompleted_;
};

}  // namespace Vantor
