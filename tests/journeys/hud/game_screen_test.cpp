/*
 * Follows the game screen through leaving a level, an event's level and a lesson that hides the
 * ribbon. Levels started by other means than HudGame::Start need their own waits before the board
 * is tapped.
 */
#include <gtest/gtest.h>

#include "app/game/contracts/i_game_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "gameplay/level/board.h"
#include "gameplay/setup/game_session.h"
#include "tests/journeys/hud/hud_game.h"

namespace Vantor {
namespace {

TEST(GameScreen, LeavingEndsTheGameAndTakesTheHudAndThePictureAway) {
    HudGame game;
    game.Start();
    // The name and texture are noted now because the node goes away with the screen. The name is
    // used later to ask for the same sprite again.
    const std::string picture = game.At("GameCanvas").Child(0).Require<Image>()->GetSprite().Name();
    const TextureId texture = game.GetRuntime().Sprites().Get(picture).Texture();
    // Opens the ring first, so that leaving has the ring and its blend to clear away as well.
    game.Tap("SettingsButton/Gear");

    game.Views().Screens().ShowMenu(SubScreenType::Settings);
    game.Run(0.5F);
    EXPECT_FALSE(game.ApplicationServices().GameService().InGame());
    for (const char* piece : {"GameView", "RibbonPanel", "SettingsButton/Gear", "SettingsRing", "Blend"}) {
        EXPECT_FALSE(game.IsShown(piece)) << piece;
    }
    EXPECT_NE(game.GetRuntime().Sprites().Get(picture).Texture(), texture) << "it had to be loaded again";

    game.Start();
    game.Tap("ButtonA");
    game.Move(kLane);
    // Down from 2 to 1, so a single tap in the second game spends a single booster.
    EXPECT_EQ(game.Text("ButtonA/Counter"), "1");
}

TEST(GameScreen, AnEventsLevelHasItsOwnBackgroundAndCannotBeRestarted) {
    HudGame game;
    game.Play().StartRewardRushGame(game.TextLevel(kHudLevel, 1));
    game.WaitForIntro();
    game.WaitForTaps();
    EXPECT_TRUE(game.IsShown("BoardEventBgMain"));
    EXPECT_EQ(game.Text("Score/Title"), "Score");

    game.Tap("SettingsButton/Gear");
    game.Run(0.4F);
    EXPECT_TRUE(game.CanTap(game.At("ExitButton")));
    EXPECT_FALSE(game.IsShown("ResetButton"));
    game.Screenshot("event_ring");
}

TEST(GameScreen, TheLessonWithoutARibbonCanBePlayedAndTheNextLevelHasItBack) {
    HudGame game;
    const auto lesson = game.TextLevel("goals: empty\ncars: R9\n> . . .\n# R # #", HudGame::kEverythingUnlocked);
    game.StartLevel(lesson);
    IGame& level = game.Game();
    // The tutorial is written into the board data after the level has started, so the HUD is taken
    // down and set up again to pick it up.
    game.Hud().CleanupGame(level);
    lesson->boardData->tutorial = BoardTutorial{.type = TutorialType::EMPTY_TARGET};
    game.Hud().Init(level);
    EXPECT_FALSE(game.IsShown("RibbonPanel"));
    // The ribbon is hidden, yet it is asked to show a car. The move and the wait below would time
    // out if the board were left waiting for that car.
    game.Hud().RibbonPanel().Animator().ShowCar(level.Session().NextCar());
    game.Move({0, 0});
    game.WaitForTaps();

    game.Start();
    EXPECT_TRUE(game.IsShown("CarInFrameDriveIn"));
}

}  // namespace
}  // namespace Vantor
