#pragma once

#include "gameplay/primitives.h"
#include "shared/enum_names.h"

// Levels and saves store these by number or by name: neither may change.
namespace Jastrel::Gameplay {

enum class Direction { NONE, LEFT, DOWN, RIGHT, UP };
CARPOOL_ENUM_NAMES(Direction, NONE, LEFT, DOWN, RIGHT, UP);

enum class FieldType {
    Empty,
    Car,
    Blocker,
    Target,
    Arrow,
    Special,
    Police,
    Roller,
    Runner,
    Plow,
    Parking,
    Collectable
};
CARPOOL_ENUM_NAMES(FieldType, Empty, Car, Blocker, Target, Arrow, Special, Police, Roller, Runner, Plow, Parking,
                   Collectable);

/// Car ids run in another order (green is 2, orange 3): never cast one into the other.
enum class FieldColor { None, Blue, Orange, Green, Violet, Red, Yellow };
CARPOOL_ENUM_NAMES(FieldColor, None, Blue, Orange, Green, Violet, Red, Yellow);

enum class CarStateTypes {
    NONE,
    RANDOM_COLOR,
    RANDOM_DIRECTION,
    SLEEP,
    BLOCKED,
    TARRED,
    POLICE_LIGHT,
    TARPAULIN,
    FLAME,
    HAT
};
CARPOOL_ENUM_NAMES(CarStateTypes, NONE, RANDOM_COLOR, RANDOM_DIRECTION, SLEEP, BLOCKED, TARRED, POLICE_LIGHT, TARPAULIN,
                   FLAME, HAT);

/// What a cell does to a car that drives onto it.
enum class StopState { None, SleepAttacher, BlockadeAttacher, TarAttacher };

enum class Blockers { LawnBlocker, SmogBlocker, OldHouseBlocker, FountainHorizontal, FountainVertical, Silo };
CARPOOL_ENUM_NAMES(Blockers, LawnBlocker, SmogBlocker, OldHouseBlocker, FountainHorizontal, FountainVertical, Silo);

/// `TowTruck` is the goal car with a flat battery, not the booster.
enum class TargetType {
    Unsupported,
    Ambulance,
    Train,
    Tram,
    Snow,
    Chopper,
    Grass,
    Wreck,
    Balloon,
    Tire,
    Bin,
    Empty,
    Blue,
    Green,
    Orange,
    Red,
    Violet,
    Yellow,
    SmallPlane,
    BigPlane,
    Taxi,
    TowTruck,
    Rally,
    Race
};
CARPOOL_ENUM_NAMES(TargetType, Unsupported, Ambulance, Train, Tram, Snow, Chopper, Grass, Wreck, Balloon, Tire, Bin,
                   Empty, Blue, Green, Orange, Red, Violet, Yellow, SmallPlane, BigPlane, Taxi, TowTruck, Rally, Race);

enum class ScoreType {
    CAR,
    BLOCKER,
    WAKES,
    AMBULANCE,
    TRAIN,
    TRAM,
    SNOW,
    CHOPPER,
    SMOG,
    GRASS,
    BIN,
    TIRE,
    BALLOON,
    WRECK,
    RUN_CAR,
    STAKE,
    RUSH_HOUR,
    TARPAULIN,
    COLOR_TARGET,
    SMALL_PLANE,
    BIG_PLANE,
    TAXI,
    TOW_TRUCK,
    RALLY,
    RACE
};
CARPOOL_ENUM_NAMES(ScoreType, CAR, BLOCKER, WAKES, AMBULANCE, TRAIN, TRAM, SNOW, CHOPPER, SMOG, GRASS, BIN, TIRE,
                   BALLOON, WRECK, RUN_CAR, STAKE, RUSH_HOUR, TARPAULIN, COLOR_TARGET, SMALL_PLANE, BIG_PLANE, TAXI,
                   TOW_TRUCK, RALLY, RACE);

/// Three boosters have a second name, which is the one that saves and analytics spell out.
enum class BoostType { NONE, JOKER, CLOWN, TOWTRUCK, POLICE, REWIND = JOKER, CLEAN = CLOWN, SPRAYER = TOWTRUCK };
CARPOOL_ENUM_NAMES(BoostType, NONE, REWIND, CLEAN, SPRAYER, POLICE, JOKER, CLOWN, TOWTRUCK);

/// Where a booster car came from; `Default` is the joker that a run of four earns.
enum class BoostSource { Default, Garage, Inventory, Ad, Tutorial, ContinuesPack, WinStreak };
CARPOOL_ENUM_NAMES(BoostSource, Default, Garage, Inventory, Ad, Tutorial, ContinuesPack, WinStreak);

}  // namespace Jastrel::Gameplay
