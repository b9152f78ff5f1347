#include "app/startup/pipeline/update_service.h"

#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/foundation/i_measure_service.h"
#include "app/startup/steps/download_addressables_promise.h"

namespace Vantor {

IDownloadAddressablesPromise& UpdateService::DownloadAddressablesPromise() {
    return *promises_.Get<Vantor::DownloadAddressablesPromise>();
}

void UpdateService::Load() {
    onUpdate_.Invoke();
    Execute();
}

void UpdateService::Execute() {
    repeat_ = run_ != nullptr;
    if (repeat_) return;
    services_.MeasureService().Start(MeasureType::Synchronize);
    // Stored before it starts, and held here too, because it may finish before `Execute` returns.
    const auto run = run_ = executors_.CreateRun();
    run->OnFinished([this] { OnFinished(); });
    run->OnCorrupted([this] {
        run_.reset();
        onShowConnect_.Invoke(lifetime_.Guard([this] { Execute(); }));
    });
    run->Execute({});
}

void UpdateService::OnFinished() {
    run_.reset();
    services_.MeasureService().Finish(MeasureType::Synchronize);
    if (auto* analytics = services_.Find<IAnalyticsService>()) analytics->Helper().TimeMeasure().LoadingSummary();
    repeat_ ? Execute() : onComplete_.Invoke();
}

}  // namespace Vantor
