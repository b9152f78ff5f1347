/*
 * Watches the ribbon with the next car and the moves counter: when the board waits for it, how the
 * number climbs, and what a restart does to an animation under way. MovesSeen steps the game frame
 * by frame and gathers the readings, so the tests can check the path of the counter as well as its
 * end. StartCountUp brings a game to the moment the boosters lock.
 */
#include <gmock/gmock.h>

#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/game_session.h"
#include "tests/journeys/hud/hud_game.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

/// What the counter reads from now on, for a while.
std::vector<std::string> MovesSeen(HudGame& game, int frames = 120) {
    // Starts with the current reading and adds one only when it changes, so 10, 10, 11, 11, 12
    // gives 10, 11, 12 and a counter at rest gives a single entry. The game has moved on by
    // `frames` when this returns.
    std::vector<std::string> seen{game.Moves()};
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
        if (game.Moves() != seen.back()) seen.push_back(game.Moves());
    }
    return seen;
}

void StartCountUp(HudGame& game) {
    // Returns as soon as the boosters lock, so the caller still has the count-up ahead of it.
    game.TapCell(kMatchOfFive);
    game.WaitUntil([&] { return !game.Boosts().CanClickBoost(); }, "the count-up");
}

TEST(Ribbon, TheBoardWaitsForTheNextCarToDriveIn) {
    HudGame game;
    game.Start("cars: R9 B9\nnext: R B\n> . . .\n# R B bin");
    EXPECT_TRUE(game.Shows("CarInFrameDriveIn", "UI/CarRed"));

    game.Move({0, 0});
    // Checked right after the move: the board refuses taps until the blue car is in the frame.
    EXPECT_FALSE(game.TakesTaps());
    game.WaitForTaps();
    EXPECT_TRUE(game.Shows("CarInFrameDriveIn", "UI/CarBlue"));
    EXPECT_TRUE(game.Shows("CarColorFrame", "UI/CarFrameBlue"));
    EXPECT_EQ(game.Moves(), "19");
}

TEST(Ribbon, AMatchOfFiveCountsUpWithTheBoostersLocked) {
    HudGame game;
    game.Start();
    StartCountUp(game);
    // After 20 frames the count must still be short of 14, which makes the next check a check in
    // the middle of the count-up.
    EXPECT_THAT(MovesSeen(game, 20), testing::Not(testing::Contains("14")));
    EXPECT_FALSE(game.Boosts().CanClickBoost());
    game.Screenshot("count_up");
    // A superset is enough, as lower numbers may have gone by in the 20 frames already watched.
    EXPECT_THAT(MovesSeen(game), testing::IsSupersetOf({"12", "13", "14"}));
    EXPECT_EQ(game.Moves(), "14");
    EXPECT_TRUE(game.Boosts().CanClickBoost());
}

TEST(Ribbon, ARestartDuringACountUpLeavesTheCounterRightAndTheBoostersUsable) {
    HudGame game;
    game.Start();
    StartCountUp(game);
    // The test above shows the count still running after 20 frames, so 15 frames land the restart
    // in the middle of it.
    game.Step(15);
    game.Play().Restart({});
    game.WaitForIntro();
    game.WaitForTaps();

    // A count-up left over from the old game would add a second reading during these frames.
    EXPECT_THAT(MovesSeen(game), ElementsAre("10"));
    EXPECT_EQ(game.Text("Score/Points"), "0");
    game.Tap("ButtonA");
    EXPECT_EQ(game.Game().Session().NextCar().type, BoostType::JOKER);
}

TEST(Ribbon, MovesGainedBehindABoosterAreCountedOnceItHasGone) {
    HudGame game;
    MovesLeftController& moves = game.Start().Controller().MovesLeftController();
    game.Tap("ButtonA");
    // Added while the booster is in the frame. The counter ends at 10 + 4 = 14, so sending the
    // booster costs no move.
    moves.AddMoves(4, false);
    game.Run(1);
    game.Move(kLane);
    // Any starting number from 10 to 14 is allowed, because the count may begin before MovesSeen
    // takes its first reading.
    EXPECT_THAT(MovesSeen(game), testing::Each(testing::AnyOf("10", "11", "12", "13", "14")));
    EXPECT_EQ(game.Moves(), "14");

    // With `true` the boosters stay usable while the number climbs, unlike during the count-up
    // after a match.
    moves.AddMoves(2, true);
    EXPECT_TRUE(game.Boosts().CanClickBoost());
    EXPECT_THAT(MovesSeen(game), ElementsAre("14", "15", "16"));
}

TEST(Ribbon, ExtraMovesAreAnnouncedAndAddedOneByOne) {
    HudGame game;
    game.Start();
    IRibbonPanel& ribbon = game.Hud().RibbonPanel();
    bool ended = false;
    // The steps are written last to first, since each one names the step that follows it:
    // ExtraMoves, two calls of AddExtraMove, then ExtraMovesEnd. They hold references to one
    // another and must stay in scope while the game runs.
    const auto end = [&] { ribbon.Animator().ExtraMovesEnd([&] { ended = true; }); };
    const auto second = [&] { ribbon.MovesLeftAnimator().AddExtraMove(end); };
    // Sets the "+2" on the badge. The counter rises through the two AddExtraMove calls, so the
    // number here has to match them.
    ribbon.SetupBadge(2);
    ribbon.Animator().ExtraMoves([&] { ribbon.MovesLeftAnimator().AddExtraMove(second); });
    game.Run(0.5F);
    EXPECT_EQ(game.Text("Bonus"), "+2");
    game.Screenshot("extra_moves");

    EXPECT_THAT(MovesSeen(game), ElementsAre("10", "11", "12"));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(game.IsShown("Bonus"));
}

TEST(Ribbon, TheParadeSpeedsUpAndEndsWithTheGame) {
    HudGame game;
    game.Start();
    IRibbonAnimator& ribbon = game.Hud().RibbonPanel().Animator();
    const Ref<Animator> animator = game.Hud().RibbonPanel().Go().Require<Animator>();
    const std::vector<std::string> cars(30, std::string(game.Game().Session().NextCar().asset));
    std::vector<float> speeds;
    const auto onTurn = [&] { speeds.push_back(animator->Speed()); };

    ribbon.PlayRush(cars, onTurn);
    // Speed 1 marks the end of the parade. The count of turns is needed as well, or the wait could
    // end before the parade has sped up.
    game.WaitUntil([&] { return animator->Speed() == 1 && speeds.size() > 1; });
    ASSERT_EQ(speeds.size(), 30U);
    EXPECT_FLOAT_EQ(speeds[1], 1.02F);
    // A steady 0.02 a car would give 1.58 at index 29, so 1.5 means that the rise does not go on
    // unchanged.
    EXPECT_FLOAT_EQ(speeds[29], 1.5F);

    ribbon.PlayRush(cars, onTurn);
    game.Play().Restart({});
    game.WaitForIntro();
    game.WaitForTaps();
    // The restart lets one turn of the second parade through, 30 + 1 = 31; a parade that played on
    // would add up to 30.
    EXPECT_EQ(speeds.size(), 31U);
}

TEST(Ribbon, TheWordUnderTheCounterAgreesWithItsNumber) {
    HudGame game;
    // Two moves, so that a single one brings the counter to 1, where the word must turn singular.
    game.Start("moves: 2\ncars: R9\n> . . R R bin\n> . . . . .");
    EXPECT_EQ(game.Text("MovesDescriptionText"), "Moves");
    game.Move({0, 1});
    game.WaitForTaps();
    EXPECT_EQ(game.Moves(), "1");
    EXPECT_EQ(game.Text("MovesDescriptionText"), "Move");
}

}  // namespace
}  // namespace Vantor
