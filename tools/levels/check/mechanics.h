#pragma once

#include <set>
#include <span>
#include <string>

#include "tools/levels/level_library.h"

namespace Levels {

/// Something that a player has to learn, and the map level on which it is the one new thing.
struct Mechanic {
    std::string_view name;
    int level;
};

std::span<const Mechanic> Mechanics();

/// Forms of those mechanics that the set should show at least once.
std::span<const std::string_view> Variants();

/// The mechanics and variants that a level has.
std::set<std::string> FeaturesOf(const LevelLibrary& library, const Board& level);

}  // namespace Levels
