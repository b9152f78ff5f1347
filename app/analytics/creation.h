#pragma once

#include "app/analytics/apps_flyer_helper.h"
#include "app/analytics/funnel_service.h"

namespace Vantor {

class ICarServices;
class IAgregateEventBuilder;
struct AnalyticsPeers;

// The peers of the analytics' services, which the game and the tests take alike.

FunnelPeers FunnelPeersOf(const ICarServices& services);
AttributionPeers AttributionPeersOf(const ICarServices& services);

/// The events' own analytics, each under its interface, over the analytics service's builder. The game and the live
/// events' tests both make them here, so that a new event's analytics is made once, for both.
void CreateEventAnalytics(ICarServices& services, const AnalyticsPeers& reads, IAgregateEventBuilder& events);

}  // namespace Vantor
