/*
 * Plays small text levels and checks what the top panel shows for them: the garage's fill, the
 * goals with their counts and stars, and the praise for combos. Each test but the one of the plain
 * combo functions builds its own `HudGame`, starts a level from text, moves, lets frames run and
 * then reads nodes by path. Several tests start a second level in the same game, which also shows
 * that the panel is laid out anew for it.
 */
#include <gmock/gmock.h>

#include "app/game/views/hud/hud_effects.h"
#include "tests/journeys/hud/hud_game.h"

namespace Vantor {
namespace {

constexpr char kGarageFill[] = "TopPanelScore/Mask";

// Puts the garage's settings in front of the common HUD level, so that the tests differ in the
// number of taps and not in the board.
std::string WithGarage(int taps) {
    return fmt::format("garage taps: {}\ngarage boosters: 1 0 0 0\n{}", taps, kHudLevel);
}

TEST(Garage, FillsTapByTapAndSendsAFreeBooster) {
    HudGame game;
    game.Start(WithGarage(4));
    for (int round = 0; round < 2; ++round) {
        // A full garage stands at a fill of 0.91, so with four taps each move adds 0.91 / 4 =
        // 0.2275, and three moves reach 0.6825. The fourth sends the booster instead of resting at
        // 0.91.
        for (const float fill : {0.2275F, 0.455F, 0.6825F}) {
            game.Move(kLane);
            game.Run(1.2F);
            EXPECT_NEAR(game.Fill(kGarageFill), fill, 1e-4);
        }
        game.Move(kLane);
        game.WaitFor("TopPanelScore/Boost");
        // Input stays blocked while the booster flies, so the test must wait for taps before it
        // reads the emptied garage and starts the next round.
        EXPECT_FALSE(game.TakesTaps());
        game.Run(0.2F);
        game.Screenshot("garage");
        game.WaitForTaps();
        EXPECT_TRUE(game.Shows("CarInFrameBonus", "UI/Clown"));
        EXPECT_EQ(game.Fill(kGarageFill), 0);
        EXPECT_TRUE(game.IsShown("MovesLeftText"));
    }
    // One booster for each of the two rounds: the second shows that the garage fills again from
    // zero after it has paid out.
    EXPECT_EQ(game.State().boosts.GetBoostCount(BoostType::CLOWN), 2);
}

TEST(Garage, ACarThatCannotLeaveItsArrowCountsToo) {
    HudGame game;
    game.Start("garage taps: 2\ngarage boosters: 1 0 0 0\ncars: R9\n> # # #\n> . . .\n# R # bin");
    game.Move({0, 0});
    game.Run(2);
    // With two taps to fill, one counted car gives 0.91 / 2 = 0.455, the same as for a car that
    // drives off.
    EXPECT_NEAR(game.Fill(kGarageFill), 0.455F, 1e-4);
}

TEST(Garage, NothingOfARestartedGameReachesTheNextOne) {
    HudGame game;
    game.Start(WithGarage(2));
    game.Move(kLane);
    game.Move(kLane);
    // The second of two taps has just filled the garage, so its booster is due when the restart
    // comes.
    game.Play().Restart({});
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        // Checked in every one of the 120 frames, since a leftover effect could show briefly and
        // be gone by the end. The assertion stops at the first bad frame.
        ASSERT_FALSE(game.IsShown("TopPanelScore/Boost") || game.IsShown("CarInFrameBonus") || game.IsShown("Orb"));
        ASSERT_EQ(game.Fill(kGarageFill), 0);
    }
    // One move gives half of the full 0.91. A tap carried over from the old game would have filled
    // the garage here.
    game.Move(kLane);
    game.Run(1.2F);
    EXPECT_NEAR(game.Fill(kGarageFill), 0.455F, 1e-4);
}

TEST(Garage, IsPadlockedUntilItOpens) {
    HudGame game(14);
    game.Start(WithGarage(4));
    game.Tap("TopPanelScore/Padlock");
    game.Run(0.3F);
    EXPECT_THAT(game.Text("GarageTipRect/Description"), testing::HasSubstr("garage"));
    game.Screenshot("garage_tip");
    game.Press(Key::Escape);
    game.WaitUntilGone("GarageTipRect", 30);

    // The unlock is made on the application's services and is seen at the next start of a level,
    // which is why the level is started again before the padlock is looked for.
    game.ApplicationServices().UnlockService().Garage().Unlock(UnlockState::Full);
    game.Start(WithGarage(4));
    EXPECT_FALSE(game.IsShown("TopPanelScore/Padlock"));
}

TEST(Goals, CountUpInTheirSlotsAndASurplusGoalSharesTheLast) {
    HudGame game;
    IGame& level = game.Start(R"(cars: R9
        stars: 10 100000 200000
        >  .  R  R    #        #     #
        #  #  #  bin  #        #     #
        #  R  #  #    #  balloon2  tire2)");
    IObjectiveProgress& goals = game.Hud().ObjectiveProgress();
    const auto& ordered = level.Settings().targets.Ordered();
    EXPECT_FALSE(game.IsShown("SingleObjective"));
    // The list counts from 0 and the slots from 1: the third goal, `ordered[2]`, has no slot of
    // its own and flies to the second slot, while the first two goals keep different places.
    EXPECT_EQ(goals.TargetPosition(ordered[2].id), game.At("Objectives/Objective2/ElementIcon").Position());
    EXPECT_NE(goals.TargetPosition(ordered[0].id), goals.TargetPosition(ordered[1].id));

    game.Start(R"(cars: R9
        stars: 10 100000 200000
        >  .  R  R    #  #
        #  #  #  bin  #  #
        #  R  #  #    #  balloon2)");
    game.Move({0, 0});
    // Only a landing goal's icon bounces: one whose count rises as a balloon pops stays at its size.
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        largest = std::max(largest, game.At("Objectives/Objective2").LocalScale().x);
    }
    // Starting from 0, the largest scale equals 1 only if the slot stood at full size in some
    // frame and never grew past it.
    EXPECT_EQ(largest, 1);
    EXPECT_EQ(game.Text("Objectives/Objective1"), "0/1");
    EXPECT_EQ(game.Text("Objectives/Objective2"), "1/1");
    EXPECT_TRUE(game.IsShown("Objective2/Tick"));
    // The star limits are 10, 100000 and 200000, so the few points of one move pass the first and
    // stay far below the second.
    EXPECT_TRUE(game.IsShown("Score/Star1"));
    EXPECT_FALSE(game.IsShown("Score/Star2"));
    EXPECT_NE(game.Text("Score/Points"), "0");
    game.Screenshot("goals");

    // A level with one goal uses the single objective in place of the slots, and the tick and star
    // that the level before had earned must be gone.
    game.Start();
    EXPECT_EQ(game.Text("SingleObjective"), "0/1");
    EXPECT_FALSE(game.IsShown("Tick") || game.IsShown("Objectives/Objective1") || game.IsShown("Score/Star1"));
}

TEST(Goals, APracticeLevelShowsOnlyTheRibbon) {
    HudGame game;
    game.Start("goals: empty\ncars: R9\n> . . .\n# R # #");
    for (const char* piece : {"TopPanelObjectives", "TopPanelScore", "BottomPanel"}) EXPECT_FALSE(game.IsShown(piece));
    EXPECT_TRUE(game.IsShown("RibbonPanel"));
    game.Screenshot("practice");

    bool announced = false;
    game.Hud().ShowBanner([&] { announced = true; }, {});
    // No frame runs between the call and this check, so with no goals to announce the callback
    // must be called before `ShowBanner` returns.
    EXPECT_TRUE(announced);

    // The panels hidden for the practice level must come back for an ordinary one in the same
    // game.
    game.Start();
    for (const char* piece : {"TopPanelObjectives", "TopPanelScore", "BottomPanel"}) EXPECT_TRUE(game.IsShown(piece));
}

TEST(Combo, TheHighestLevelReachedIsPraised) {
    // The list is out of order and has a double on purpose. Combo 4 takes level 3, the highest
    // that it reaches, and the first of its two texts; combo 7 takes level 5 although that stands
    // before lower ones. Combo 1 gets nothing, so an entry of level 0 is not chosen.
    const std::vector<ComboText> texts{{0, "Never"}, {5, "Wow"}, {2, "BeepHonk"}, {3, "BigHONK"}, {3, "Second"}};
    const std::pair<int, const char*> cases[] = {{1, ""}, {2, "BeepHonk"}, {4, "BigHONK"}, {7, "Wow"}};
    for (const auto& [combo, asset] : cases) EXPECT_EQ(ChooseComboText(texts, combo), asset);
    EXPECT_EQ(ComboSound("BeepHonk"), "beep");
    EXPECT_EQ(ComboSound("BigHONK"), "honk");
    EXPECT_EQ(ComboSound("Wow"), "zing");
}

TEST(Combo, TwoRunsInOneMoveArePraised) {
    HudGame game;
    // Two separate pairs of red cars border the same lane, so a single tap makes a combo of two,
    // which is the level that beeps.
    game.Start(R"(cars: R9
        #  #  R  #  #  #
        #  #  R  #  #  #
        >  .  .  R  R  #
        #  #  #  #  #  #
        #  R  #  #  #  bin)");
    game.TapCell({0, 2});
    game.WaitFor("ScoreRed");
    game.WaitFor("ComboBeep");
}

}  // namespace
}  // namespace Vantor
