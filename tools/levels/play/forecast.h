#pragma once

#include "gameplay/level/car.h"
#include "tools/levels/play/glance.h"

namespace Levels {

/// How good a player expects it to be to send `car` from a free arrow: what it matches, frees and sets up.
/// It is a player's picture of the rules, not the rules: it knows nothing of rollers, spreading smog or the queue.
float ForecastTap(const Glance& glance, const Car& car, Point arrow);

}  // namespace Levels
