/*
 * Plays small drawn boards and compares what is left of their obstacles after a tap. Obstacles
 * that react to a match go through PlayScenarios; smog, which also grows without one, has some
 * cases on a separate lane through PlayBesideALane. A case without a score list still checks the
 * score, because a kind that scores unlisted fails it.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/played/scenario.h"

namespace Jastrel::Gameplay {
namespace {

using enum ScoreType;

// Growth belongs to the end of a move and is skipped when that move cleared a cloud. In the
// two-tap case the first match clears the cloud beside it and nothing grows; the second car just
// parks, so the left cloud spreads one cell to the right.
TEST(PlayedSmog, GrowsByOneCloudAfterEachTapThatClearsNone) {
    PlayBesideALane({
        {"one a tap", "# # # # / smog . . .", "# # # # / smog smog smog .", {}, 2},
        {"not when boxed in", "# # # / # smog #", "# # # / # smog #"},
    });
    PlayScenarios({
        {"a match clears it",
         "> . R R # / # # smog smog # / smog . # # #",
         "> . . . # / # # . . # / smog . # # #",
         {{SMOG, 2}}},
        {"and the next tap spreads it again",
         "> . R R smog # / # # # # # # / smog . . # # R",
         "> . . . R> # / # # # # # # / smog smog . # # R",
         {{SMOG, 1}},
         2},
        {"a move that finishes twice spreads once",
         "> blockstop R+block R+block # / # # # # # / smog . . . .",
         "> blockstop . . # / # # # # # / smog smog . . .",
         {{BLOCKER, 3}}},
        {"and not at all if it cleared a cloud",
         "> blockstop R+block R+block smog / # # # # # / smog . . . .",
         "> blockstop . . . / # # # # # / smog . . . .",
         {{BLOCKER, 3}, {SMOG, 1}}},
    });
}

// A letter after the count is the stack's colour, and a stack without one yields to a match of
// another colour too. Beside a red run, cone3 and cone2R lose one each while coneB stays, hence
// STAKE 2. In the single-row cases the first tap completes a run and each later run needs three
// sent cars, so the second match comes at tap 4 and the third at tap 7.
TEST(PlayedCones, LoseOneToEachMatchOfTheirColour) {
    PlayScenarios({
        {"a plain stack to any",
         "> . R R # / cone cone3 cone2R coneB #",
         "> . . . # / cone cone2 coneR coneB #",
         {{STAKE, 2}}},
        {"two matches leave one of three", "> . R R cone3R R", "> . . . coneR R", {{STAKE, 2}}, 4},
        {"the third frees the cell", "> . R R cone3R R", "> . . . . R", {{STAKE, 3}}, 7},
    });
}

// An antenna is solved at 0 and stays there when matched again, while a light is solved at 1 and
// can be switched back by a second match. Solved poles keep blocking until the last of their kind
// is solved; then B> drives through the freed cells.
TEST(PlayedPoles, LeaveTogetherOnceAllAreSolved) {
    PlayScenarios({
        {"antennas only go off", "> . R R antenna1 / antenna1 antenna0 # # #",
         "> . . . antenna0 / antenna1 antenna0 # # #"},
        {"the last one takes them all", "> . R R antenna1 / B> antenna0 . . #", "> . . . . / . . . B> #"},
        {"lights toggle", "> . R R light0 / # light1 # # #", "> . . . light1 / # light0 # # #"},
        {"all lights on", "> . R R light0 / light1 # # # #", "> . . . . / . # # # #"},
        {"each kind by itself", "> . R R antenna1 / light0 # # # #", "> . . . . / light0 # # # #"},
    });
}

// The run must touch the bar> cell: a run above the = cells changes nothing. In the last case G^
// drives up through the cleared arm cell and off the board, while B^ stays below the base.
TEST(PlayedBarriers, OpenToAMatchBesideTheirBase) {
    PlayScenarios({
        {"the arm goes and the base stays", "> . R R # / # bar> = = =", "> . . . # / # bar> . . ."},
        {"not beside the arm", "> . R R # / bar> = = = #", "> . . . # / bar> = = = #"},
        {"the next barrier in line stays shut",
         "> . R R # # # / # # # bar> = bar> =", "> . . . # # # / # # # bar> . bar> ="},
        {"cars pass where the arm was, but not the base", "> . R R # / # bar> = # # / # B^ G^ # #",
         "> . . . # / # bar> . # # / # B^ . # #"},
    });
}

// The cells an obstacle covers are drawn as dots before and reported as % after. Points go by run,
// not by touching cell: three red cars above all three fountain cells take 3 to 2, and a blue run
// below takes it to 1.
TEST(PlayedFountainsAndSilos, LoseOnePointToEachRunBesideAnyOfTheirCells) {
    PlayScenarios({
        {"three cars, one point", "> . R R # / # . fountain3 . #", "> . . . # / # % fountain2 % #"},
        {"two runs, two points", "> . R R # / # . fountain3 . # / # B B B #",
         "> . . . # / # % fountain1 % # / # . . . #"},
        {"the last point frees every cell", "> . R R # / B> . fountain1 . #", "> . . . # / . . . B> #"},
        {"upright", "> . R R . / # # # # fountain2v / # # # # .", "> . . . % / # # # # fountain1v / # # # # %"},
        {"two at once", "silo2 . # silo1 . / . . # . . / > . R R #", "silo1 % # . . / % % # . . / > . . . #"},
        {"not on a diagonal", "> . R R # # / # # # # silo1 . / # # # # . .",
         "> . . . # # / # # # # silo1 % / # # # # % %"},
    });
}

}  // namespace

}  // namespace Jastrel::Gameplay
