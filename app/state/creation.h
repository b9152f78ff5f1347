#pragma once

#include "app/state/board_service.h"
#include "app/state/game_state/game_state_service.h"

namespace Vantor {

class ICarServices;

// The peers of the state's services, which the game and the tests take alike.

GameStateService::Peers GameStatePeersOf(const ICarServices& services);
BoardService::Peers BoardPeersOf(const ICarServices& services);

}  // namespace Vantor
