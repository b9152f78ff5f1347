/*
 * Plays through leaving a level by quitting or restarting it, and through a leave question
 * overtaken by the last move. The tests share LosingGame, whose results list shows when and how
 * often a game is settled, and they check lives and moves after the popups have gone. The quit and
 * restart tests run once for each value of a setting.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_reward_service.h"
#include "tests/journeys/losing/losing_game.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Leaving, QuitForfeitsOnceAtTheTapAndEveryOtherAnswerPlaysOn) {
    for (const bool newFlow : {true, false}) {
        LosingGame game;
        game.SetLosingFlow(newFlow);
        game.Start(LosingGame::kOneMove);
        for (const std::string_view answer : {"PlayButton", "Close", ""}) {
            game.Back();
            game.WaitFor("QuitLevelPopup");
            // An answer that names no button is given with the back key.
            answer.empty() ? game.Back() : game.Tap(fmt::format("QuitLevelPopup/{}", answer));
            game.WaitForNoPopup();
            EXPECT_TRUE(game.TakesTaps());
        }
        EXPECT_THAT(game.results, IsEmpty());

        game.Back();
        // The impatient second tap and back key must not settle the game again. The result is
        // checked before the popup has gone, so it has to come with the tap itself.
        game.TapImpatiently("QuitLevelPopup/LeaveButton");
        EXPECT_THAT(game.results, ElementsAre(GameResult::Terminate));
        game.WaitUntilGone("QuitLevelPopup");
        EXPECT_EQ(game.Lifes().Lifes(), 4);

        game.Run(1);
        game.Back();
        game.WaitUntil([&] { return game.Play().Manager() == nullptr; }, "the way off the board");
        EXPECT_THAT(game.results, ElementsAre(GameResult::Terminate));
    }
}

TEST(Leaving, ARestartCostsOneLifeUnlessLivesAreUnlimited) {
    for (const bool unlimited : {false, true}) {
        LosingGame game;
        if (unlimited) game.Services().RewardService().AddItem(RewardType::LIVES_NOLIMIT, 3'600'000);
        // This reference follows the first board's lifetime, so its end proves that the restart
        // replaced the board.
        const LifetimeRef first = game.Start(LosingGame::kOneMove).Life();
        game.Popups().ShowResetLevel();
        game.WaitFor("ResetLevel");
        EXPECT_THAT(game.Text("ResetLevel/Description"), HasSubstr(unlimited ? "progress" : "a life"));
        game.TapImpatiently("ResetLevel/LeaveButton");
        game.WaitForNoPopup();
        game.WaitForTaps();
        EXPECT_FALSE(first.Alive());
        EXPECT_EQ(game.Lifes().Lifes(), unlimited ? 5 : 3);
    }
}

TEST(Leaving, TheQuestionGoesAwayWhenTheLastMoveEndsTheLevel) {
    LosingGame game;
    game.Start(LosingGame::kOneMove);
    game.TapCell(LosingGame::kIdleArrow);
    // The question opens straight after the last move, so the offer has to take its place without
    // an answer to it.
    game.Popups().ShowResetLevel();
    game.Tap("OutOfMovesPopup/BuyButton");
    game.WaitForNoPopup();
    EXPECT_EQ(game.MovesLeft(), 5);
}

}  // namespace
}  // namespace Vantor
