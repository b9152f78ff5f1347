#pragma once

#include <cmath>
#include <memory>
#include <string_view>

#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/field/hit.h"
#include "gameplay/level/enums.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

class FieldModel;
class IGameplaySoundEvents;
struct Car;

enum class MoveKind {
    Drive,   ///< to a cell of the board
    Escape,  ///< to the first cell beyond the outline
    Park,    ///< a taxi's last drive, into its bay
    Police,
    Roll,
    Rail,  ///< one cell, by a locomotive or a wagon; the last steps go beyond the outline
    Road,  ///< one straight stretch, by a rally or race car
};

struct FieldMove {
    MoveKind kind = MoveKind::Drive;
    Point source;
    Point destination;
    float seconds = 0;
};

/// What is hit.
enum class HitKind {
    Car,
    Cone,
    BatteryCar,
    Bin,
    Tire,
    Balloon,
    Wreck,
    Antenna,
    TrafficLight,
    Barrier,
    Silo,
    Fountain,
    Smog
};

/// Everything that a game wants seen and heard. The rules keep the time and the views only follow: a call says what
/// begins now and how many seconds the rules give it, and nothing is ever reported back. So a game takes the same
/// course with any presentation, also with this class as it stands, which shows nothing.
///
/// Changes that take the rules no time (a turn, a status, a switched pole, a field's end) are events of the
/// `FieldModel`; score, moves and goals are events of the board's controllers. A presentation must not change the
/// board, raise its lock or use its delay service.
class GamePresentation {
public:
    virtual ~GamePresentation() = default;

    /// Asked once, while the rules are wired.
    virtual std::unique_ptr<IGameplaySoundEvents> CreateSoundEvents();

    /// A field appears during play: a sent car, a wagon, a cloud. The level's own fields are not announced.
    virtual void ShowField(FieldModel& /*field*/) {}
    /// The field has its new position already. Its next move may begin just before this one is over.
    virtual void ShowMove(FieldModel& /*field*/, const FieldMove& /*move*/) {}
    /// An escaping field is on the outline, and has just scored.
    virtual void ShowOutlineCrossed(FieldModel& /*field*/) {}
    /// Hits may overlap. A field that does not survive is destroyed when `seconds` are over.
    virtual void ShowHit(FieldModel& /*field*/, HitKind /*kind*/, HitContext /*hit*/, float /*seconds*/) {}
    /// A roller flattens a car, a cloud or a stack of cones.
    virtual void ShowCrush(FieldModel& /*field*/, HitKind /*kind*/, float /*seconds*/) {}
    /// A joker or a tow truck has taken its colour. The truck's cars are hit when `seconds` are over.
    virtual void ShowColorChange(FieldModel& /*field*/, float /*seconds*/) {}

    virtual void ShowArrowPressed(Point /*cell*/) {}
    /// Also called when none was pressed.
    virtual void ShowArrowReleased() {}
    /// A tap was accepted: the car flies to the arrow, where `ShowField` takes over.
    virtual void ShowCarSent(const Car& /*car*/, Point /*arrow*/, float /*seconds*/) {}
    /// The sent car has set off from the arrow, or found that it cannot move. Not called for a police car.
    virtual void ShowCarEntered(FieldModel& /*field*/, Point /*arrow*/) {}
    /// The car that the next tap sends: before the intro, after each move, and when a booster takes its place.
    virtual void ShowNextCar(const Car& /*car*/) {}
    /// The player selects, swaps or cancels a booster; NONE stands for no selection.
    virtual void ShowBoostSelection(BoostType /*from*/, BoostType /*to*/) {}
    /// The cell may lie outside the board.
    virtual void ShowClownSplash(Point /*cell*/, float /*seconds*/) {}

    /// Snow has gone from the cell, or grass has grown on it. The goal item's flight follows.
    virtual void ShowGroundChange(Point /*cell*/, int /*targetId*/) {}
    /// The goal counts when `seconds` are over.
    virtual void ShowGoalFlight(Point /*cell*/, int /*targetId*/, float /*seconds*/) {}
    /// `cell` is the first of the pad or runway. The fields that the aircraft leaves there are not announced.
    virtual void ShowLanding(TargetType /*aircraft*/, Point /*cell*/, float /*seconds*/) {}
    /// A locomotive has reached the end of its rail, and bounces with its wagons before it leaves.
    virtual void ShowRailExit(FieldModel& /*locomotive*/, float /*seconds*/) {}

    /// Points float up from a cell after `delay` seconds; `color` is one of `GamePlayCarColorTypes`. Not called for the
    /// points of what `ShowOutlineCrossed`, `ShowHit`, `ShowGroundChange` and `ShowLanding` show, goal objects apart.
    virtual void ShowPoints(int /*points*/, std::string_view /*color*/, Point /*cell*/, float /*delay*/) {}
};

}  // namespace Jastrel::Gameplay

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
inline constexpr float kPoliceEntry = GameplayCarConfig::kPoliceCarEntryDuration;
inline constexpr float kPolicePerCell = GameplayCarConfig::kPoliceFieldDestructionDelay;
inline constexpr float kPoliceDeparture = GameplayCarConfig::kPoliceCarDepartureDuration;

inline float PoliceToOutline(int cells) {
    return kPoliceEntry + kPolicePerCell * static_cast<float>(cells);
}

inline float Police(int cells) {
    return PoliceToOutline(cells) + kPoliceDeparture;
}

inline constexpr float kRailStep = GameplayCarConfig::kRailVehicleMoveDuration;
inline constexpr float kRailBounce = 0.3F;
inline constexpr float kRoadStretch = GameplayCarConfig::kRoadVehicleMoveDuration;
inline constexpr float kRollerStep = 0.45F;

inline constexpr float kCarHit = 0.27F;
inline constexpr float kConeHit = 0.3F;
inline constexpr float kSmogHit = 0.35F;
inline constexpr float kPoleHit = 0.4F;
inline constexpr float kBarrierOpening = 0.5F;
inline constexpr float kObstacleHit = 0.45F;
inline constexpr float kGoalObjectHit = 0.35F;
inline constexpr float kWreckRepair = GameplayCarConfig::kWreckFinishDuration;
inline constexpr float kBalloonRelease = GameplayCarConfig::kBalloonFinishDuration;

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
