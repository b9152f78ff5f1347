#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "tools/levels/level_library.h"

namespace Levels {

/// A game to play through, as the command line gives it.
struct Replay {
    std::string seed;               ///< "board,car"; empty for the header's first
    std::optional<int> garageSeed;  ///< also opens the garage on a level that comes before it
    std::string taps;               ///< "x,y x,y"; a tutorial's own come first, listed or not
    bool playOn = false;            ///< the plausible player finishes the game
};

/// One line of JSON for the start and one for each tap. A tap that the board refuses repeats the line.
void Run(const LevelLibrary& library, const Board& level, const Replay& replay, std::ostream& out);

/// Draws the level as it is stored; with a seed or taps, the game's board at the start and after each tap.
void Show(const LevelLibrary& library, const Board& level, const Replay& replay, std::ostream& out);

}  // namespace Levels
