#include "app/liveops/reports.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"

namespace Vantor::LiveOpReports {

ITempEventsAnalytics* TempEvents(const ServiceSlots& services) {
    return services.Find<ITempEventsAnalytics>();
}

void AddItems(const ServiceSlots& services, const std::vector<Reward>& rewards, std::string_view source) {
    if (auto* analytics = services.Find<IAnalyticsService>()) analytics->Helper().AddItems(rewards, "map", source);
}

void RewardRushFinished(const ServiceSlots& services) {
    if (auto* attribution = services.Find<IAppsFlyerService>()) attribution->Helper().RewardRushFinished();
}

}  // namespace Vantor::LiveOpReports
