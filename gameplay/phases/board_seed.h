#pragma once

#include <string_view>
#include <vector>

#include "gameplay/level/enums.h"

/// A board seed is a text. Up to three characters it is a number, from which the random cars draw their colours and
/// directions. Anything longer is a layout that spells them out.
namespace Jastrel::Gameplay {

struct LayoutCar {
    int carId = 0;
    Direction direction = Direction::NONE;

    bool operator==(const LayoutCar&) const = default;
};

bool IsLayoutSeed(std::string_view seed);

/// Throws, naming the seed, when it is no number.
int ParseNumberSeed(std::string_view seed);

/// Reads a car id and then a direction, one digit each, for `carCount` cars. Characters other than digits, and digits
/// left over, are ignored. Throws, naming the seed, when digits are missing or name no car or direction.
std::vector<LayoutCar> ParseLayoutSeed(std::string_view seed, std::size_t carCount);

}  // namespace Jastrel::Gameplay
