/*
 * Names the kinds of board object and declares the conversions between a kind and its colour. The
 * order of `FieldId` carries meaning: the snapshot code tests kinds by inclusive runs from a first
 * to a last member, so a member that is moved or inserted can change how its neighbours are saved
 * and restored.
 */
#pragma once

#include "gameplay/level/enums.h"
#include "shared/enum_names.h"

namespace Jastrel::Gameplay {

/// The kinds of board object, as events and snapshots name them. The six cars have their car ids as values.
enum class FieldId {
    // Zero, one below the real cars; a field can have this kind, but it cannot be made again from
    // a snapshot.
    CarRandom,
    CarBlue,
    CarGreen,
    CarOrange,
    CarRed,
    CarViolet,
    CarYellow,
    Blocker,
    JokerRandom,
    Clown,
    Police,
    TowTruckRandom,
    CustomizableAmbulance,
    BatteryCar,
    Taxi,
    BigPlane,
    SmallPlane,
    Chopper,
    TrainLocomotive,
    TramLocomotive,
    Wagon,
    RaceCar,
    RallyCar,
    // From here to `VioletObstacle` a snapshot's hit points are the target's own counter, so a
    // member put into this run is treated likewise.
    Bin,
    Tire,
    Balloon,
    Wreck,
    RedObstacle,
    BlueObstacle,
    GreenObstacle,
    YellowObstacle,
    OrangeObstacle,
    VioletObstacle,
    RoadConeGray,
    RoadConeBlue,
    RoadConeGreen,
    RoadConeOrange,
    RoadConeRed,
    RoadConeViolet,
    RoadConeYellow,
    BarrierBase,
    Barrier,
    AntennaOn,
    AntennaOff,
    TrafficLightOn,
    TrafficLightOff,
    FountainHorizontal,
    FountainVertical,
    Silo,
    Roller,
    SnowPlow,
    GarbageTruck,
    Smog,
    // The coloured jokers and tow trucks lie outside the runs that can be rebuilt from a snapshot.
    JokerBlue,
    JokerGreen,
    JokerOrange,
    JokerRed,
    JokerViolet,
    JokerYellow,
    TowTruckBlue,
    TowTruckGreen,
    TowTruckOrange,
    TowTruckRed,
    TowTruckViolet,
    TowTruckYellow,
    InvisibleBlocker,
};
// Repeats the members of `FieldId` in the same order; a kind added above belongs here too.
CARPOOL_ENUM_NAMES(FieldId, CarRandom, CarBlue, CarGreen, CarOrange, CarRed, CarViolet, CarYellow, Blocker, JokerRandom,
                   Clown, Police, TowTruckRandom, CustomizableAmbulance, BatteryCar, Taxi, BigPlane, SmallPlane,
                   Chopper, TrainLocomotive, TramLocomotive, Wagon, RaceCar, RallyCar, Bin, Tire, Balloon, Wreck,
                   RedObstacle, BlueObstacle, GreenObstacle, YellowObstacle, OrangeObstacle, VioletObstacle,
                   RoadConeGray, RoadConeBlue, RoadConeGreen, RoadConeOrange, RoadConeRed, RoadConeViolet,
                   RoadConeYellow, BarrierBase, Barrier, AntennaOn, AntennaOff, TrafficLightOn, TrafficLightOff,
                   FountainHorizontal, FountainVertical, Silo, Roller, SnowPlow, GarbageTruck, Smog, JokerBlue,
                   JokerGreen, JokerOrange, JokerRed, JokerViolet, JokerYellow, TowTruckBlue, TowTruckGreen,
                   TowTruckOrange, TowTruckRed, TowTruckViolet, TowTruckYellow, InvisibleBlocker);

/// The goals that live on tiles.
enum class TileFeatureType { Snow, Grass };

namespace FieldIdUtils {

FieldId AsJoker(FieldColor color);
FieldId AsTowTruck(FieldColor color);
FieldId AsRoadCone(FieldColor color);
/// None for a kind that has no colour.
FieldColor GetColor(FieldId kind);

}  // namespace FieldIdUtils

}  // namespace Jastrel::Gameplay
