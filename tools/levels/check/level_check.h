#pragma once

#include "tools/levels/check/problems.h"
#include "tools/levels/level_library.h"

namespace Levels {

/// What a designer decides: the header, the cells, the goals, and the mechanics for this place in the game.
Problems CheckDesign(const LevelLibrary& library, const Slot& slot, const LevelRecord& record);

/// The design, then the seeds and the stars, then a replay of every solution.
Problems CheckLevel(const LevelLibrary& library, const Slot& slot, const LevelRecord& record);

/// Throws unless the board starts at rest with this seed, and its tutorial can be played through.
void RequireFitSeed(const LevelLibrary& library, const Board& level, const std::string& seed);

/// The points that no win can avoid: those of the goals themselves.
int LeastWinningScore(const LevelLibrary& library, const Board& level);

}  // namespace Levels
