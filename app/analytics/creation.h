#pragma once

#include "app/analytics/funnel_service.h"

namespace Vantor {

class ICarServices;

// The peers of the analytics' services, which the game and the tests take alike.

FunnelPeers FunnelPeersOf(const ICarServices& services);

}  // namespace Vantor
