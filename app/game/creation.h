#pragma once

#include "app/game/game_peers.h"

namespace Vantor {

class IApplicationServices;

/// The peers of the level's services, which the game and the level editor take alike.
GamePeers GamePeersOf(const IApplicationServices& services);

}  // namespace Vantor
