#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/map/contracts/i_visitable.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/hand_drawer.h"
#include "engine/render/draw_list.h"
#include "tests/journeys/map/map_game.h"
#include "tests/journeys/support/dev_console.h"
#include "tests/journeys/support/finish.h"
#include "tests/journeys/support/popup_cover.h"

namespace Vantor {
namespace {

constexpr const char* kIcon = "RightIconContainer/IconDailySpin_2.0(Clone)/Button";
constexpr const char* kPadlock = "MapLvl_DailySpin(Clone)/Child/Button/Lock";
constexpr const char* kWheel = "MapLvl_DailySpin(Clone)/Child/Button";
constexpr const char* kLessonClose = "TutorialBubblewithPoliceGirl(Clone)/MainWindow/CloseButton";

/// Whether a padlock is drawn anywhere on the wheel that stands on the road, as the player sees the picture.
bool PadlockOnTheWheel(RunningGame& game) {
    const Node wheel = game.At(kWheel);
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    Rect drawn{Vec2(1e9F), Vec2(-1e9F)};
    for (const DrawList::Painted& part : painted) {
        if (part.node.IsWithin(wheel) && !part.area.Empty())
            drawn = {glm::min(drawn.min, part.area.min), glm::max(drawn.max, part.area.max)};
    }
    return std::any_of(painted.begin(), painted.end(), [&drawn](const DrawList::Painted& part) {
        return part.node.Name() == "Lock" && !part.area.Intersection(drawn).Empty();
    });
}

struct SpinLesson : MapGame {
    explicit SpinLesson(int height = 800) : MapGame(12, {}, {450, height}) {}

    /// Wins level 12, which brings the player to the spin.
    void Win() {
        StartLevel(TextLevel("moves: 1\ncars: R9\n> . . R R bin", 12));
        Move({0, 0});
        Tap("LevelWonPopup/Close");
        WaitUntil([this] { return Map().IsVisible(); }, "the map");
    }
    UnlockState Spin() { return ApplicationServices().UnlockService().Spin().State(); }
};

/// Taps a locked badge on the road of a player at `playerLevel` and looks at its hint.
void ExpectTheLockedBadgesHint(int playerLevel, const char* padlock, const char* button, const char* opensAt,
                               const char* language, int height) {
    MapGame game(SavedPlayer(playerLevel, {}), Speaking(language), {450, height});
    game.ShowMap();
    game.WaitUntil([&] { return game.IsShown(padlock); }, "the locked badge");
    game.TapWorld(Vec2(game.At(button).Position()));
    game.WaitFor("TutorialDailySpin/MainWindow/Panel/CloseButton");
    game.Run(1);
    EXPECT_NE(game.Text("TutorialDailySpin/MainWindow/Panel/DescriptionText").find(opensAt), std::string::npos)
        << "the hint names the badge's level";
    const Vec2 badge(game.At(button).Position());
    EXPECT_TRUE(game.Views().HandDrawer().Active());
    EXPECT_LT(glm::distance(Vec2(game.Views().HandDrawer().GO().Position()), badge), 0.05F) << "the hand";
    EXPECT_LT(glm::distance(game.At("CircleCutOff").WorldRect().Center(), badge), 0.05F) << "the light";
    const Rect card = game.At("TutorialDailySpin/MainWindow").WorldRect();
    EXPECT_TRUE(card.Intersection(game.At("CircleCutOff").WorldRect()).Empty()) << "the card covers the badge";
    const Rect hand = game.Views().HandDrawer().GO().Find("Finger/Hand").WorldRect();
    EXPECT_TRUE(card.Intersection(hand).Empty()) << "the card covers the hand";
    ExpectFinished(game, game.At("TutorialDailySpin"), "the locked badge's hint");
    if (std::string_view(language) == "en")
        game.Screenshot(fmt::format("{}_locked_hint_{}", playerLevel == 10 ? "spin" : "garage", height));
    game.Tap("TutorialDailySpin/MainWindow/Panel/CloseButton");
    game.WaitUntilGone("TutorialDailySpin");
    EXPECT_FALSE(game.Views().HandDrawer().Active());
}

// The hint on a locked badge that stands on the road (the wheel's, the garage's) says at which level it opens, and
// points at it: the card stands beside the badge, which shows through the dimming under a hand.
TEST(SpinTutorial, TheLockedWheelsHintNamesItsLevelAndPointsAtIt) {
    struct Badge {
        const char* name;
        int playerLevel;
        const char* padlock;
        const char* button;
        const char* opensAt;
    };
    const Badge badges[] = {
        {"the wheel", 10, kPadlock, kWheel, "13"},
        {"the garage", 18, "MapLvl_Booster(Clone)/Child/Button/Lock", "MapLvl_Booster(Clone)/Child/Button", "20"},
    };
    for (const Badge& badge : badges) {
        for (const char* language : {"en", "ja", "ru", "de", "pl", "ko"}) {
            for (const int height : {800, 1000}) {
                SCOPED_TRACE(fmt::format("{} in {} on 450 x {}", badge.name, language, height));
                ExpectTheLockedBadgesHint(badge.playerLevel, badge.padlock, badge.button, badge.opensAt, language,
                                          height);
            }
        }
    }
}

TEST(SpinTutorial, ReachingTheSpinExplainsItPointsAtItsIconAndItsFreeSpinUnlocksIt) {
    // The lesson calls the wheel open while no padlock is drawn on the wheel on the road, on either screen.
    {
        SpinLesson tall(1000);
        tall.WaitUntil([&] { return PadlockOnTheWheel(tall); }, "the locked wheel's padlock");
        tall.Win();
        tall.WaitFor(kLessonClose);
        tall.Run(1);
        EXPECT_FALSE(PadlockOnTheWheel(tall)) << "a padlock on the wheel that the lesson calls open";
    }
    SpinLesson game;
    game.WaitUntil([&] { return PadlockOnTheWheel(game); }, "the locked wheel's padlock");
    game.Win();
    game.WaitFor(kLessonClose);
    game.Run(1);
    game.Screenshot("spin_lesson_text");
    EXPECT_EQ(game.Spin(), UnlockState::View);
    EXPECT_FALSE(PadlockOnTheWheel(game)) << "a padlock on the wheel that the lesson calls open";
    game.Tap(kLessonClose);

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

// The console's level commands bring the player to the spin, or past it, while the map shows: the lesson starts
// there, and the wheel on the road, which the map does not build again, drops its padlock as the lesson calls it open
// and stays in sight beside the car that stands on its level now.
TEST(SpinTutorial, ReachedWhileTheMapShowsTheWheelDropsItsPadlock) {
    const int heights[] = {800, 1000};
    const char* const routes[] = {"setLevel 13", "addLevel 3"};
    for (std::size_t l = 0; l < std::size(kEveryLanguage); ++l) {
        for (std::size_t h = 0; h < std::size(heights); ++h) {
            const char* const language = kEveryLanguage[l];
            const int height = heights[h];
            const char* const route = routes[(l + h) % 2];  // each route on both screens
            SCOPED_TRACE(fmt::format("{} in {} on 450 x {}", route, language, height));
            MapGame game(SavedPlayer(12, {}), Speaking(language), {450, height});
            game.ShowMap();
            DevConsole console(game);
            game.WaitUntil([&] { return PadlockOnTheWheel(game); }, "the locked wheel's padlock");
            console.Send(route);
            game.WaitFor(kLessonClose);
            game.Run(1);
            EXPECT_EQ(game.ApplicationServices().UnlockService().Spin().State(), UnlockState::View);
            EXPECT_FALSE(PadlockOnTheWheel(game)) << "a padlock on the wheel that the lesson calls open";
            // The car has driven on to the wheel's level, and leaves the wheel that the lesson speaks of in sight.
            const std::vector<Node> cars = game.OnMap("MapPlayer");
            ASSERT_EQ(cars.size(), 1U) << "the player's car";
            ExpectClearOf(game, cars.front(), game.OnMap("MapLvl_DailySpin"), "the car at the wheel's level");
            if (std::string_view(language) == "en") game.Screenshot(fmt::format("spin_lesson_from_console_{}", height));
        }
    }
}

// The lesson's words keep their button off the bar below, and then the hand on the wheel's icon says what it shows, in
// every language on a short and a tall screen.
TEST(SpinTutorial, TheHandOnTheIconSaysWhatItShows) {
    for (const char* language : kEveryLanguage) {
        for (const int height : {800, 1000}) {
            SCOPED_TRACE(fmt::format("{} on 450 x {}", language, height));
            MapGame game(SavedPlayer(12, {}), Speaking(language), {450, height});
            game.ShowMap();
            DevConsole console(game);
            game.WaitUntil([&] { return PadlockOnTheWheel(game); }, "the locked wheel's padlock");
            console.Send("setLevel 13");
            game.WaitFor(kLessonClose);
            game.Run(1);
            EXPECT_TRUE(game.At(kLessonClose).WorldRect().Intersection(game.At("BottomBar").WorldRect()).Empty())
                << "the lesson's button on the bar below";
            game.Tap(kLessonClose);
            game.WaitFor(kIcon);
            game.WaitUntil([&] { return game.Views().HandDrawer().Active(); }, "the hand");
            game.Run(2);
            ExpectHandSays(
                game, game.At("CircleCutOff").WorldRect(),
                game.ApplicationServices().TranslationService().Translate("DailySpinUnlockedTutorial_TapWheel"),
                "the hand on the wheel", game.Views().Screens().MenuScreen().Go());
            if (std::string_view(language) == "en") game.Screenshot(fmt::format("spin_lesson_says_{}", height));
        }
    }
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
    game.WaitFor(kLessonClose);
    game.Run(1);
    EXPECT_EQ(game.Spin(), UnlockState::View);
    EXPECT_FALSE(PadlockOnTheWheel(game)) << "a padlock on the wheel that the lesson calls open";
}

}  // namespace
}  // namespace Vantor
