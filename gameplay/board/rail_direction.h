#pragma once

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

/// A piece of rail or road, named after the two sides it joins. It is the Target value of the tile.
enum class RailDirection {
    NONE = 0,
    HORIZONTAL = 1,
    VERTICAL = 2,
    LEFT_BOTTOM = 3,
    BOTTOM_RIGHT = 4,
    RIGHT_TOP = 5,
    TOP_LEFT = 6,
};

/// A tile value that is no piece counts as a straight stretch along the vehicle's direction.
namespace RailDirectionUtils {

/// The direction a vehicle takes on the piece when it arrives moving in `direction`.
Direction Normal(RailDirection piece, Direction direction);

/// Where the rail lies behind a vehicle that stands on the piece facing `direction`. Not to be trusted on corners,
/// where two cases point forwards: levels start their trains on straight pieces.
Direction Reversed(RailDirection piece, Direction direction);

}  // namespace RailDirectionUtils

}  // namespace Jastrel::Gameplay
