#pragma once

#include "app/analytics/analytics_peers.h"
#include "app/analytics/contracts/i_agregate_event_builder.h"

namespace Vantor {

/// The snapshot of the player and the device that the builder writes by itself. What has no source is left out.
namespace EventParameters {

void AddDefaultParameters(IAgregateEventBuilder& event, const AnalyticsPeers& peers, std::string_view sessionId);
void AddFbParameters(IAgregateEventBuilder& event, const AnalyticsPeers& peers);
void AddAfParameters(IAgregateEventBuilder& event, const AnalyticsPeers& peers);
/// Those that the areas "gameplay" and "monetization" bring in.
void AddConditionalParameters(IAgregateEventBuilder& event, const AnalyticsPeers& peers, std::string_view eventName,
                              std::string_view area);

}  // namespace EventParameters

}  // namespace Vantor
