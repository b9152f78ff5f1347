#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"

namespace Vantor {

class BoardView;

/// Lays all that is flat: the chequered floor and its frame, then arrows, signs, stops and what the goals bring.
void CreateGround(BoardView& view);

}  // namespace Vantor

namespace Vantor::FrameParser {

/// The names of the frame's children that a cell shows: kerbs, corners, lip and shadows. None for a cell whose four
/// neighbours are all on the board.
std::vector<std::string_view> Parse(Point cell, const std::function<bool(Point)>& isOutside);

}  // namespace Vantor::FrameParser
