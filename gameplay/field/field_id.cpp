/*
 * Turns a colour into a coloured kind and back through tables in which a kind's position is the
 * number of its colour. That order differs from the one in `FieldId`, where green comes before
 * orange, so neither list can be copied from the other. A colour outside the seven entries makes
 * `at` throw `std::out_of_range`.
 */
#include "gameplay/field/field_id.h"

#include <array>

#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

using enum FieldId;

// Each family goes in the order of `FieldColor`.
using Family = std::array<FieldId, 7>;
constexpr Family kCars = {CarRandom, CarBlue, CarOrange, CarGreen, CarViolet, CarRed, CarYellow};
constexpr Family kJokers = {JokerRandom, JokerBlue, JokerOrange, JokerGreen, JokerViolet, JokerRed, JokerYellow};
constexpr Family kTowTrucks = {TowTruckRandom, TowTruckBlue, TowTruckOrange, TowTruckGreen,
                               TowTruckViolet, TowTruckRed,  TowTruckYellow};
constexpr Family kCones = {RoadConeGray,   RoadConeBlue, RoadConeOrange, RoadConeGreen,
                           RoadConeViolet, RoadConeRed,  RoadConeYellow};
constexpr Family kObstacles = {FieldId::Blocker, BlueObstacle, OrangeObstacle, GreenObstacle,
                               VioletObstacle,   RedObstacle,  YellowObstacle};

}  // namespace

FieldId FieldIdUtils::AsJoker(FieldColor color) {
    return kJokers.at(static_cast<size_t>(color));
}

FieldId FieldIdUtils::AsTowTruck(FieldColor color) {
    return kTowTrucks.at(static_cast<size_t>(color));
}

FieldId FieldIdUtils::AsRoadCone(FieldColor color) {
    return kCones.at(static_cast<size_t>(color));
}

// Searches the families in turn and takes the index as the colour: `RoadConeViolet` is found at
// index 4 of `kCones`, so the result is the colour numbered 4.
FieldColor FieldIdUtils::GetColor(FieldId kind) {
    for (const Family& family : {kCars, kJokers, kTowTrucks, kCones, kObstacles}) {
        if (const int index = Shared::List::IndexOf(family, kind); index >= 0) {
            return static_cast<FieldColor>(index);
        }
    }
    return FieldColor::None;
}

}  // namespace Jastrel::Gameplay
