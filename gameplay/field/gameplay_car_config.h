#pragma once

#include <string_view>

#include "gameplay/level/field_data.h"

namespace Jastrel::Gameplay {

/// The rules' numbers. Durations are in seconds.
namespace GameplayCarConfig {

/// The lowest tile value of a rally or race finish.
inline constexpr int RALLYRACE_FINISH_FIELD = 2756;

inline constexpr int JOKER_SPAWN_MATCH_COUNT = 4;
inline constexpr int ADDITIONAL_MOVE_MIN_MATCH_COUNT = 5;
inline constexpr int FIVE_HIT_BONUS = 5;
inline constexpr int MAX_SILO_STAGE = 4;

inline constexpr float MATCH_SLEEP_UPDATE_DELAY = 0.2F;
inline constexpr float MATCH_TARPAULIN_UPDATE_DELAY = 0.7F;
inline constexpr float BLOCKED_END_DURATION = 0.43F;
inline constexpr float BALLOON_FINISH_DURATION = 0.55F;
inline constexpr float WRECK_FINISH_DURATION = 0.55F;
inline constexpr float RAIL_VEHICLE_MOVE_DURATION = 0.28F;
inline constexpr float ROAD_VEHICLE_MOVE_DURATION = 0.28F;
inline constexpr float POLICE_CAR_ENTRY_DURATION = 0.3F;
inline constexpr float POLICE_FIELD_DESTRUCTION_DELAY = 0.05F;
inline constexpr float POLICE_CAR_DEPARTURE_DURATION = 0.4F;
inline constexpr float POLICE_CAR_SLOPE_DURATION = 0.05F;

/// The barrier value of a cell under a barrier's arm.
inline constexpr int BarrierSign = kBarrierSign;
/// The object ids of the road roller and of the garbage truck.
inline constexpr int Roller = 1178;
inline constexpr int RunnerSign = 1179;

}  // namespace GameplayCarConfig

namespace GameplaySpriteUtils {

/// Its length is also the number of tile values that mean a finish.
inline constexpr std::string_view RALLY_FINISH = "Rally/RallyFinish_N";

}  // namespace GameplaySpriteUtils

}  // namespace Jastrel::Gameplay
