#pragma once

namespace Vantor {

class BoardView;

/// Lays all that is flat: the chequered floor and its frame, then arrows, signs, stops and what the goals bring.
void CreateGround(BoardView& view);

}  // namespace Vantor
