#pragma once

#include <string>

namespace Jastrel::Gameplay {

/// The text of a valid level that mixes any of the game's goals and obstacles. The same seed gives the same level.
std::string RandomLevelText(int seed);

}  // namespace Jastrel::Gameplay
