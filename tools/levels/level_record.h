#pragma once

#include <string>
#include <vector>

#include "gameplay/level/board.h"

namespace Levels {

using namespace Jastrel::Gameplay;

/// A win by a player who meets the level for the first time. On a tutorial's board it begins with the script's taps.
struct Solution {
    std::string seed;
    int garageSeed = 0;
    int score = 0;  ///< after the rush hour
    std::string taps;

    static void Members(auto& member) {
        member("seed", &Solution::seed);
        member("garageSeed", &Solution::garageSeed);
        member("score", &Solution::score);
        member("taps", &Solution::taps);
    }
};

/// Everything in a level's file. The game reads only the board.
struct LevelRecord {
    Board board;
    int intendedRate = 0;  ///< how often the plausible player should win, in percent
    std::vector<Solution> solutions;

    /// Errors begin with `name`.
    static LevelRecord Parse(std::string_view json, const std::string& name);
    /// JSON with a line for each cell and each solution, so that a change shows in a diff.
    std::string ToString() const;
};

/// The regular seeds, then the easy ones.
std::vector<std::string> SeedsOf(const Board& level);

/// Throws for a text that is not of the form "x,y x,y".
std::vector<Point> ParseTaps(std::string_view text);
std::string TapsToText(const std::vector<Point>& taps);

}  // namespace Levels
