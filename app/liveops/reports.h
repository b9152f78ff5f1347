#pragma once

#include <string_view>
#include <vector>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/liveops/peers.h"

// The live ops report through the analytics and the attribution service, when the game has them.
namespace Vantor::LiveOpReports {

/// Null while the game has no such analytics.
ITempEventsAnalytics* TempEvents(const LiveOpsPeers& peers);

/// The item events of rewards that were just granted.
void AddItems(const LiveOpsPeers& peers, const std::vector<Reward>& rewards, std::string_view source);

void RewardRushFinished(const LiveOpsPeers& peers);

}  // namespace Vantor::LiveOpReports
