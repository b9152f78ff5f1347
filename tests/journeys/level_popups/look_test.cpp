/*
 * Walks one running game per screen size through the level's start, lost, quit and won popups,
 * checking that each covers the screen and that its buttons can be tapped. The lambdas share that
 * game, so a popup has to be left with the back key before the next one is opened. The last popup
 * is left by its own button instead, to catch the coins on their way.
 */
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_level_score_service.h"
#include "engine/ui/button.h"
#include "tests/journeys/level_popups/popup_game.h"
#include "tests/journeys/support/popup_cover.h"

namespace Vantor {
namespace {

constexpr int kLevel = 40;
constexpr int kHard = 37;
// While a level that counts for its task is about to start, the road trip's button stands over the dimming.
constexpr std::string_view kRoadTrip = "ProgressEventButton";

// Tries positions upwards from 20 with no upper bound, so the content must hold a board with two
// targets from there on.
int FirstWithTwoGoals(PopupGame& game) {
    int position = 20;
    while (game.ApplicationServices().BoardService().GetBoard(position)->boardData->Targets().size() < 2) ++position;
    return position;
}

// Also leaves a picture of each in the build folder's screenshots/.
TEST(LevelPopups, EveryButtonIsWithinReachOnShortAndTallScreens) {
    for (const PixelSize screen : {PixelSize{540, 960}, PixelSize{540, 1200}}) {
        PopupGame game(kLevel, screen);
        const auto look = [&](std::string_view name, const std::vector<std::string_view>& lifted = {}) {
            game.Run(2);
            game.Screenshot(fmt::format("{}_{}", screen.y, name));
            ExpectPopupCoversScreen(game, name, lifted);
            const Node popup = game.Views().Popups().Manager().Active()->Go();
            for (const auto& button : popup.GetAllInChildren<Button>()) {
                EXPECT_TRUE(game.CanTap(button->GetNode())) << button->GetNode().Path();
            }
        };
        const auto lookAndLeave = [&](std::string_view name, const std::vector<std::string_view>& lifted = {}) {
            look(name, lifted);
            game.Back();
            game.Run(2);
        };
        const auto board = [&](int position) { return game.ApplicationServices().BoardService().GetBoard(position); };

        game.Services().LevelScore().SetStars(2, kHard);
        game.OpenStart(kLevel);
        lookAndLeave("start", {kRoadTrip});
        game.OpenStart(kHard);
        lookAndLeave("start_hard", {kRoadTrip});
        game.Popups().ShowLevelStart(board(FirstWithTwoGoals(game)), GameType::EndlessLevels);
        lookAndLeave("start_endless", {kRoadTrip});

        game.End(board(kLevel), GameExitType::Lose);
        lookAndLeave("retry");
        // With the losing flow on, a loss shows the retry popup; with it off, the same call leads
        // to LevelLosePopup. The switch therefore stands between the two losses, and it stays off
        // for the rest of this game.
        game.SetLosingFlow(false);
        game.End(board(12), GameExitType::Quit);
        lookAndLeave("quit");
        game.End(board(FirstWithTwoGoals(game)), GameExitType::Lose);
        lookAndLeave("lost");

        game.Win(kHard, true);
        lookAndLeave("won_hard");
        game.Win(kLevel);
        // Looked at without leaving, since the tap below needs the popup still up.
        look("won");
        game.Tap("LevelWonPopup/NextButton");
        game.Run(1.35F);
        game.Screenshot(fmt::format("{}_won_coins", screen.y));
    }
}

}  // namespace
}  // namespace Vantor
