#pragma once

#include "app/analytics/apps_flyer_helper.h"
#include "app/analytics/funnel_service.h"

namespace Vantor {

class ICarServices;

// The peers of the analytics' services, which the game and the tests take alike.

FunnelPeers FunnelPeersOf(const ICarServices& services);
AttributionPeers AttributionPeersOf(const ICarServices& services);

}  // namespace Vantor
