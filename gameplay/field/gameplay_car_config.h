#pragma once

#include <string_view>

#include "gameplay/level/field_data.h"

namespace Jastrel::Gameplay {

/// The rules' numbers. Durations are in seconds.
namespace GameplayCarConfig {

/// The lowest tile value of a rally or race finish.
inline constexpr int kRallyraceFinishField = 2756;

inline constexpr int kJokerSpawnMatchCount = 4;
inline constexpr int kAdditionalMoveMinMatchCount = 5;
inline constexpr int kFiveHitBonus = 5;
inline constexpr int kMaxSiloStage = 4;

inline constexpr float kMatchSleepUpdateDelay = 0.2F;
inline constexpr float kMatchTarpaulinUpdateDelay = 0.7F;
inline constexpr float kBlockedEndDuration = 0.43F;
inline constexpr float kBalloonFinishDuration = 0.55F;
inline constexpr float kWreckFinishDuration = 0.55F;
inline constexpr float kRailVehicleMoveDuration = 0.28F;
inline constexpr float kRoadVehicleMoveDuration = 0.28F;
inline constexpr float kPoliceCarEntryDuration = 0.3F;
inline constexpr float kPoliceFieldDestructionDelay = 0.05F;
inline constexpr float kPoliceCarDepartureDuration = 0.4F;
inline constexpr float kPoliceCarSlopeDuration = 0.05F;

/// The object ids of the road roller and of the garbage truck.
inline constexpr int kRoller = 1178;
inline constexpr int kRunnerSign = 1179;

}  // namespace GameplayCarConfig

namespace GameplaySpriteUtils {

/// Its length is also the number of tile values that mean a finish.
inline constexpr std::string_view kRallyFinish = "Rally/RallyFinish_N";

}  // namespace GameplaySpriteUtils

}  // namespace Jastrel::Gameplay
