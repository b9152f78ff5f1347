/*
 * Runs levels out of moves and checks what the offers to continue grant, cost and report, in the
 * newer losing flow and in the older one chosen by SetLosingFlow(false). A typical test builds a
 * LosingGame, adjusts flow, packs or coins, calls RunOutOfMoves to bring up the offer, and taps a
 * button. A sale completes some time after its tap, so most tests wait until no popup is left
 * before they read coins, moves and boosters. Declined offers are followed through to the recorded
 * results instead.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/framework/z_analytics.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "gameplay/setup/game_session.h"
#include "tests/app/support/absent/empty_shop.h"
#include "tests/app/support/test_framework.h"
#include "tests/journeys/losing/losing_game.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Only paid continues are offered.
void NoVideos(PlayingGame& game) {
    // Handed to LosingGame's constructor, so the double is registered while the game is being set
    // up.
    MakeDouble<IAdsService, EmptyAdsService>(game.ServiceDoubles(), nullptr);
}

TEST(Continues, APackIsPaidOnceWhenItsMovesLandAndTheLevelCanBeWon) {
    LosingGame game;
    game.RunOutOfMoves();
    game.TapImpatiently("OutOfMovesPopup/BuyButton");
    game.WaitFor("RewardDisplayer");
    // Going back while the rewards are on display neither cancels the purchase nor brings the
    // payment forward.
    game.Back();
    // The two waits bracket the payment: at 1.8 s the coins are untouched, at 2.1 s the 200 are
    // gone.
    game.Run(1.8F);
    EXPECT_EQ(game.Coins(), LosingGame::kCoins);
    game.Run(0.3F);
    EXPECT_EQ(game.Coins(), LosingGame::kCoins - 200);

    game.WaitForNoPopup();
    game.Run(2);
    EXPECT_EQ(game.Moves(), "5");
    EXPECT_EQ(game.Game().Session().NextCar().type, BoostType::JOKER);
    game.Move(LosingGame::kWinningArrow);
    EXPECT_EQ(game.WaitForResult(), GameResult::Won);
}

TEST(Continues, EachPaidContinueCostsMoreUpToTheLastPack) {
    LosingGame game;
    // Exactly the sum of the four prices, 1300, so a wrong charge either stops a later purchase or
    // leaves coins at the end.
    game.SetCoins(200 + 300 + 400 + 400);
    // The price climbs by pack and then stays at the last one, hence 400 twice.
    for (const char* price : {"200", "300", "400", "400"}) {
        game.RunOutOfMoves();
        game.WaitFor("OutOfMovesPopup");
        EXPECT_EQ(game.Text("BuyButton/Price"), price);
        game.Tap("BuyButton");
        game.WaitForNoPopup();
    }
    EXPECT_EQ(game.Coins(), 0);
}

TEST(Continues, OnlyALeadingBoosterBecomesTheNextCarAndTheRestIsKept) {
    // Rewards pair with the quantities 1 and 2 by position. CLEAN first becomes the next car as
    // CLOWN and the two POLICE go to the stock; COIN first leaves no next car and adds 1 coin; an
    // empty list still sells the moves.
    const struct {
        std::vector<std::string> rewards;
        BoostType nextCar;
        int police;
        int coins;
    } cases[] = {{{"CLEAN", "POLICE"}, BoostType::CLOWN, 2, 0},
                 {{"COIN", "POLICE"}, BoostType::NONE, 2, 1},
                 {{}, BoostType::NONE, 0, 0}};
    for (const bool newFlow : {true, false}) {
        for (const auto& c : cases) {
            LosingGame game(LosingGame::kEverythingUnlocked, NoVideos);
            game.SetLosingFlow(newFlow);
            // Pack 1 is what the default button sells in both flows here, for 200 coins. The
            // reference edits the settings themselves, so it has to happen before the offer opens.
            ContinuesPack& pack = *game.ApplicationServices().SettingsService().GetContinuesPack(1);
            pack.rewardTypes = c.rewards;
            pack.rewardQuantities = {1, 2};
            game.RunOutOfMoves();
            game.TapImpatiently(newFlow ? "BuyButton" : "KeepPlayingButton");
            game.WaitForNoPopup();

            EXPECT_EQ(game.MovesLeft(), 5);
            EXPECT_EQ(game.Game().Session().NextCar().type, c.nextCar);
            // The stock holds two police from the start, so a pack with two more makes four.
            EXPECT_EQ(game.Stock(BoostType::POLICE), 2 + c.police);
            EXPECT_EQ(game.Coins(), LosingGame::kCoins - 200 + c.coins);
        }
    }
}

// What a sale does, in the order of the reports: the bonus car before the sale is reported, the report before the
// coins are taken. The older single offer plays on first, so its moves are there when it is paid for.
TEST(Continues, ASaleGrantsReportsAndPaysInItsOrder) {
    // The moves at payment tell the order apart: 0 means the coins went before the moves were
    // added, 5 means play had already resumed. The shorter prefix offer_ accepts any report whose
    // name begins that way.
    const struct {
        const char* what;
        bool newFlow;
        int position;
        const char* button;
        const char* sale;
        bool bonusCar;
        int movesWhenPaid;
    } cases[] = {
        {"the new flow", true, 10, "OutOfMovesPopup/BuyButton", R"({"name":"offer_purchased")", true, 0},
        {"the older boxes", false, 10, "TwoOffersPopup/KeepPlayingButton", R"({"name":"offer_)", true, 0},
        {"the single offer", false, 0, "BuyContinuesPopup/BuyButton", R"({"name":"offer_)", false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LosingGame game(LosingGame::kEverythingUnlocked, NoVideos);
        game.SetLosingFlow(c.newFlow);
        // Both packs get the same contents, so the outcome does not hang on which of them the
        // button sells.
        for (const int index : {0, 1}) {
            ContinuesPack& pack = *game.ApplicationServices().SettingsService().GetContinuesPack(index);
            pack.rewardTypes = {"CLEAN", "POLICE"};
            pack.rewardQuantities = {1, 2};
        }
        const auto events = [&] { return SinkEvents(game.ApplicationServices().Framework(), kVdaSink); };
        std::optional<std::pair<std::string, int>> paid;  // the last report and the moves, when the coins went
        game.Services().Coins().OnCoinsChanged().Subscribe(game.ApplicationServices().Life(), [&](int) {
            // Later coin changes are ignored. The last report at this moment shows what was sent
            // before the coins went.
            if (!paid) paid.emplace(events().back(), game.MovesLeft());
        });
        game.StartLevel(game.TextLevel(LosingGame::kOneMove, c.position));
        game.RunOutOfMoves();
        // Marks where the purchase begins, so that reports sent earlier, while the offer came up,
        // are not counted.
        const std::size_t before = events().size();
        game.TapImpatiently(c.button);
        game.WaitForNoPopup();

        std::vector<std::string> reports;
        const std::vector<std::string> sent = events();
        for (std::size_t i = before; i < sent.size(); ++i) {
            const std::string& event = sent[i];
            // Cutting at the first comma keeps just the name part, such as
            // {"name":"gameplay_bonus", which makes a failed comparison readable.
            if (event.starts_with(c.sale) || event.starts_with(R"({"name":"gameplay_bonus")"))
                reports.push_back(event.substr(0, event.find(',')));
        }
        // With a bonus car there must be exactly two reports, the car and then the sale. Without
        // one, it is enough that the sale comes last.
        if (c.bonusCar) {
            ASSERT_EQ(reports.size(), 2U);
            EXPECT_THAT(reports[0], StartsWith(R"({"name":"gameplay_bonus")"));
        }
        ASSERT_FALSE(reports.empty());
        EXPECT_THAT(reports.back(), StartsWith(c.sale));
        ASSERT_TRUE(paid.has_value());
        EXPECT_THAT(paid->first, StartsWith(c.sale)) << "the sale is reported before the coins are taken";
        EXPECT_EQ(paid->second, c.movesWhenPaid);
    }
}

TEST(Continues, TheOlderOfferSellsTheMarkedBox) {
    LosingGame game(LosingGame::kEverythingUnlocked, NoVideos);
    game.SetLosingFlow(false);
    game.RunOutOfMoves();
    // Marking a box does not buy it. The button then sells the marked one, here for 150 coins
    // instead of 200 and without a next car.
    game.Tap("LeftBox");
    game.TapImpatiently("KeepPlayingButton");
    game.WaitForNoPopup();
    EXPECT_EQ(game.Coins(), LosingGame::kCoins - 150);
    EXPECT_EQ(game.MovesLeft(), 5);
    EXPECT_EQ(game.Game().Session().NextCar().type, BoostType::NONE);
}

TEST(Continues, TooFewCoinsChangeNothingAndDecliningLosesOnce) {
    for (const bool newFlow : {true, false}) {
        LosingGame game(LosingGame::kEverythingUnlocked, NoVideos);
        game.SetLosingFlow(newFlow);
        // One coin short of the 200 asked, so the tap on the offer leads to the shop instead of a
        // sale.
        game.SetCoins(199);
        game.RunOutOfMoves();
        game.Tap(newFlow ? "BuyButton" : "KeepPlayingButton");
        game.Tap("PaymentsScreen/MainWindow/Close");
        // Leaving the shop without buying must not count as declining: the level is still
        // undecided.
        EXPECT_THAT(game.results, IsEmpty());

        game.TapImpatiently(newFlow ? "OutOfMovesPopup/Close" : "TwoOffersPopup/Close");
        // Each flow asks once more, since the level would have counted for the progress event.
        game.Tap(newFlow ? "LossConfirmationPopup/Close" : "LoseConfirmationPopupEvents/Exit");
        game.WaitForResult();
        // The extra second gives a second loss time to show up, which ElementsAre with a single
        // result would catch.
        game.Run(1);
        EXPECT_THAT(game.results, ElementsAre(GameResult::Lose));
        EXPECT_EQ(game.Coins(), 199);
        EXPECT_EQ(game.MovesLeft(), 0);
        if (newFlow) continue;
        std::vector<std::string> asked;
        for (const std::string& event : SinkEvents(game.ApplicationServices().Framework(), kVdaSink)) {
            // Keeps the reports of the older flow's last question. Exactly one open and one close
            // are expected, in that order.
            if (event.find(R"("st2":"progress_lose")") != std::string::npos) asked.push_back(event);
        }
        EXPECT_THAT(asked, ElementsAre(StartsWith(R"({"name":"open")"), StartsWith(R"({"name":"close")")))
            << "the question and its answer";
    }
}

TEST(Continues, TheLastQuestionBeforeALossComesBackToItselfFromTheShop) {
    LosingGame game(LosingGame::kEverythingUnlocked, NoVideos);
    game.SetLosingFlow(true);
    game.SetCoins(199);
    game.RunOutOfMoves();
    game.Tap("OutOfMovesPopup/Close");
    game.WaitFor("LossConfirmationPopup/DynamicUiPlaceholder");
    EXPECT_EQ(game.Text("LossConfirmationPopup/Title"), "Are you sure?");
    game.Tap("LossConfirmationPopup/BuyButton");
    game.Tap("PaymentsScreen/MainWindow/Close");
    // Closing the shop leads back to the question it was opened from, not to the offer before it,
    // and no result has been recorded yet.
    game.WaitFor("LossConfirmationPopup");
    EXPECT_FALSE(game.IsShown("OutOfMovesPopup"));
    EXPECT_THAT(game.results, IsEmpty());

    game.TapImpatiently("LossConfirmationPopup/Close");
    game.WaitForResult();
    game.Run(1);
    EXPECT_THAT(game.results, ElementsAre(GameResult::Lose));
    EXPECT_EQ(game.Coins(), 199);
}

// The offer's own coins read as the top bar's, in the player's language, and follow coins bought meanwhile.
TEST(Continues, TheOffersCoinsReadAsTheTopBarsAndFollowACoinBought) {
    LosingGame game;
    game.SetCoins(1050);
    game.RunOutOfMoves();
    game.WaitFor("OutOfMovesPopup");
    EXPECT_EQ(game.Text("OutOfMovesPopup/Safe/Coins/Count"), "1,050");
    // Added while the offer is open: 1050 + 1500 must read 2,550 without reopening it.
    game.Services().Coins().Add(1500);
    game.Run(0.1F);
    EXPECT_EQ(game.Text("OutOfMovesPopup/Safe/Coins/Count"), "2,550");
}

TEST(Continues, TheFirstLevelsAreFree) {
    LosingGame game;
    game.SetCoins(0);
    game.StartLevel(game.TextLevel(LosingGame::kOneMove, 1));
    // The second round shows that a free continue does not make the next one cost anything, as the
    // paid ones grow dearer.
    for (int i = 0; i < 2; ++i) {
        game.RunOutOfMoves();
        game.WaitFor("BuyContinuesPopup/GratisContainer");
        game.TapImpatiently("BuyButton");
        game.WaitForNoPopup();
        EXPECT_EQ(game.MovesLeft(), 5);
    }
    EXPECT_EQ(game.Coins(), 0);
}

// The tile of a continue's moves says its word in the form of its count, as the moves counter does.
TEST(Continues, TheMovesTileTakesTheFormOfItsCount) {
    // Polish needs three forms, for 1, 3 and 5. Russian 21 takes the singular because it ends in
    // 1, so a plain test for "more than one" would fail here.
    const struct {
        const char* language;
        int moves;
        const char* word;
    } cases[] = {{"pl", 5, "ruchów"}, {"pl", 3, "ruchy"}, {"pl", 1, "ruch"}, {"ru", 5, "ходов"},
                 {"ru", 21, "ход"},   {"en", 1, "move"},  {"en", 5, "moves"}};
    for (const auto& c : cases) {
        // The language is set while the game is starting, before any text is shown.
        LosingGame game(HudGame::kEverythingUnlocked,
                        [&](PlayingGame& starting) { starting.Platform().Device().facts.language = c.language; });
        game.Content().parameters->front()->continuesMoves = c.moves;
        game.StartLevel(game.TextLevel(LosingGame::kOneMove, 1));  // whose continues are the plain popup's
        game.RunOutOfMoves();
        game.WaitFor("BuyContinuesPopup/MovesIcon/MovesDescription");
        EXPECT_EQ(game.Text("BuyContinuesPopup/MovesIcon/Moves"), fmt::format("+{}", c.moves));
        EXPECT_EQ(game.Text("BuyContinuesPopup/MovesIcon/MovesDescription"), c.word) << c.language << " " << c.moves;
    }
}

TEST(Continues, ARushWarnsBeforeTheOlderOfferCloses) {
    LosingGame game;
    game.SetLosingFlow(false);
    game.Play().StartRewardRushGame(game.TextLevel(LosingGame::kOneMove, 1));
    int closed = 0;
    game.Popups().ShowBuyContinuesPopup(game.WaitForIntro(), {}, [&] { ++closed; });
    // In a rush the first attempt to close shows a warning and leaves the offer open; going back
    // from there closes it, and the callback runs once.
    game.TapImpatiently("TwoOffersPopup/Close");
    game.Run(1);
    EXPECT_TRUE(game.IsShown("TwoOffersPopup/Warning"));
    game.Back();
    game.WaitForNoPopup();
    EXPECT_EQ(closed, 1);
}

TEST(Continues, AGapInThePacksIsReportedAndStillLeavesAWayOn) {
    LosingGame game;
    game.AllowErrors();
    game.ApplicationServices().SettingsService().GetContinuesPack(0)->extendedCost = 70;
    // Moving pack 1 to position 9 leaves its old place empty. The offer then falls back to pack 0
    // at its extended cost of 70, and the gap is reported as one error.
    game.ApplicationServices().SettingsService().GetContinuesPack(1)->position = 9;
    game.RunOutOfMoves();
    game.Tap("BuyButton");
    game.WaitForNoPopup();
    EXPECT_EQ(game.Coins(), LosingGame::kCoins - 70);
    EXPECT_EQ(game.Errors().size(), 1U);

    // With no packs at all there is nothing to sell, so both popups come without a buy button, and
    // going back through them ends in a loss.
    game.Content().continuesPack = {};
    game.RunOutOfMoves();
    game.WaitFor("OutOfMovesPopup");
    EXPECT_FALSE(game.IsShown("OutOfMovesPopup/BuyButton"));
    game.Back();
    game.WaitFor("LossConfirmationPopup");
    EXPECT_FALSE(game.IsShown("LossConfirmationPopup/BuyButton")) << "nor the last question before the loss";
    game.Back();
    EXPECT_EQ(game.WaitForResult(), GameResult::Lose);
}

TEST(Continues, NothingIsOfferedOrSoldForALevelThatWasLeft) {
    LosingGame game;
    game.RunOutOfMoves();
    game.Tap("BuyButton");
    // Restarts while the purchase is still under way. The coins must stay whole even after 3 s,
    // longer than a sale takes to be paid.
    game.Play().Restart({});
    game.WaitForIntro();
    game.Run(3);
    EXPECT_EQ(game.Coins(), LosingGame::kCoins);

    game.RunOutOfMoves();
    // Forfeits right after the moves run out, before the offer is up; it must not appear over a
    // level that has ended.
    game.Play().Manager()->GameForfeit();
    game.Run(3);
    EXPECT_FALSE(game.IsShown("OutOfMovesPopup"));
}

}  // namespace
}  // namespace Vantor
