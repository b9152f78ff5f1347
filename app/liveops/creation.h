#pragma once

#include "app/liveops/peers.h"

namespace Vantor {

class ICarServices;

// The live events' steps of the container's creation order that the game and the tests take alike.

void CreateRewardRushTutorialService(ICarServices& services);
LiveOpsPeers LiveOpsPeersOf(const ICarServices& services);

}  // namespace Vantor
