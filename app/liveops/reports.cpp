/*
 * Passes live op reports on to analytics and attribution, looking the service up at each call, so
 * a game without it simply sends nothing.
 */
#include "app/liveops/reports.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"

namespace Vantor::LiveOpReports {

ITempEventsAnalytics* TempEvents(const LiveOpsPeers& peers) {
    return peers.tempEvents.Find();
}

// The reports share the fixed "map" argument; only the rewards and `source` vary.
void AddItems(const LiveOpsPeers& peers, const std::vector<Reward>& rewards, std::string_view source) {
    if (auto* analytics = peers.analytics.Find()) analytics->Helper().AddItems(rewards, "map", source);
}

void RewardRushFinished(const LiveOpsPeers& peers) {
    if (auto* attribution = peers.attribution.Find()) attribution->Helper().RewardRushFinished();
}

}  // namespace Vantor::LiveOpReports
