#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/gameplay/support/played_board.h"

namespace Jastrel::Gameplay {

/// A board before and after its first arrow is tapped. " / " stands for the end of a line. Red cars are sent.
struct Scenario {
    const char* what;
    const char* before;
    const char* after;
    /// How often each kind scores. Kinds that are not listed must not score; runs and escapes are not counted.
    std::vector<std::pair<ScoreType, int>> scored = {};
    int taps = 1;
};

/// With a booster, that is what the first tap sends.
void PlayScenarios(std::initializer_list<Scenario> scenarios, BoostType booster = BoostType::NONE,
                   const PlayedBoard::Adjust& adjust = {});

/// For what moves by itself: the tap happens on a lane of its own above the board, which `after` leaves out too.
void PlayBesideALane(std::initializer_list<Scenario> scenarios);

}  // namespace Jastrel::Gameplay
