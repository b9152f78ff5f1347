#pragma once

#include <cmath>

#include "gameplay/field/gameplay_car_config.h"

/// How long the rules wait for each thing that is shown, in seconds. The order in which animations end decides games
/// (who reaches a stop first, whether a goal counts before a cloud spreads), so this table is a part of the rules:
/// after changing it, replay the levels' solutions. An effect that nothing waits for, such as a car rocking after it
/// has braked, may well run on for longer.
namespace Jastrel::Gameplay::Durations {

/// From the tap until the car stands on its arrow.
inline constexpr float kCarFlyIn = 0.3F;

/// A car speeds up and brakes, so a long drive takes little more than a short one.
inline float Drive(int cells) {
    return 0.12F + 0.1F * std::sqrt(static_cast<float>(cells));
}

/// A car that leaves the board speeds up all the way.
inline float Escape(int cells) {
    return 0.18F + 0.11F * std::sqrt(static_cast<float>(cells));
}

/// When such a car is on the outline, half a cell before its end.
inline float EscapeToOutline(int cells) {
    return Escape(cells) * std::sqrt(1 - 0.5F / static_cast<float>(cells));
}

/// A police car revs on its arrow, clears its line at an even speed, and fades beyond the outline.
inline constexpr float kPoliceEntry = GameplayCarConfig::POLICE_CAR_ENTRY_DURATION;
inline constexpr float kPolicePerCell = GameplayCarConfig::POLICE_FIELD_DESTRUCTION_DELAY;
inline constexpr float kPoliceDeparture = GameplayCarConfig::POLICE_CAR_DEPARTURE_DURATION;

inline float PoliceToOutline(int cells) {
    return kPoliceEntry + kPolicePerCell * static_cast<float>(cells);
}

inline float Police(int cells) {
    return PoliceToOutline(cells) + kPoliceDeparture;
}

inline constexpr float kRailStep = GameplayCarConfig::RAIL_VEHICLE_MOVE_DURATION;
inline constexpr float kRailBounce = 0.3F;
inline constexpr float kRoadStretch = GameplayCarConfig::ROAD_VEHICLE_MOVE_DURATION;
inline constexpr float kRollerStep = 0.45F;

inline constexpr float kCarHit = 0.27F;
inline constexpr float kConeHit = 0.3F;
inline constexpr float kSmogHit = 0.35F;
inline constexpr float kPoleHit = 0.4F;
inline constexpr float kBarrierOpening = 0.5F;
inline constexpr float kObstacleHit = 0.45F;
inline constexpr float kGoalObjectHit = 0.35F;
inline constexpr float kWreckRepair = GameplayCarConfig::WRECK_FINISH_DURATION;
inline constexpr float kBalloonRelease = GameplayCarConfig::BALLOON_FINISH_DURATION;

inline constexpr float kCarCrush = 0.55F;
inline constexpr float kConeCrush = 0.45F;

inline constexpr float kTarSplash = 0.4F;
inline constexpr float kJokerSplash = 0.4F;
inline constexpr float kTowTruckCall = 0.9F;
inline constexpr float kClownSplash = 0.45F;

inline constexpr float kSnowMelt = 0.2F;
inline constexpr float kGoalFlight = 0.6F;
inline constexpr float kChopperLanding = 1.3F;
inline constexpr float kPlaneLanding = 1.4F;

}  // namespace Jastrel::Gameplay::Durations
