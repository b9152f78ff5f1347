#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/map/contracts/i_visitable.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "tests/journeys/map/map_game.h"
#include "tests/journeys/support/popup_cover.h"

namespace Vantor {
namespace {

constexpr const char* kIcon = "RightIconContainer/IconDailySpin_2.0(Clone)/Button";
constexpr const char* kPadlock = "MapLvl_DailySpin(Clone)/Child/Button/Lock";

struct SpinLesson : MapGame {
    SpinLesson() : MapGame(12, {}, {450, 800}) {}

    /// Wins level 12, which brings the player to the spin.
    void Win() {
        StartLevel(TextLevel("moves: 1\ncars: R9\n> . . R R bin", 12));
        Move({0, 0});
        Tap("LevelWonPopup/Close");
        WaitUntil([this] { return Map().IsVisible(); }, "the map");
    }
    UnlockState Spin() { return ApplicationServices().UnlockService().Spin().State(); }
};

TEST(SpinTutorial, ReachingTheSpinExplainsItPointsAtItsIconAndItsFreeSpinUnlocksIt) {
    SpinLesson game;
    game.WaitUntil([&] { return game.IsShown(kPadlock); }, "the locked spin's badge");
    game.Win();
    game.WaitFor("TutorialBubblewithPoliceGirl(Clone)/MainWindow/CloseButton");
    game.Run(1);
    game.Screenshot("spin_lesson_text");
    EXPECT_EQ(game.Spin(), UnlockState::View);
    EXPECT_FALSE(game.IsShown(kPadlock)) << "the lesson says that the spin is open";
    game.Tap("TutorialBubblewithPoliceGirl(Clone)/MainWindow/CloseButton");

    // The badge flies to the icon, and then only the icon takes a tap.
    game.WaitFor(kIcon);
    game.Run(2);
    game.Screenshot("spin_lesson_hand");
    EXPECT_TRUE(game.IsShown("PopupCanvas/HelperHand"));
    EXPECT_FALSE(game.CanTap(game.At("BottomBar/ShopButton")));
    game.Tap(kIcon);

    game.WaitFor("DailySpin2/MainWindow/FreeButton");
    EXPECT_EQ(game.Spin(), UnlockState::Full);
    EXPECT_FALSE(game.IsShown("PopupCanvas/HelperHand"));
    game.Screenshot("spin_lesson_wheel");
    ExpectPopupCoversScreen(game, "the lesson's wheel");
    game.Tap("DailySpin2/MainWindow/FreeButton");
    game.WaitFor("YourReward/MainWindow/OkButton", 600);
    ExpectPopupCoversScreen(game, "the lesson's prize");
    game.Tap("YourReward/MainWindow/OkButton");

    // The prize leads back to the map, which the player has to himself, with the spin's own icon.
    game.WaitUntilGone("YourReward");
    game.WaitUntil([&] { return !game.Views().CarView().Blend().Go().ActiveInHierarchy(); }, "the blend to go");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("DailySpin2"));
    EXPECT_TRUE(game.IsShown(kIcon));
    EXPECT_TRUE(game.CanTap(game.At(kIcon)));
    game.Screenshot("spin_lesson_after");
}

// A synchronisation brings the player to the spin while a level's start is open: the lesson waits for it to go.
TEST(SpinTutorial, ItsHintWaitsUntilNoPopupIsOpen) {
    SpinLesson game;
    game.TapLevel(12);
    game.WaitFor("PreLevelPopup/ButtonPlayNoFreeMoves");
    game.Services().LevelService().SetLevelAndDispatch(13, false);
    game.Run(2);
    EXPECT_FALSE(game.IsShown("TutorialBubblewithPoliceGirl(Clone)"));
    EXPECT_TRUE(game.CanTap(game.At("PreLevelPopup/ButtonPlayNoFreeMoves")));

    game.Tap("PreLevelPopup/Close");
    game.WaitUntilGone("PreLevelPopup");
    game.WaitFor("TutorialBubblewithPoliceGirl(Clone)/MainWindow/CloseButton");
    EXPECT_EQ(game.Spin(), UnlockState::View);
}

}  // namespace
}  // namespace Vantor
