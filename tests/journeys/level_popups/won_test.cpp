/*
 * Wins one-move boards and follows the won popup from its stars and score to the coins and the way
 * out. Where that way leads depends on the level, on whether it was won before and on the tutorial
 * service, which some tests replace with a double before the first frame. Coins are compared with
 * the balance noted before the win, and game ids tell a new level from the one just won.
 */
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "engine/text/numbers.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "shared/text.h"
#include "tests/journeys/level_popups/popup_game.h"

namespace Vantor {
namespace {

constexpr int kLevel = 12;

// A new player who is led on through the first ten levels.
class LeadingOn final : public ITutorialService, IFtueProvider {
    const IFtueProvider& FTUEProvider() const override { return *this; }
    bool DisableTutorial() const override { return true; }
    bool DisableForceLaunchFirstLevel() const override { return true; }
    bool DisableForceLoadNextLevel() const override { return false; }
    void SetDisableTutorial(bool) override {}
    void SetDisableForceLaunchFirstLevel(bool) override {}
    void SetDisableLoadNextLevel(bool) override {}
    int Flow() const override { return -1; }
    const std::vector<int>& FTUEBoards() const override { return boards_; }
    // With 10 here, winning level 8 leads straight into 9, level 10 leads to the map, and from
    // level 11 the popup can be closed.
    int NoLandingPageBetweenLevels() const override { return 10; }

    std::vector<int> boards_;
};

void LeadOn(PlayingGame& game) {
    MakeDouble<ITutorialService, LeadingOn>(game.ServiceDoubles(), nullptr);
}

TEST(LevelWonPopup, StarsLandOneByOneWhileTheScoreCountsUp) {
    PopupGame game(kLevel);
    game.Win(kLevel);
    EXPECT_EQ(game.Text("LevelWonPopup/Title"), "Level 12");
    EXPECT_EQ(game.Text("LevelWonPopup/ScorePoints"), "0");

    for (const char* star : {"Stars/Earned1", "Stars/Earned2", "Stars/Earned3"}) {
        const std::string path = std::string("LevelWonPopup/") + star;
        // Checked before waiting for the same star, so two stars landing together would fail on
        // the second.
        EXPECT_FALSE(game.IsShown(path));
        game.WaitFor(path, 40);
    }
    game.Run(1);
    // The label starts at 0 and is compared after the last star, when the count has reached the
    // game's real score.
    EXPECT_EQ(game.Text("LevelWonPopup/ScorePoints"),
              Engine::FormatNumber(game.Game().Controller().ScoreController().RealScore(), "en"));
}

TEST(LevelWonPopup, CoinsFlyOnceWhateverIsTappedMeanwhile) {
    PopupGame game(kLevel);
    const int coins = game.Coins();
    game.Win(kLevel);
    EXPECT_EQ(game.Text("LevelWonPopup/RewardText"), "25");
    // Both buttons' places are kept as screen points, so they can be pressed during the flight
    // without looking the buttons up again.
    const Vec2 next = game.ScreenPointOf(game.At("LevelWonPopup/NextButton"));
    game.Run(0.5F);
    const Vec2 close = game.ScreenPointOf(game.At("LevelWonPopup/Close"));

    game.Tap("LevelWonPopup/NextButton");
    game.WaitFor("LevelWonCoinAnimationPopup");
    // The counter starts from the balance before the win; the reward is added as the coins fly.
    EXPECT_EQ(game.Text("LevelWonCoinAnimationPopup/Count"), Engine::FormatNumber(coins, "en"));
    while (game.IsShown("LevelWonCoinAnimationPopup")) {
        game.TapAt(next);
        game.TapAt(close);
        game.Back();
        ASSERT_FALSE(game.OnMap()) << "the flight must end before the map begins";
    }
    game.WaitForMap();

    // With 100 coins before, this is 125; a flight started twice would pay 150.
    EXPECT_EQ(game.Coins(), coins + 25);
    EXPECT_FALSE(game.IsShown("LevelWonCoinAnimationPopup"));
}

TEST(LevelWonPopup, AReplayPaysNothingAndEveryWayOutLeadsToTheMap) {
    PopupGame game(kLevel);
    const int coins = game.Coins();
    for (const std::string_view way : {"LevelWonPopup/NextButton", "LevelWonPopup/Close", ""}) {
        SCOPED_TRACE(way);
        // Level 11 is already behind the player, which makes this win a replay.
        game.Win(kLevel - 1);
        EXPECT_FALSE(game.IsShown("CoinRewardComponent"));
        way.empty() ? game.Back() : game.Tap(way);
        game.Run(0.4F);
        EXPECT_TRUE(game.OnMap());
        // Gives popups that open on entering the map time to appear, so they can be closed before
        // the next turn starts a level.
        game.Run(3);
        while (!game.NoPopup()) game.Back();
    }
    EXPECT_EQ(game.Coins(), coins);
}

TEST(LevelWonPopup, NextLeadsOverTheMapIntoTheNextLevel) {
    PopupGame game(kLevel);
    game.Win(kLevel);
    const std::string won = game.Game().GameId();
    game.Tap("LevelWonPopup/NextButton");
    game.WaitForMap();
    // The last available level is now 13, since the win has moved the player on.
    game.Views().MapScreen().PlayLastAvailable();
    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    game.WaitForAnotherGame(won);
    EXPECT_EQ(game.Game().Position(), kLevel + 1);
}

TEST(LevelWonPopup, ANewPlayerIsLedOnWithoutTheMap) {
    const struct {
        int level;
        bool closable;
        bool straightOn;
    } cases[] = {{8, false, true}, {10, false, false}, {11, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PopupGame game(c.level, LeadOn);
        game.Win(c.level);
        const std::string won = game.Game().GameId();

        EXPECT_EQ(game.IsShown("LevelWonPopup/Close"), c.closable);
        // Leaves the popup where Close is shown and must do nothing where it is not, so the Next
        // button below is still there to press.
        game.Back();
        game.Run(0.4F);
        EXPECT_EQ(game.OnMap(), c.closable);
        if (c.closable) continue;

        game.Tap("LevelWonPopup/NextButton");
        game.WaitUntilGone("LevelWonPopup");
        // The map must stay hidden when level 8 leads on, and must be shown after level 10.
        EXPECT_EQ(game.OnMap(), !c.straightOn);
        if (!c.straightOn) continue;
        game.WaitForAnotherGame(won);
        EXPECT_EQ(game.Game().Position(), c.level + 1);
    }
}

// The grand prix is played on the endless levels' boards, and titled as itself.
TEST(LevelWonPopup, AnEndlessLevelPaysAndNeverLeadsIntoAMapLevel) {
    const struct {
        // Both starts take the same arguments, so the table can hold them as member pointers and
        // one body runs either.
        void (IPlayService::*start)(std::shared_ptr<Board>, int);
        const char* title;
    } cases[] = {{&IPlayService::StartEndlessLevelGame, "Endless Road"},
                 {&IPlayService::StarGrandPrixEndlessLevelGame, "Grand Prix"}};
    for (const auto& c : cases) {
        // The board played has position 2, well within the range in which a won map level leads on
        // to the next. Returning to the map therefore shows that the game type decides, not the
        // position.
        PopupGame game(kLevel, LeadOn);
        (game.Play().*c.start)(game.TextLevel(PopupGame::kOneMove, 2), 0);
        game.WaitForIntro();
        game.Move({0, 0});
        // Coins are paid although position 2 lies behind a player at level 12, unlike the replay
        // of a map level.
        game.WaitFor("LevelWonPopup/CoinRewardComponent");
        EXPECT_EQ(game.Text("LevelWonPopup/Title"), c.title);

        game.Tap("LevelWonPopup/NextButton");
        game.WaitUntilGone("LevelWonPopup");
        EXPECT_TRUE(game.OnMap()) << c.title;
    }
}

}  // namespace
}  // namespace Vantor
