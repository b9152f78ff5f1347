/*
 * Follows the player from a won level back to the map and through what happens there: the walk,
 * chests, announcements of unlocked features and the first visit's tour. Traveller wins a one-move
 * board and returns as soon as the map is visible, so the tests meet the entrance while it is
 * still running. They then wait for a popup or for the map to be handed back before checking
 * positions, coins and input. Player prefs and settings are changed before the win, since the
 * entrance that follows depends on them.
 */
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/popups_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/bounds.h"
#include "tests/journeys/map/map_game.h"
#include "tests/journeys/support/dev_console.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/popup_cover.h"

namespace Vantor {
namespace {

constexpr int kFirstChestCoins = 150;
constexpr char kChestButton[] = "MapUnlockReward/Continue";

// level_ stays at the level given to the constructor, so Win plays that same level however far the
// player has got since.
class Traveller : public MapGame {
public:
    explicit Traveller(int level) : MapGame(level, {}, {360, 640}), level_(level) {}
    /// In the language given, on a screen of that size.
    Traveller(int level, PixelSize screen, const char* language)
        : MapGame(SavedPlayer(level, {}), Speaking(language), screen), level_(level) {
        ShowMap();
    }

    /// Wins the player's level, as a board of one move, and leaves the won popup by one of its buttons.
    void Win(std::string_view button = "NextButton") {
        StartLevel(TextLevel("moves: 1\ncars: R9\n> . . R R bin", level_));
        Move({0, 0});
        Tap(fmt::format("LevelWonPopup/{}", button));
        // Waits for the map but not for the walk on it, so a caller can still see the avatar at
        // its old place.
        WaitUntil([this] { return Map().IsVisible(); }, "the map");
    }

    // Event popups are set aside again before loading, and the last second lets the map's entrance
    // get under way before the caller goes on.
    void Restart() {
        Services().RestartService().RestartGame();
        Step(2);
        SetEventPopupsAside();
        Load(*this);
        Run(1);
    }

    int Coins() { return Services().Coins().Coins(); }
    float AvatarY() { return OnMap("MapPlayer").at(0).Position().y; }
    // The map counts as locked while input is off or the blend is over it. Either alone is enough,
    // so being free requires both to have ended.
    bool IsLocked() {
        return !Services().InputService().IsActive() || Views().CarView().Blend().Go().ActiveInHierarchy();
    }
    void WaitUntilFree() {
        WaitUntil([this] { return !IsLocked(); }, "the map to be handed back");
    }
    // Leaves the popup open, so it belongs at the end of a test.
    void ExpectTheBackKeyToWork() {
        Press(Key::Escape);
        Step(2);
        EXPECT_NE(Views().Popups().Manager().Active(), nullptr) << "the question before quitting";
    }
    // Takes the picture first and then lets time pass, so the call itself moves the game on: 6
    // pictures at 0.3 seconds take 1.8 seconds.
    void Film(std::string_view name, int pictures, float seconds) {
        for (int picture = 0; picture < pictures; ++picture) {
            Screenshot(fmt::format("{}_{:02}", name, picture));
            Run(seconds);
        }
    }

private:
    int level_;
};

TEST(MapEntrance, AfterAWinTheAvatarWalksOnAndNextOpensTheNextLevel) {
    Traveller game(33);
    const float before = game.AvatarY();
    game.Win();
    // The walk has not really begun when the map appears, which gives the comparison after it a
    // sound start.
    EXPECT_NEAR(game.AvatarY(), before, 0.1F);
    EXPECT_TRUE(game.IsLocked());

    game.WaitFor("PreLevelPopup");
    // The avatar has moved by exactly the distance between the two levels' places, whatever its
    // own offset from them.
    EXPECT_NEAR(game.AvatarY() - before, game.PlaceOf(34).y - game.PlaceOf(33).y, 0.01F);
    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    EXPECT_EQ(game.WaitForIntro().Position(), 34);
}

TEST(MapEntrance, ClosingTheWonPopupHandsTheMapBack) {
    Traveller game(33);
    game.Win("Close");
    game.WaitUntilFree();
    game.ExpectTheBackKeyToWork();
}

TEST(MapEntrance, FinishingAnEpisodeOpensItsChestAndShowsTheNextGate) {
    Traveller game(15);
    // The won popup is closed here instead of going on to the next level, so no level popup stands
    // in the way of the gate.
    game.Win("Close");
    // Read after the win and before the chest, so the difference is what the chest pays.
    const int coins = game.Coins();
    game.Film("key", 6, 0.3F);
    game.Tap(kChestButton);
    game.Film("gate", 12, 0.4F);
    game.WaitUntilFree();

    EXPECT_EQ(game.Coins(), coins + kFirstChestCoins);
    EXPECT_NEAR(game.AvatarY(), game.PlaceOf(16).y + 1.04F, 0.01F);
    EXPECT_NEAR(game.Map().CameraY(), game.PlaceOf(16).y, 0.01F);
    EXPECT_TRUE(game.IsShown("IconKeyWindow_2.0"));
    EXPECT_FALSE(game.IsShown("EpisodeFinishAnimation"));
}

TEST(MapEntrance, AChestIsPaidOnceWheneverTheGameIsRestarted) {
    Traveller game(15);
    game.Win("Close");
    const int coins = game.Coins();
    // The first restart comes while the chest is on offer but not taken, so it has to be offered
    // again. The second comes after it was taken, so it must not return.
    game.WaitFor(kChestButton);
    game.Restart();
    game.Tap(kChestButton);
    game.WaitUntilGone("MapUnlockReward");
    game.Restart();
    EXPECT_FALSE(game.IsShown("MapUnlockReward"));
    EXPECT_EQ(game.Coins(), coins + kFirstChestCoins);
}

TEST(MapEntrance, LeavingInTheMiddleOfAStepLocksNothingAndLosesNoChest) {
    // The times fall at different steps of the entrance. For 5.0 the game runs 2 seconds, takes
    // the chest if it is shown and runs another 2.5, while for 0.05 it leaves almost at once
    // without touching the chest.
    for (const float seconds : {0.05F, 0.4F, 2.0F, 3.0F, 5.0F}) {
        SCOPED_TRACE(seconds);
        Traveller game(15);
        game.Win();
        const int coins = game.Coins();
        // Does nothing when no chest is shown, so it can be tried at every stage. The coins at the
        // end prove that exactly one of the tries paid.
        const auto takeChest = [&] {
            if (!game.IsShown("MapUnlockReward")) return;
            game.Tap(kChestButton);
            game.WaitUntilGone("MapUnlockReward");
        };
        game.Run(std::min(seconds, 2.0F));
        if (seconds > 2) takeChest();
        game.Run(std::max(seconds - 2.5F, 0.0F));

        // Leaves the map in the middle of the step. The finishing animation must not follow to the
        // other screen, and input must be free there.
        game.Views().Screens().ShowMenu(SubScreenType::Settings);
        game.Run(1);
        EXPECT_FALSE(game.IsShown("EpisodeFinishAnimation"));
        takeChest();
        EXPECT_FALSE(game.IsLocked());

        game.Views().Screens().ShowMenu(SubScreenType::Map);
        game.Run(1);
        takeChest();
        game.WaitUntilFree();
        // Holds wherever the chest was taken: before leaving, on the settings screen or back on
        // the map.
        EXPECT_EQ(game.Coins(), coins + kFirstChestCoins);
        game.ExpectTheBackKeyToWork();
    }
}

TEST(MapEntrance, TheFirstVisitLeadsThePlayerToTheNextLevelAndNowhereElse) {
    Traveller game(3);
    // A new player's run has not been to the map before.
    game.ApplicationServices().PlayerPrefs().SaveBool("skip_map_entrance_flow", true);
    // The restart enters the map with the tour skipped, and the flag is then cleared so that the
    // return after the win counts as the first visit. Clearing it before the restart would let the
    // tour begin too early.
    game.Restart();
    game.ApplicationServices().PlayerPrefs().SaveBool("skip_map_entrance_flow", false);
    game.Win();
    HandDrawer& hand = game.Views().HandDrawer();
    game.Run(1.5F);
    game.Screenshot("tour_text");
    game.Tap("MainWindow/CloseButton");
    game.WaitUntil([&] { return hand.Active(); }, "the hand");
    game.Film("tour_level", 1, 0.5F);
    const Rect spot = game.At("CircleCutOff").WorldRect();
    // The escape is a no-break space, which has to match the shown text exactly and keeps the
    // number on the line of its word.
    ExpectHandSays(game, spot, "Tap level\u00a04 to play it!", "the hand on the level");
    for (const Ref<SpriteRenderer>& part : game.OnMap("MapPlayer").at(0).GetAllInChildren<SpriteRenderer>()) {
        const Rect drawn = BoundsOf(part->LocalBounds(), part->GetNode().LocalToWorld());
        // All four corners of each sprite are compared with the radius of the round hole, since a
        // box can fit the circle's width and still have its corners cut off.
        for (const Vec2 corner :
             {drawn.min, drawn.max, Vec2(drawn.min.x, drawn.max.y), Vec2(drawn.max.x, drawn.min.y)}) {
            EXPECT_LE(glm::distance(corner, spot.Center()), spot.Width() / 2) << "the marker is cut off";
        }
    }
    // Adds half a unit around the level's centre, so the button has to fit and not just its middle
    // point.
    EXPECT_LE(glm::distance(game.PlaceOf(4), spot.Center()) + 0.5F, spot.Width() / 2) << "the button is cut off";
    // A drag that begins in the hole reaches the map, which must not slide the button from under the hand.
    const auto onScreen = [&](Vec2 world) { return game.GetRuntime().GetCamera().WorldToScreen(world); };
    const Vec2 button = onScreen(game.PlaceOf(4));
    const Vec2 hole = game.ScreenPointOf(game.At("CircleCutOff"));
    game.DragAt(hole, hole + Vec2(0, 300));
    game.Run(1);
    // Compared in screen coordinates, because the level's place in the world stays the same when
    // the camera moves.
    EXPECT_LE(glm::distance(onScreen(game.PlaceOf(4)), button), 0.5F) << "the map has moved under the hole";

    // Neither another level nor the back key may open anything while the hand points at level 4.
    game.TapLevel(3);
    game.Press(Key::Escape);
    game.Run(0.5F);
    EXPECT_EQ(game.Views().Popups().Manager().Active(), nullptr);
    game.TapLevel(4);
    game.Run(1);
    game.Screenshot("tour_play");
    ExpectHandSays(game, game.At("PreLevelPopup/ButtonPlayNoFreeMoves").WorldRect(), "Tap Play to start the level!",
                   "the hand on Play", game.At("PreLevelPopup"));
    // The popup's close button is out of reach too, so Play is the way on.
    EXPECT_FALSE(game.CanTap(game.At("PreLevelPopup/Close")));
    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    game.WaitUntilGone("PreLevelPopup");
    EXPECT_FALSE(hand.Active());
    EXPECT_EQ(game.WaitForIntro().Position(), 4);

    // Once the tour is over, an earlier level can be opened and closed again and the map is handed
    // back as usual.
    game.ShowMap();
    game.TapLevel(3);
    game.Tap("PreLevelPopup/Close");
    game.WaitUntilFree();
    game.ExpectTheBackKeyToWork();
}

// Each hand of the first visit says what it shows, in every language, on a short and a tall screen.
TEST(MapEntrance, TheFirstVisitsHandsSayWhatTheyShowInEveryLanguage) {
    for (const char* language : kEveryLanguage) {
        for (const int height : {800, 1000}) {
            SCOPED_TRACE(fmt::format("{} on 450 x {}", language, height));
            Traveller game(3, {450, height}, language);
            // The same order as in the test above: skip the tour for the restart, then allow it
            // for the win.
            game.ApplicationServices().PlayerPrefs().SaveBool("skip_map_entrance_flow", true);
            game.Restart();
            game.ApplicationServices().PlayerPrefs().SaveBool("skip_map_entrance_flow", false);
            game.Win();
            game.Run(1.5F);
            game.Tap("MainWindow/CloseButton");
            game.WaitUntil([&] { return game.Views().HandDrawer().Active(); }, "the hand");
            game.Run(0.5F);
            const ITranslationService& texts = game.ApplicationServices().TranslationService();
            // The expected text comes from the game's own translations with 4 filled in, so this
            // compares what is shown with the current language and not with fixed wording.
            ExpectHandSays(game, game.At("CircleCutOff").WorldRect(),
                           texts.Translate("FTUE_Map_TapLevel", {{"level", 4}}), "the hand on the level");
            if (std::string_view(language) == "ru") game.Screenshot(fmt::format("tour_level_ru_{}", height));
            game.TapLevel(4);
            game.Run(1);
            ExpectHandSays(game, game.At("PreLevelPopup/ButtonPlayNoFreeMoves").WorldRect(),
                           texts.Translate("FTUE_Map_TapPlay"), "the hand on Play", game.At("PreLevelPopup"));
            if (std::string_view(language) == "ru") game.Screenshot(fmt::format("tour_play_ru_{}", height));
        }
    }
}

TEST(MapEntrance, ANewBoosterOrTheGarageIsAnnouncedAndLeadsIntoItsLevel) {
    for (const int unlockLevel : {11, 20, 26, 43, 56}) {
        SCOPED_TRACE(unlockLevel);
        Traveller game(unlockLevel - 1);
        game.Win();
        game.WaitFor("FullScreenUnlockPopup");
        game.Run(1);
        game.Screenshot(fmt::format("unlock_{}", unlockLevel));
        // The announcement comes in place of the next level's popup, and accepting it opens the
        // level directly.
        EXPECT_FALSE(game.IsShown("PreLevelPopup"));
        game.Tap("FullScreenUnlockPopup/Accept");
        EXPECT_EQ(game.WaitForIntro().Position(), unlockLevel);
        // The garage counts as fully unlocked from level 20 on, so 11 expects it not to be and the
        // other four expect that it is.
        EXPECT_EQ(game.ApplicationServices().UnlockService().Garage().State() == UnlockState::Full, unlockLevel >= 20);
    }
}

// The garage is announced over the map's dimming, in every language on a short and a tall screen: after the win on the
// level before its own, and on the map of a player whom the console takes past its level without a win.
TEST(MapEntrance, TheGaragesAnnouncementDimsTheMapInEveryLanguage) {
    for (const char* language : kEveryLanguage) {
        for (const int height : {800, 1000}) {
            const std::string name = fmt::format("{} on 450 x {}", language, height);
            SCOPED_TRACE(name);
            Traveller winner(19, {450, height}, language);
            const int garage = winner.ApplicationServices().SettingsService().GetGatekeeper().garageUnlockLevel;
            // Stops the test if the setting changes, because a win on level 19 would then no
            // longer lead to the garage's announcement.
            ASSERT_EQ(garage, 20) << "the player starts on the level before the garage's";
            winner.Win();
            winner.WaitFor("FullScreenUnlockPopup");
            winner.Run(1);
            ExpectPopupCoversScreen(winner, fmt::format("{}: after the win", name));

            // before the wheel's level, whose lesson waits for the popup as the map is entered again
            Traveller skipper(12, {450, height}, language);
            DevConsole console(skipper);
            // Goes two past the garage's level, to 22, so the announcement is due although the
            // level before it was never won.
            console.Send(fmt::format("setLevel {}", garage + 2));
            skipper.WaitFor("BoosterTutorialScreen");
            // The lesson's screen is waited for first, and the cover is checked after a further
            // 2.5 seconds.
            skipper.Run(2.5F);
            ExpectPopupCoversScreen(skipper, fmt::format("{}: past the level", name));
            if (std::string_view(language) == "ja") skipper.Screenshot(fmt::format("garage_open_ja_{}", height));
        }
    }
}

// The back key on the way from the won popup to the map asks whether to quit, and the announcement comes over that
// question. Its level has a lesson, whose blend would cover a question left beneath it, out of reach of any tap.
TEST(MapEntrance, TheQuestionBeforeQuittingGoesWhenTheAnnouncementLeadsIntoItsLevel) {
    Traveller game(25);
    game.StartLevel(game.TextLevel("moves: 1\ncars: R9\n> . . R R bin", 25));
    game.Move({0, 0});
    game.Tap("LevelWonPopup/NextButton");
    game.WaitUntil([&] { return game.Map().IsVisible(); }, "the map");
    // Pressed while the entrance is still running, so the quit question is open before the
    // announcement arrives.
    game.Press(Key::Escape);
    game.WaitFor("QuitAppPopup");
    game.WaitFor("FullScreenUnlockPopup");
    game.Tap("FullScreenUnlockPopup/Accept");
    EXPECT_EQ(game.WaitForIntro().Position(), 26);
    game.Run(1);
    // Checked a second after the level's intro, when a question left behind would still be there
    // to block the lesson.
    EXPECT_FALSE(game.IsShown("QuitAppPopup"));
    EXPECT_TRUE(game.FollowTutorial().has_value()) << "the lesson's hand points at an arrow";
}

TEST(MapEntrance, ABoosterOfTheOlderKindIsHandedOverHalfwayThroughTheWalk) {
    Traveller game(11);
    // Switches the first booster, whose level is 12 here, to the older way of unlocking before the
    // win.
    game.ApplicationServices().SettingsService().GetBoosts().front()->newUnlockFlow = false;
    const float start = game.AvatarY();
    const float way = game.PlaceOf(12).y - game.PlaceOf(11).y;
    game.Win();
    game.WaitFor("BoosterUnlockScreen");
    // The walk pauses at half the distance between levels 11 and 12 and goes on to the full
    // distance after the popup is answered.
    EXPECT_NEAR(game.AvatarY(), start + way / 2, 0.01F);
    game.Tap("BoosterUnlockScreen/OkButton");
    game.WaitFor("PreLevelPopup");
    EXPECT_NEAR(game.AvatarY(), start + way, 0.01F);
}

TEST(MapEntrance, TheLastLevelPaysTheLastChestAndLeadsToTheEndlessOnes) {
    Traveller game(120);
    game.Win();
    game.Tap(kChestButton);
    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    // Beyond level 120 the same Play button starts a game of the endless type, so the type is
    // checked instead of a position.
    EXPECT_EQ(game.WaitForIntro().Type(), GameType::EndlessLevels);
}

}  // namespace
}  // namespace Vantor
