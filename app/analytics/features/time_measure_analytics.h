#pragma once

#include <vector>

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/startup_analytics.h"
#include "app/analytics/vda_wrapper.h"

namespace Vantor {

/// Also sends the starts and stops that the process has measured. Any thread may measure, so these wait in the
/// measurements' table until the end of a frame in which the sink is ready.
class TimeMeasureAnalytics final : public ITimeMeasureAnalytics, private AnalyticsLittleHelper {
public:
    TimeMeasureAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder, const VdaWrapper* vda);

    void DownloadSettings(std::int64_t milliseconds) override { Report({"download_settings", milliseconds}); }
    void CreateServices(std::int64_t milliseconds) override { Report({"create_services", milliseconds}); }
    void InitServices(std::int64_t milliseconds) override { Report({"init_services", milliseconds}); }
    void InitViews(std::int64_t milliseconds) override { Report({"init_views", milliseconds}); }
    void TotalAppStartup(std::int64_t milliseconds) override { Report({"total_app_startup", milliseconds}); }
    void LoadingSummary() override;

private:
    struct Step {
        std::string_view name;
        std::int64_t milliseconds;
    };

    void Report(Step step);
    void SendScheduledEvents();
    void SendMeasurements() const;

    const VdaWrapper* vda_;
    std::vector<Step> scheduledEvents_;
    bool canSendEvents_ = false;
    Lifetime lifetime_;
};

}  // namespace Vantor
