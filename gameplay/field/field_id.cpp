#include "gameplay/field/field_id.h"

#include <array>

namespace Jastrel::Gameplay {

// Both tables go in the order of `FieldColor`.

FieldId FieldIdUtils::AsJoker(FieldColor color) {
    using enum FieldId;
    constexpr std::array kJokers = {JokerRandom, JokerBlue, JokerOrange, JokerGreen,
                                    JokerViolet, JokerRed,  JokerYellow};
    return kJokers.at(static_cast<size_t>(color));
}

FieldId FieldIdUtils::AsTowTruck(FieldColor color) {
    using enum FieldId;
    constexpr std::array kTowTrucks = {TowTruckRandom, TowTruckBlue, TowTruckOrange, TowTruckGreen,
                                       TowTruckViolet, TowTruckRed,  TowTruckYellow};
    return kTowTrucks.at(static_cast<size_t>(color));
}

}  // namespace Jastrel::Gameplay
