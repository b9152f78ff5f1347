#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/car.h"

namespace Jastrel::Gameplay {

/// The templates of the board's objects. A field's kind flags come from these paths.
namespace GameplayPrefabUtils {

inline constexpr char WRECK[] = "wreck/Wreck.prefab";
inline constexpr char TIRE[] = "tire/Tire.prefab";
inline constexpr char BALLOON[] = "balloon/Balloon.prefab";
inline constexpr char JOKER[] = "jokerRainbow/jokerRainbow.prefab";
inline constexpr char POLICE_CAR[] = "policeCar/policeCar.prefab";
inline constexpr char CLOWN[] = "clown/clown.prefab";
inline constexpr char TOWTRUCK[] = "Sprayer/Sprayer.prefab";
inline constexpr char TRAIN_WAGON[] = "trainWagon/TrainWagon.prefab";
inline constexpr char TRAM_WAGON[] = "tramWagon/TramWagon.prefab";
inline constexpr char BIG_PLANE[] = "AirPlane/Airplane/Big/AirPlaneBig.prefab";
inline constexpr char SMALL_PLANE[] = "AirPlane/Airplane/Small/AirPlane.prefab";
inline constexpr char HELI[] = "helicopter/helicopter.prefab";
inline constexpr char SMOG[] = "smog/Smog.prefab";
inline constexpr char SILO[] = "Silo/Silo.prefab";
inline constexpr char FOUNTAIN_HORIZONTAL[] = "Fountain/Horizontal/FountainHorizontal.prefab";
inline constexpr char FOUNTAIN_VERTICAL[] = "Fountain/Vertical/Fountain.prefab";
inline constexpr char ROLLER[] = "RoadRoller/RoadRoller.prefab";
inline constexpr char RUNNER[] = "GarbageTruck/GarbageTruck.prefab";
inline constexpr char PLOW[] = "SnowPlow/SnowPlow.prefab";
inline constexpr char GAME_BARRIER[] = "Barrier/Barrier";  // how every barrier's path begins
inline constexpr char FLOWER_POT[] = "FlowerBlocker/FlowerBlocker3.prefab";
inline constexpr char LAWN[] = "lawnBlocker/lawnBlocker.prefab";
inline constexpr char STAKE_BASE[] = "cone/Black/Cone.prefab";
inline constexpr char STAKE_BLUE[] = "cone/Blue/ConeBlue.prefab";
inline constexpr char STAKE_GREEN[] = "cone/Green/ConeGreen.prefab";
inline constexpr char STAKE_ORANGE[] = "cone/Orange/ConeOrange.prefab";
inline constexpr char STAKE_RED[] = "cone/Red/ConeRed.prefab";
inline constexpr char STAKE_VIOLET[] = "cone/Violet/ConeViolet.prefab";
inline constexpr char STAKE_YELLOW[] = "cone/Yellow/ConeYellow.prefab";
inline constexpr char POLE[] = "Antenna/Antenna.prefab";
inline constexpr char CHANGEABLE_POLE[] = "sygnaling/sygnaling.prefab";

/// The six plain cars, by car id from 1. Car ids and `FieldColor` are different numberings: never cast between them.
const std::vector<Gameplay::Car>& GetCars();
/// Null when there is no such car.
const Gameplay::Car* Car(int carId);
const Gameplay::Car* Car(FieldColor color);

int CarColorToCarId(FieldColor color);
std::string_view GetCarAsset(FieldColor color);

}  // namespace GameplayPrefabUtils

/// The colours of floating score numbers.
namespace GamePlayCarColorTypes {

inline constexpr char TARGET[] = "Target";
inline constexpr char STAKE[] = "Stake";
inline constexpr char SMOG[] = "Smog";

/// Both answer "Orange" when there is no colour.
std::string AsText(FieldColor color);
std::string_view GetColorFromAsset(std::string_view asset);

}  // namespace GamePlayCarColorTypes

}  // namespace Jastrel::Gameplay
