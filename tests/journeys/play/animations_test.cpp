/*
 * Checks the animations around a level, from the falling cars and the goal's banner to the rush of
 * leftover moves and the banners of a loss, and that leaving in the middle of them clears
 * everything away. Tests start a level, advance simulated time to a chosen moment, and then look
 * at pieces on screen, the dimming, the camera and the sounds played. The order in which cells are
 * visited in a spiral is tested by itself, without a game.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/game/contracts/i_board_view.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/level_animations.h"
#include "app/play/flow/spiral.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr int kLevel = 13;
// Its six moves and the intro test's three extra ones give the 9 that the counter must show.
constexpr char kEasyWin[] = R"(moves: 6
    cars: R9
    >  .  .  R  R  bin
    >  .  .  .  .  .
    #  G+block  B+sleep  Y+tarp  #  #)";

// The test is itself the game, so its helpers are called without a prefix. Both bases have a
// member named Run, and the using declaration makes the plain name mean the game's.
class LevelAnimations : public testing::Test, public PlayingGame {
protected:
    LevelAnimations() : PlayingGame(kLevel, {}, {360, 640}) {}

    using PlayingGame::Run;

    // Returns with the intro still ahead, so that a test can stop at any moment of it.
    void Begin(std::string_view level, int extraMoves = 0) {
        Play().StartNormalGame(TextLevel(level, kLevel), extraMoves);
    }
    // Counts over everything played since the game was created, not since the last level, and
    // compares file names without folder and extension.
    int TimesHeard(std::string_view sound) {
        const auto& played = Platform().Audio().Played();
        return std::count_if(played.begin(), played.end(),
                             [&](const auto& voice) { return std::filesystem::path(voice.name).stem() == sound; });
    }
    bool IsDimmed() { return Views().CarView().Blend().Go().ActiveInHierarchy(); }
    // Time runs before each picture, so filming also moves the game on: 16 pictures at 0.3 seconds
    // take 4.8 seconds. Tests use a single picture as a timed wait.
    void Film(std::string_view name, int pictures, float seconds) {
        for (int picture = 0; picture < pictures; ++picture) {
            Run(seconds);
            SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("{}_{:02}.png", name, picture));
        }
    }
    // Looks twice: the banners and the background must be gone within two frames, and three
    // seconds later no delayed step may have brought back the dimming, a shifted camera or the
    // falling cars' looping sound.
    void LeaveAndExpectNothingLeft() {
        Views().Screens().ShowMenu(SubScreenType::Map);
        Step(2);
        for (const char* piece : {"RuleBaner", "FinishLevelBanner", "EndOfSpaceBanner", "RushHours_Background"}) {
            EXPECT_FALSE(IsShown(piece)) << piece;
        }
        Run(3);
        EXPECT_FALSE(IsDimmed());
        EXPECT_EQ(GetScene().GetCamera().GetNode().Position().x, 0);
        for (const auto& voice : Platform().Audio().Voices()) {
            EXPECT_THAT(voice.name, testing::Not(testing::HasSubstr("cars_fall_loop")));
        }
    }
};

TEST(Spiral, WindsOutwardsOverEveryCellOnce) {
    // The walk starts at the centre {1, 1} and ends in the corner {0, 0}.
    const std::vector<Point> expected{{1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    EXPECT_EQ(SpiralOutwards({3, 3}), expected);
    for (int width = 1; width <= 12; ++width) {
        for (int height = 1; height <= 12; ++height) {
            const std::vector<Point> cells = SpiralOutwards({width, height});
            for (int i = 0; i < width * height; ++i) {
                // The index i runs row by row: at width 3, i = 5 is the cell {2, 1}. A count of
                // exactly 1 rules out both gaps and repeats, also in grids of a single row or
                // column.
                ASSERT_EQ(std::count(cells.begin(), cells.end(), Point{i % width, i / width}), 1)
                    << width << " x " << height;
            }
        }
    }
}

TEST_F(LevelAnimations, TheIntroCountsExtraMovesDropsTheCarsAndAnnouncesTheGoal) {
    Begin(kEasyWin, 3);
    WaitFor("RuleBaner");
    EXPECT_TRUE(IsDimmed());
    EXPECT_FALSE(TakesTaps());
    EXPECT_EQ(Text("MovesLeftText"), "9");
    for (const FieldModel* field : Game().Model().GameFields()) {
        // Reads as "if it is a car, it has a view": by the time the banner shows, every car must
        // be on the board.
        EXPECT_TRUE(!field->HasType(FieldType::Car) || !Game().View().FindFields(*field).empty()) << field->ToString();
    }
    WaitForIntro();
    EXPECT_FALSE(IsDimmed());
    EXPECT_EQ(TimesHeard("cars_fall_loop"), 1);
}

TEST_F(LevelAnimations, GoalsOnTheGroundArePointedOut) {
    const struct {
        const char* level;
        const char* sound;
        int times;
    } cases[] = {
        {"> R+snow snow .", "snow_in", 1},
        {"> R+grass grass grass .", "grass_in", 3},
        {"> . . . . .\n rail- rail- train>+rail- rail- R+rail- rail-", "train_on", 2},
    };
    // The count of sounds carries over from one level to the next, so each row needs a sound of
    // its own.
    for (const auto& [level, sound, times] : cases) {
        StartLevel(TextLevel(level, kLevel));
        EXPECT_EQ(TimesHeard(sound), times) << level;
    }
}

TEST_F(LevelAnimations, TheRushHourTurnsTheMovesLeftIntoTheSolutionsScore) {
    const StoredSolution solution = StoredSolution::Of(kLevel);
    // The seeds apply to the next game, so they must be set before it starts; otherwise the stored
    // taps would meet other cars and miss the stored score.
    Play().UseSeedsForNextGame(solution.seeds);
    Play().StartNormalGame(ApplicationServices().BoardService().GetBoard(kLevel), 0);
    Film("intro", 16, 0.3F);
    WaitForIntro();
    for (const Point arrow : solution.taps) Move(arrow);
    // Taken after the last tap and before the outro runs. It must be lower than the final score,
    // which shows that the leftover moves added the difference.
    const int beforeTheRush = Game().Controller().ScoreController().RealScore();
    Film("won", 16, 0.35F);

    EXPECT_EQ(WaitForResult(), GameResult::Won);
    EXPECT_EQ(Text("MovesLeftText"), "0");
    EXPECT_LT(beforeTheRush, solution.score);
    EXPECT_EQ(Services().LevelScore().GetPlayerScore(kLevel), solution.score);
}

TEST_F(LevelAnimations, ALossHasTheBannerOfItsCause) {
    ApplicationServices().SettingsService().Content().losingFlow->enable = false;
    // The callback captures this by reference, so the wait below must finish before the variable
    // goes out of scope.
    bool isOver = false;
    Services().Outro().AnimateLost(StartLevel(TextLevel(kEasyWin, kLevel)), [&] { isOver = true; });
    Film("out_of_moves", 1, 0.8F);
    EXPECT_EQ(Text("FinishLevelBanner/Level"), "Out of moves");
    WaitUntil([&] { return isOver; }, "the banner's end");

    StartLevel(TextLevel("cars: R9\n > # R # bin", kLevel));
    Move({0, 0});
    Film("gridlock", 1, 0.8F);
    EXPECT_TRUE(IsShown("EndOfSpaceBanner"));
    // The count spans both losses: the first one's banner made the sound, and the gridlock's must
    // add none.
    EXPECT_EQ(TimesHeard("banner_game_lost"), 1) << "only for the first";
    LeaveAndExpectNothingLeft();
}

TEST_F(LevelAnimations, LeavingAtAnyMomentOfTheIntroLeavesNothingBehind) {
    for (int step = 0; step < 30; ++step) {
        // The moments run from 0.1 to 5.9 seconds in steps of 0.2.
        const float seconds = 0.1F + 0.2F * static_cast<float>(step);
        SCOPED_TRACE(seconds);
        // A life is added in every round, so that thirty abandoned levels do not use up the
        // supply.
        Services().LifeService().AddLifes(1);
        Begin(kEasyWin, 1);
        Run(seconds);
        LeaveAndExpectNothingLeft();
    }
}

TEST_F(LevelAnimations, LeavingAtAnyMomentOfTheOutroLeavesNothingBehind) {
    for (int step = 0; step < 6; ++step) {
        // Counted from the move and not from the level's start, the moments run from 0.1 to 3.1
        // seconds.
        const float seconds = 0.1F + 0.6F * static_cast<float>(step);
        SCOPED_TRACE(seconds);
        StartLevel(TextLevel(kEasyWin, kLevel));
        Move({0, 0});
        Run(seconds);
        LeaveAndExpectNothingLeft();
    }
}

}  // namespace
}  // namespace Vantor
