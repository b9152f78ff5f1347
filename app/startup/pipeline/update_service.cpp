#include "app/startup/pipeline/update_service.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/model/game_config.h"
#include "app/framework/z_framework.h"
#include "app/startup/pipeline/download_addressables_promise.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

IDownloadAddressablesPromise& UpdateService::DownloadAddressablesPromise() {
    return *promises_.Get<Vantor::DownloadAddressablesPromise>();
}

UpdateService::~UpdateService() {
    services_.Framework().SetRequestDeadline(std::nullopt);
}

void UpdateService::Load() {
    onUpdate_.Invoke();
    Execute();
}

void UpdateService::Execute() {
    repeat_ = run_ != nullptr;
    if (repeat_) return;
    // A run that is tried again goes on with the timing of the first try.
    if (!synchronizing_) synchronizing_.emplace(services_.MeasureService(), MeasureType::Synchronize, lifetime_);
    // One time-out for the whole run: a server that never answers must not hold the player once per request.
    const double timeout = static_cast<double>(GameConfig::kHttpTimeout) / kMillisecondsPerSecond;
    services_.Framework().SetRequestDeadline(services_.Platform().Clock().Seconds() + timeout);
    // Stored before it starts, and held here too, because it may finish before `Execute` returns.
    const auto run = run_ = executors_.CreateRun();
    run->OnFinished([this] { OnFinished(); });
    run->OnCorrupted([this] {
        run_.reset();
        services_.Framework().SetRequestDeadline(std::nullopt);
        onShowConnect_.Invoke(lifetime_.Guard([this] { Execute(); }));
    });
    run->Execute();
}

void UpdateService::OnFinished() {
    run_.reset();
    services_.Framework().SetRequestDeadline(std::nullopt);
    synchronizing_.reset();
    if (auto* analytics = services_.Find<IAnalyticsService>()) analytics->Helper().TimeMeasure().LoadingSummary();
    repeat_ ? Execute() : onComplete_.Invoke();
}

}  // namespace Vantor
