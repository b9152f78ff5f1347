#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"
#include "gameplay/level/enums.h"

namespace Vantor {

class BoardView;

namespace PoliceGlow {

/// Lights the wake of a police car, or of a tutorial's ghost of one, that sets off now. It goes out by itself, with
/// `lifetime`, or with the board.
void Play(BoardView& board, LifetimeRef lifetime, Node car, int moveDiff, Direction direction);

}  // namespace PoliceGlow
}  // namespace Vantor
