#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/car.h"

namespace Jastrel::Gameplay {

/// The templates of the board's objects. A field's kind flags come from these paths.
namespace GameplayPrefabUtils {

inline constexpr char kWreck[] = "wreck/Wreck.prefab";
inline constexpr char kTire[] = "tire/Tire.prefab";
inline constexpr char kBalloon[] = "balloon/Balloon.prefab";
inline constexpr char kJoker[] = "jokerRainbow/jokerRainbow.prefab";
inline constexpr char kPoliceCar[] = "policeCar/policeCar.prefab";
inline constexpr char kClown[] = "clown/clown.prefab";
inline constexpr char kTowtruck[] = "Sprayer/Sprayer.prefab";
inline constexpr char kTrainWagon[] = "trainWagon/TrainWagon.prefab";
inline constexpr char kTramWagon[] = "tramWagon/TramWagon.prefab";
inline constexpr char kBigPlane[] = "AirPlane/Airplane/Big/AirPlaneBig.prefab";
inline constexpr char kSmallPlane[] = "AirPlane/Airplane/Small/AirPlane.prefab";
inline constexpr char kHeli[] = "helicopter/helicopter.prefab";
inline constexpr char kSmog[] = "smog/Smog.prefab";
inline constexpr char kSilo[] = "Silo/Silo.prefab";
inline constexpr char kFountainHorizontal[] = "Fountain/Horizontal/FountainHorizontal.prefab";
inline constexpr char kFountainVertical[] = "Fountain/Vertical/Fountain.prefab";
inline constexpr char kRoller[] = "RoadRoller/RoadRoller.prefab";
inline constexpr char kRunner[] = "GarbageTruck/GarbageTruck.prefab";
inline constexpr char kPlow[] = "SnowPlow/SnowPlow.prefab";
inline constexpr char kGameBarrier[] = "Barrier/Barrier";  // how every barrier's path begins
inline constexpr char kFlowerPot[] = "FlowerBlocker/FlowerBlocker3.prefab";
inline constexpr char kLawn[] = "lawnBlocker/lawnBlocker.prefab";
inline constexpr char kStakeBase[] = "cone/Black/Cone.prefab";
inline constexpr char kStakeBlue[] = "cone/Blue/ConeBlue.prefab";
inline constexpr char kStakeGreen[] = "cone/Green/ConeGreen.prefab";
inline constexpr char kStakeOrange[] = "cone/Orange/ConeOrange.prefab";
inline constexpr char kStakeRed[] = "cone/Red/ConeRed.prefab";
inline constexpr char kStakeViolet[] = "cone/Violet/ConeViolet.prefab";
inline constexpr char kStakeYellow[] = "cone/Yellow/ConeYellow.prefab";
inline constexpr char kPole[] = "Antenna/Antenna.prefab";
inline constexpr char kChangeablePole[] = "sygnaling/sygnaling.prefab";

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

inline constexpr char kTarget[] = "Target";
inline constexpr char kStake[] = "Stake";
inline constexpr char kSmog[] = "Smog";

/// Both answer "Orange" when there is no colour.
std::string AsText(FieldColor color);
std::string_view GetColorFromAsset(std::string_view asset);

}  // namespace GamePlayCarColorTypes

}  // namespace Jastrel::Gameplay
