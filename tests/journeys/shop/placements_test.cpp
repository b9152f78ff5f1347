#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/map/views/map_screen.h"
#include "app/play/contracts/i_life_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "gameplay/setup/game_session.h"
#include "tests/journeys/hud/hud_game.h"
#include "tests/journeys/level_popups/popup_game.h"
#include "tests/journeys/losing/losing_game.h"

namespace Vantor {
namespace {

// The video placements that the shop's, the wheel's and the level start's journeys do not watch, each from the button
// that offers it, through the simulated network's ad to its end.

/// Taps the video's button once it takes taps, and watches the ad to its end.
void WatchToTheEnd(PlayingGame& game, const std::string& button) {
    game.WaitUntil([&] { return game.IsShown(button) && game.CanTap(game.At(button)); }, button);
    game.Tap(button);
    game.WaitFor("AdScreen/MainWindow/Skip");
    game.Run(5.5F);
    game.Tap("AdScreen/MainWindow/Close");
    game.WaitUntilGone("AdScreen");
}

int Watched(PlayingGame& game, Placement placement) {
    return game.State().adsStats[placement].watched;
}

TEST(Placements, OutOfMovesAVideoGivesItsMovesAndTheLevelGoesOn) {
    LosingGame game;
    game.RunOutOfMoves();
    WatchToTheEnd(game, "OutOfMovesPopup/AdButton/Ready");
    game.WaitForNoPopup();
    game.WaitForTaps();
    EXPECT_EQ(game.MovesLeft(), game.Services().Ads().GetReward(Placement::AddMoves));
    EXPECT_EQ(Watched(game, Placement::AddMoves), 1);
    game.Move(LosingGame::kWinningArrow);
    EXPECT_EQ(game.WaitForResult(), GameResult::Won);
}

TEST(Placements, TheFreeBoostIconsVideoSendsAPoliceCar) {
    HudGame game;
    game.Start();
    game.Move(kLane);
    game.Run(0.5F);
    game.Tap("IconFreeBoost/IconButton");
    WatchToTheEnd(game, "ClaimFreeBoostPopup/AdButton/Ready");
    game.WaitUntilGone("ClaimFreeBoostPopup");
    game.Run(1);
    EXPECT_EQ(Watched(game, Placement::GameBoost), 1);
    EXPECT_EQ(game.Game().Session().NextCar().type, BoostType::POLICE);
}

TEST(Placements, AVideoOnTheWonPopupDoublesTheLevelsCoins) {
    PopupGame game(12);
    game.Win(12, true);
    const int coins = game.Coins();
    EXPECT_EQ(game.Text("LevelWonPopup/RewardText"), "75");
    WatchToTheEnd(game, "LevelWonPopup/DoubleReward/Ready");
    game.Run(1.5F);
    EXPECT_EQ(game.Text("LevelWonPopup/RewardText"), "150");
    EXPECT_EQ(game.Coins(), coins + 75);
    EXPECT_EQ(Watched(game, Placement::DoubleLevelReward), 1);
}

// A lesson offers no video: neither a free police car beside the board nor more coins on its won popup.
TEST(Placements, TheLessonsOfferNoVideo) {
    for (const int level : {1, 11}) {
        SCOPED_TRACE(level);
        PlayingGame game(level);
        const StoredSolution solution = StoredSolution::Of(level);
        game.TapLevelOnTheMap(level);
        game.Play().UseSeedsForNextGame(solution.seeds);
        game.TapPlay();
        game.WaitForIntro();
        ASSERT_TRUE(game.InTutorial());
        for (const Point arrow : solution.taps) {
            game.Move(arrow);
            EXPECT_FALSE(game.IsShown("IconFreeBoost"));
        }
        game.WaitFor("LevelWonPopup/NextButton");
        game.Run(1.5F);
        EXPECT_FALSE(game.IsShown("LevelWonPopup/DoubleReward"));
    }
}

// Without a life, Play leads to the lives, whose video gives one; back at the level's start, Play starts it.
TEST(Placements, WithoutALifeAVideoGivesOneAndPlayThenStartsTheLevel) {
    PlayingGame game(10);
    game.Services().LifeService().SetLifesAndDispatch(0);
    game.Run(1);
    game.TapWorld(game.Views().Get<MapScreen>().Provider().GetButtonPosition(10));
    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    WatchToTheEnd(game, "NoLifesPopup/AdsButton/Ready");
    game.WaitUntilGone("NoLifesPopup");
    EXPECT_EQ(game.Services().LifeService().Lifes(), 1);
    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    EXPECT_EQ(game.WaitForIntro().Position(), 10);
    EXPECT_EQ(Watched(game, Placement::Refill), 1);
}

}  // namespace
}  // namespace Vantor
