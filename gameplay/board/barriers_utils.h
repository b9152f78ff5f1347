#pragma once

#include <string>

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

namespace BarriersUtils {

/// The parameter and the clips of a barrier's animation.
inline constexpr char kMotionTimeName[] = "motionTime";
inline constexpr char kBarrierFillName[] = "Barrier_Fill";
inline constexpr char kBaseHideBarrierName[] = "Barrier_Hide";
inline constexpr char kDirectionSuffixLeft[] = "Left";
inline constexpr char kDirectionSuffixDown[] = "Down";
inline constexpr char kDirectionSuffixRight[] = "Right";
inline constexpr char kDirectionSuffixUp[] = "Up";

/// The longest arm.
inline constexpr int kMaxStages = 8;
/// The barrier value of a base that has opened. It is not 0, so the cell stays blocked.
inline constexpr int kNoStages = 9;

/// Throws for NONE.
Point GetNeighbourPositionByDirection(Point position, Direction direction);
/// The clip that hides a barrier. NONE counts as UP.
std::string GetClipName(Direction direction);

}  // namespace BarriersUtils

}  // namespace Jastrel::Gameplay
