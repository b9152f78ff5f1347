#pragma once

#include "app/game/board/board_view.h"

namespace Vantor {

class IApplicationServices;

/// The peers of the boards' views, which the game, the level editor and the tests take alike.
BoardViewFactory::Peers BoardViewPeersOf(const IApplicationServices& services);

}  // namespace Vantor
