#pragma once

#include "app/social/facebook_service.h"

namespace Vantor {

class ICarServices;

// What the game and the tests hand the social services that they make alike.

FacebookPeers FacebookPeersOf(const ICarServices& services);

}  // namespace Vantor
