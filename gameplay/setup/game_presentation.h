#pragma once

#include <memory>
#include <string_view>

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
