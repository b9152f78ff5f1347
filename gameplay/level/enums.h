#pragma once

#include "gameplay/level/primitives.h"
#include "shared/enum_names.h"

// Levels and saves store these by number or by name: neither may change.
namespace Jastrel::Gameplay {

CARPOOL_ENUM(Direction, NONE, LEFT, DOWN, RIGHT, UP);

CARPOOL_ENUM(FieldType, Empty, Car, Blocker, Target, Arrow, Special, Police, Roller, Runner, Plow, Parking,
             Collectable);

/// Car ids run in another order (green is 2, orange 3): never cast one into the other.
CARPOOL_ENUM(FieldColor, None, Blue, Orange, Green, Violet, Red, Yellow);

CARPOOL_ENUM(CarStateTypes, NONE, RANDOM_COLOR, RANDOM_DIRECTION, SLEEP, BLOCKED, TARRED, POLICE_LIGHT, TARPAULIN,
             FLAME, HAT);

/// What a cell does to a car that drives onto it.
enum class StopState { None, SleepAttacher, BlockadeAttacher, TarAttacher };

CARPOOL_ENUM(Blockers, LawnBlocker, SmogBlocker, OldHouseBlocker, FountainHorizontal, FountainVertical, Silo);

/// `TowTruck` is the goal car with a flat battery, not the booster.
CARPOOL_ENUM(TargetType, Unsupported, Ambulance, Train, Tram, Snow, Chopper, Grass, Wreck, Balloon, Tire, Bin, Empty,
             Blue, Green, Orange, Red, Violet, Yellow, SmallPlane, BigPlane, Taxi, TowTruck, Rally, Race);

CARPOOL_ENUM(ScoreType, CAR, BLOCKER, WAKES, AMBULANCE, TRAIN, TRAM, SNOW, CHOPPER, SMOG, GRASS, BIN, TIRE, BALLOON,
             WRECK, RUN_CAR, STAKE, RUSH_HOUR, TARPAULIN, COLOR_TARGET, SMALL_PLANE, BIG_PLANE, TAXI, TOW_TRUCK, RALLY,
             RACE);

/// Three boosters have a second name, which is the one that saves and analytics spell out.
enum class BoostType { NONE, JOKER, CLOWN, TOWTRUCK, POLICE };
// The content and the saves call three of them by older names, which come first and so are also the ones written.
[[maybe_unused]] inline const EnumTable<BoostType>& EnumNamesOf(BoostType) {
    using enum BoostType;
    static const EnumTable<BoostType> table({NONE, JOKER, CLOWN, TOWTRUCK, POLICE, JOKER, CLOWN, TOWTRUCK},
                                            "NONE, REWIND, CLEAN, SPRAYER, POLICE, JOKER, CLOWN, TOWTRUCK");
    return table;
}

/// Where a booster car came from; `Default` is the joker that a run of four earns.
CARPOOL_ENUM(BoostSource, Default, Garage, Inventory, Ad, Tutorial, ContinuesPack, WinStreak);

}  // namespace Jastrel::Gameplay
