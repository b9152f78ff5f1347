#pragma once

#include <string>

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

namespace BarriersUtils {

/// The parameter and the clips of a barrier's animation.
inline constexpr char MOTION_TIME_NAME[] = "motionTime";
inline constexpr char BARRIER_FILL_NAME[] = "Barrier_Fill";
inline constexpr char BASE_HIDE_BARRIER_NAME[] = "Barrier_Hide";
inline constexpr char DIRECTION_SUFFIX_LEFT[] = "Left";
inline constexpr char DIRECTION_SUFFIX_DOWN[] = "Down";
inline constexpr char DIRECTION_SUFFIX_RIGHT[] = "Right";
inline constexpr char DIRECTION_SUFFIX_UP[] = "Up";

/// The longest arm.
inline constexpr int MAX_STAGES = 8;
/// The barrier value of a base that has opened. It is not 0, so the cell stays blocked.
inline constexpr int NO_STAGES = 9;

/// Throws for NONE.
Point GetNeighbourPositionByDirection(Point position, Direction direction);
/// The clip that hides a barrier. NONE counts as UP.
std::string GetClipName(Direction direction);

}  // namespace BarriersUtils

}  // namespace Jastrel::Gameplay
