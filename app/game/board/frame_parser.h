#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/contracts/primitives.h"

namespace Vantor::FrameParser {

/// The names of the frame's children that a cell shows: kerbs, corners, lip and shadows. None for a cell whose four
/// neighbours are all on the board.
std::vector<std::string_view> Parse(Point cell, const std::function<bool(Point)>& isOutside);

}  // namespace Vantor::FrameParser
