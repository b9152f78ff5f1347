#pragma once

#include "app/common/contracts/primitives.h"
#include "gameplay/level/enums.h"

namespace Vantor {

/// Ends the name of a vehicle's sprite. Left and right share one, which is mirrored.
constexpr const char* DirectionSuffix(Direction direction) {
    return direction == Direction::DOWN ? "Down" : direction == Direction::UP ? "Up" : "";
}

}  // namespace Vantor
