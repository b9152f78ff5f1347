#pragma once

#include <vector>

#include "gameplay/setup/headless_player.h"
#include "tests/journeys/support/playing_game.h"
#include "tools/levels/level_library.h"

namespace Vantor {

/// The taps that win a level as its intro left the board, and what they score.
struct Plan {
    std::vector<Point> taps;
    int score = 0;          ///< after the rush hour
    int moves = 0;          ///< left when the intro is over
    bool ownMoves = false;  ///< found on copies of the board, as the stored taps no longer win it
};

/// The stored taps while they still win the board that the intro changed, and else the first win that a plausible
/// player finds on copies of it played without a screen. The stored taps must first score as stored on a copy without
/// the intro, which shows that the copy plays as the game does. Throws when either fails.
Plan PlanWin(const Levels::LevelLibrary& library, const Board& level, GameSettings settings,
             const HeadlessPlayer::Intro& intro, const StoredSolution& stored);

}  // namespace Vantor
