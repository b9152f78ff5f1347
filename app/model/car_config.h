/*
 * Gathers the app's compile-time constants for timing, object stages, level thresholds and live
 * ops. The gameplay constants are pulled in by a using directive, so they can be reached through
 * CarConfig too, and a constant of the same name declared here would hide the gameplay one. Units
 * differ between groups: the durations are float seconds, while the live op offsets are integer
 * milliseconds. Several live op numbers depend on each other and have to be changed together.
 */
#pragma once

#include <array>
#include <cstdint>

#include "app/model/primitives.h"
#include "gameplay/field/gameplay_car_config.h"

namespace Vantor {

/// The app's fixed numbers, beside those of the rules.
namespace CarConfig {

using namespace GameplayCarConfig;

// In seconds.
inline constexpr float TARGET_FX_SCORE_DELAY = 0.5F;
inline constexpr float STAKE_UPDATE_DELAY = 0.4F;
inline constexpr float STAKE_FX_SCORE_DELAY = 0.1F;
inline constexpr float CAR_RUN_FLOATING_TEXT_DELAY = 0.1F;
inline constexpr float TIRE_CHANGE_DURATION = 0.12F;
inline constexpr float COLOR_TARGET_FINISH_DURATION = 0.55F;
inline constexpr float BALLOON_CHANGE_DURATION = 1.0F;
inline constexpr float WRECK_CHANGE_DURATION = 1.0F;
inline constexpr float BATTERY_CAR_CHANGE_DURATION = 0.8F;
inline constexpr float BATTERY_CAR_FINISH_DURATION = 0.9F;
inline constexpr float BATTERY_CAR_WAIT_TO_ESCAPE_DURATION = 0.5F;
inline constexpr float TARPAULIN_HIDE_DURATION = 0.4F;
inline constexpr float BLOCKED_START_DURATION = 0.5F;
inline constexpr float SILO_CHANGE_DURATION = 0.5F;
inline constexpr float FOUNTAIN_CHANGE_DURATION = 0.4F;
// One minute; the friends' delay below is five.
inline constexpr float SERVER_REFRESH_DELAY = 60.0F;
inline constexpr float FRIENDS_REFRESH_DELAY = 300.0F;
inline constexpr float ADS_FETCH = 2.0F;
inline constexpr float FB_TIMEOUT = 5.0F;

// Stages of the board's objects.
inline constexpr int MAX_BLOCK_STAGE = 2;
inline constexpr int MAX_BIN_STAGE = 1;
inline constexpr int MAX_TIRE_STAGE = 2;
inline constexpr int MAX_BATTERY_STAGE = 2;
inline constexpr int MAX_BALLOON_STAGE = 3;
inline constexpr int MAX_WRECK_STAGE = 4;
inline constexpr int MAX_FOUNTAIN_STAGE = 3;

// Levels and counts.
inline constexpr int TUTORIAL_ARROW_VISIBILITY_INDEX = 2;
inline constexpr int SECOND_TUTORIAL_ID = 158;
inline constexpr int MAX_BOARDS_COUNT = 1000;
inline constexpr int SPIN_UNLOCK_LEVEL = 13;
inline constexpr int FIRST_BOOST_UNLOCK_LEVEL = 8;
inline constexpr int ESTIMATE_MOVES_MAX_LEVEL = 30;
inline constexpr int RATING_LOST_LEVEL = 100;
inline constexpr int MaxFreeMovesLevel = 1;
// Negative, so it cannot coincide with an id counted up from zero.
inline constexpr int HELICOPTER_ID = -1;

// Live ops.
inline constexpr int REWARD_RUSH_LEVELS_COUNT = 5;
inline constexpr int REWARD_RUSH_EXTENDED_STAGES_COUNT = 3;
// The sum of the stages in REWARD_RUSH_EXTENDED_STAGE_LEVELS_COUNT: 3 + 5 + 7 = 15.
inline constexpr int REWARD_RUSH_EXTENDED_LEVELS_COUNT = 15;
inline constexpr int TROPICAL_ADVENTURE_STAGES_COUNT = 3;
inline constexpr int TROPICAL_ADVENTURE_STAGE_LEVELS_COUNT = 3;
// Stages times levels per stage: 3 * 3 = 9.
inline constexpr int TROPICAL_ADVENTURE_LEVELS_COUNT = 9;
// Equals the levels of one full stage, and the second reward's 6 those of two.
inline constexpr int TROPICAL_ADVENTURE_REWARD_FIRST = 3;
inline constexpr int TROPICAL_ADVENTURE_REWARD_SECOND = 6;
// Needs one entry for each of the REWARD_RUSH_EXTENDED_STAGES_COUNT stages, as does the array
// below.
inline constexpr std::array REWARD_RUSH_EXTENDED_STAGE_LEVELS_COUNT = {3, 5, 7};
// Worked out by hand from the array above: 3, then 3 + 5 = 8, then 8 + 7 = 15. The last entry
// equals REWARD_RUSH_EXTENDED_LEVELS_COUNT.
inline constexpr std::array REWARD_RUSH_EXTENDED_STAGE_LEVELS = {3, 8, 15};  ///< the running totals

// In milliseconds.
inline constexpr std::int64_t LIVEOP_EXPIRE_OFFSET = 500;
// Minus one hour: 3600 seconds of 1000 milliseconds. The sign matters to whoever adds it to a
// time.
inline constexpr std::int64_t SERVER_DIFF_TIME = -3600000;

// Jackpots and the server.
inline constexpr int SERVER_MAINTENANCE_ERROR_CODE = 500;
// The small jackpot has the larger factor, 3 against the medium one's 2.
inline constexpr int SmallJackpotMultiplicator = 3;
inline constexpr int MediumJackpotMultiplicator = 2;

}  // namespace CarConfig

}  // namespace Vantor
