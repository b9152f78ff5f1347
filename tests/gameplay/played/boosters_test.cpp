/*
 * Plays boosters on boards sketched as text, with rows split by a slash, and compares what is left
 * with the expected board. Short cases go through PlayScenarios, which takes the board before and
 * after and the expected points. Tests that look at goals, moves or events build a PlayedBoard and
 * call Boost themselves. Both accept a function that changes the settings.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/played/scenario.h"

namespace Jastrel::Gameplay {
namespace {

using enum ScoreType;

PlayedBoard::Adjust ClearingGoals(bool on) {
    return [on](GameSettings& settings) { settings.boostGoalClear = on; };
}

TEST(PlayedBoosters, AJokerTakesTheColourThatHelpsMost) {
    // In the first case the car stops before two B and could also match the G column below it; the
    // pair ahead wins. A single neighbour decides only when no pair is in reach, as the second and
    // third cases show.
    PlayScenarios(
        {
            {"the pair ahead", "> . B B / # G # # / # G # #", "> . . . / # G # # / # G # #"},
            {"any pair before a neighbour", "> . B / # G # / # G #", "> . B / # . # / # . #"},
            {"the neighbour ahead", "> . B / # G #", "> B> B / # G #"},
            {"a tarpaulin's colour, not its car's", "> . B+tarpY", "> Y> B+tarpY"},
            {"a cone's", "> . coneV R", "> V> coneV R"},
            {"one that is on the board", "> . # G", "> G> # G"},
            {"none when it drives off", "> . . / B B #", "> . . / B B #"},
        },
        BoostType::JOKER);
}

TEST(PlayedBoosters, ATowTruckRemovesEveryCarOfItsColour) {
    // The layers go all at once here, unlike in a match: block2 counts 2 and the tar 1, which
    // makes the 3 for BLOCKER. A match that the truck completes still hits its neighbours, so
    // cone2 drops to cone.
    PlayScenarios(
        {
            {"and itself", "> . B G / B # R B", "> . . G / . # R ."},
            {"whatever their states",
             "> . B # / B+sleep B+block2 B+tar+tarp G",
             "> . . # / . . . G",
             {{WAKES, 1}, {BLOCKER, 3}, {TARPAULIN, 1}}},
            {"a run that it completes is a match",
             "> . B B cone2 / B G # # #",
             "> . . . cone / . G # # #",
             {{STAKE, 1}}},
            {"it drives across stops", "> tarstop sleepstop . B G", "> tarstop sleepstop . . G"},
        },
        BoostType::TOWTRUCK);
}

TEST(PlayedBoosters, AClownClearsTheCellsAroundItWithoutPoints) {
    // The cells cleared are the four that share a side with the clown's stop. In the first case it
    // stops at 1:1, so B, G and Y go while R and V on the diagonals stay.
    PlayScenarios(
        {
            {"cars", "R B V # / > . G O / R Y+sleep V #", "R . V # / > . . O / R . V #"},
            {"smog and cones", "# smog # # / > . cone3B # / # # # # / smog . # R",
             "# . # # / > . . # / # # # # / smog . # R"},
            {"poles are switched", "antenna1 antenna1 light0 / > . light0 / # antenna0 R",
             "antenna1 antenna0 light0 / > . light1 / # antenna0 R"},
            {"a roller is only freed", "> . roller>+sleep+tarp . R", "> . . roller> R"},
            {"a sleeping ambulance wakes", "> . ambulance>+sleep . R", "> . . ambulance> R"},
        },
        BoostType::CLOWN);
}

TEST(PlayedBoosters, APoliceCarClearsItsWholeLine) {
    // The car passes # without removing it and reaches what lies beyond. In the second case the
    // smog grows by one cell although three cars went.
    PlayScenarios(
        {
            {"through blockers", "> B # cone2 G+tarp snow / R # # # # #", "> . # . . . / R # # # # #", {{SNOW, 1}}},
            {"the smog spreads once", "> B G R / # # # # / smog . . .", "> . . . / # # # # / smog smog . ."},
            {"cars use the way it has freed", "> B G / # V^ R", "> . . / # . R"},
        },
        BoostType::POLICE);
}

TEST(PlayedBoosters, ClearGoalsAndObstaclesWhenTheContentSaysSo) {
    // A goal cell counts once whatever hits it had left, so bin2 gives BIN 1. In the last case the
    // clown touches the = of the upper barrier and the base of the lower, and only the lower one
    // opens.
    PlayScenarios(
        {
            {"each for its own goal",
             "# bin2 # / > . red3 / R wreck+snow #",
             "# . # / > . . / R . #",
             {{BIN, 1}, {WRECK, 1}, {COLOR_TARGET, 1}, {SNOW, 1}}},
            {"a battery is charged", "> . battery3> . R", "> . . battery0> R"},
            {"a core loses two points, also on a level with barriers", "R # . bar> = / > . fountain3v # # / # # . # #",
             "R # % bar> = / > . fountain1v # # / # # % # #"},
            {"which may be its last", "> . silo2 . / R # . .", "> . . . / R # . ."},
            {"a barrier opens by its base only", "bar> = # R / > . bar> =", "bar> = # R / > . bar> ."},
        },
        BoostType::CLOWN, ClearingGoals(true));
    PlayScenarios(
        {
            {"else only the snow goes",
             "R bin+snow # # / > . bar> = / # silo2 . # / # . . #",
             "R bin # # / > . bar> = / # silo2 % # / # % % #",
             {{SNOW, 1}}},
        },
        BoostType::CLOWN, ClearingGoals(false));
}

// Each cleared cell counts for the goal of its own kind, however many kinds of the sort a level asks for.
TEST(PlayedBoosters, AClearedGoalCountsForItsOwnKindBesideOthersOfItsSort) {
    PlayedBoard board("goals: bin 2, wreck 2, tire 1 \n # bin # # \n > . tire bin \n # wreck # # \n wreck # # #",
                      ClearingGoals(true));
    // The clown stops at 1:1 and reaches the bin above, the tire to the right and the wreck below.
    // The other bin and wreck lie out of reach, so those goals stay at 1 of 2.
    board.Boost(BoostType::CLOWN, board.Controller().ArrowModule().Arrows().front());
    EXPECT_EQ(board.Goal(TargetType::Bin), (ProgressModel{1, 2}));
    EXPECT_EQ(board.Goal(TargetType::Wreck), (ProgressModel{1, 2}));
    EXPECT_EQ(board.Goal(TargetType::Tire), (ProgressModel{1, 1}));
}

TEST(PlayedBoosters, OneFromTheInventoryIsFreeWhenTheContentSaysSo) {
    for (const bool isFree : {true, false}) {
        PlayedBoard board("moves: 5 \n > . B # R",
                          [&](GameSettings& settings) { settings.newBoostBehaviour = isFree; });
        board.Boost(BoostType::CLOWN, {0, 0});
        EXPECT_EQ(board.MovesLeft(), isFree ? 5 : 4);
    }
}

TEST(PlayedBoosters, TheLastMoveIsNotOverUntilThePoliceHavePassed) {
    // The booster is paid for with the only move, so none is left while the police car is on its
    // way to the bin. Ending the game at that point would lose a board that is about to be won.
    PlayedBoard board("moves: 1 \n > . . . . . . bin", [](GameSettings& settings) {
        settings.newBoostBehaviour = false;
        settings.boostGoalClear = true;
    });
    bool ranOutOfMoves = false;
    // Subscribed before the boost, since the event could fire while it plays.
    board.Controller().OnOutOfMoves().Subscribe(board.Controller().Life(), [&] { ranOutOfMoves = true; });
    board.Boost(BoostType::POLICE, {0, 0});
    EXPECT_EQ(board.Result(), GameResult::Won);
    EXPECT_FALSE(ranOutOfMoves);
}

}  // namespace

}  // namespace Jastrel::Gameplay
