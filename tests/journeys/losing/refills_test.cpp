/*
 * Buys boosters, lives and fuel from the losing popups and checks coins, stock and callbacks after
 * each purchase. Prices are tested at their edge, with one coin too few and with the exact sum,
 * and impatient taps show that nothing is paid for twice. Callbacks made by Note write into heard,
 * which gives both the number and the order of the answers.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_fuel_service.h"
#include "shared/text.h"
#include "tests/journeys/losing/losing_game.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Both bases have a member called Run, so the using-declaration below picks the game's for the
// tests.
class Refills : public testing::Test, public LosingGame {
protected:
    using LosingGame::Run;

    // The callback keeps a pointer to the fixture and appends its word on every call, so an answer
    // given twice shows up as two entries.
    Callback Note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }

    void SetFuelOnSale(bool onSale) { Content().gatekeeper->front()->fuelRefillEnabled = onSale; }

    std::vector<std::string> heard;
};

TEST_F(Refills, EachBoosterIsBoughtOnceWithExactlyItsPrice) {
    Start(kOneMove);
    for (const BoostType type : {BoostType::JOKER, BoostType::CLOWN, BoostType::POLICE, BoostType::TOWTRUCK}) {
        const int cost = ApplicationServices().SettingsService().GetBoostPack(type)->cost;
        Boosts().SetBoostAmount(type, 0);
        // One coin short of the price, the buy button has to open the shop and leave the stock at
        // zero.
        SetCoins(cost - 1);
        Tap(Hud().BoostPanel().GetButton(type)->Go());
        Tap("BuyBoostPopup/BuyButton");
        WaitFor("PaymentsScreen");
        EXPECT_EQ(Stock(type), 0);

        SetCoins(cost);
        Tap("PaymentsScreen/MainWindow/Close");
        // The booster popup is still open beneath the shop. With exactly the price in the purse,
        // one purchase leaves 0 coins and 3 boosters, and a second would change the stock or the
        // coins.
        TapImpatiently("BuyBoostPopup/BuyButton");
        Tap("ConfirmScreen/OkButton");
        WaitForNoPopup();
        EXPECT_EQ(Stock(type), 3);
        EXPECT_EQ(Coins(), 0);
    }
}

TEST_F(Refills, ARestartWithoutALifeGoesOnAfterTheRefill) {
    Lifes().SetLifesAndDispatch(1);
    const LifetimeRef first = Start(kOneMove).Life();
    Popups().ShowResetLevel();
    Tap("ResetLevel/LeaveButton");
    // Declining the refill returns to the restart question, which can then be answered again.
    Tap("NoLifesPopup/Close");
    Tap("ResetLevel/LeaveButton");
    TapImpatiently("NoLifesPopup/BuyButton");
    WaitFor("ConfirmScreen");
    EXPECT_EQ(Lifes().Lifes(), 5);
    // The refill is already paid, but the first board lives on until the confirmation is
    // dismissed.
    EXPECT_TRUE(first.Alive());

    Back();
    WaitUntil([&] { return !first.Alive(); });
    EXPECT_EQ(Lifes().Lifes(), 4);
    // One refill at 250 leaves 750 of the 1000 coins, although the button was tapped twice.
    EXPECT_EQ(Coins(), kCoins - 250);
}

// On the menu the shop's own page sells the coins.
TEST_F(Refills, WithoutCoinsTheLivesPopupLeadsToTheShop) {
    Lifes().SetLifesAndDispatch(0);
    // One coin below the price of 250.
    SetCoins(249);
    Popups().ShowNoLifes(Note("success"), Note("fail"));
    Tap("NoLifesPopup/BuyButton");
    WaitForNoPopup();
    WaitFor("Shop/Slots/Content/CoinSlot/BuyButton");
    EXPECT_EQ(Coins(), 249);
    EXPECT_EQ(Lifes().Lifes(), 0);
}

TEST_F(Refills, FuelIsBoughtOnceBeforeTheLevelRuns) {
    Services().Fuel().SetFuelsAndDispatch(0);
    Popups().ShowNoFuel(Note("run"), Note("fail"));
    TapImpatiently("FuelPopup/BuyButton");
    Tap("ConfirmScreen/OkButton");
    WaitForNoPopup();
    // The success callback is heard once and the failure callback not at all, despite the second
    // tap and the back key.
    EXPECT_THAT(heard, ElementsAre("run"));
    EXPECT_EQ(Services().Fuel().Fuels(), 3);
    EXPECT_EQ(Coins(), kCoins - 150);
}

TEST_F(Refills, TheBackKeyDeclinesBothFuelPopups) {
    Services().Fuel().SetFuelsAndDispatch(0);
    for (const bool onSale : {true, false}) {
        SetFuelOnSale(onSale);
        Popups().ShowNoFuel(Note("run"), Note("fail"));
        WaitFor("FuelPopup");
        EXPECT_EQ(IsShown("FuelPopup/BuyButton"), onSale);
        Back();
        WaitForNoPopup();
    }
    // One entry per round, as heard is not emptied between them.
    EXPECT_THAT(heard, ElementsAre("fail", "fail"));
}

TEST_F(Refills, TheDisplayerSkipsSurplusRewardsAndNeverCountsFromBelowZero) {
    Start(kOneMove);
    // The purse of 40 is smaller than the reward of 100, so a counter that started at the balance
    // less the reward would show -60.
    SetCoins(40);
    std::vector<Reward> rewards(6, Reward::Of(RewardType::WS_GOLDEN_GARAGEBOOST, 1));
    rewards[0] = Reward::Of(RewardType::COIN, 100);
    Popups().ShowRewardWithMovesDisplayer({{rewards, Note("close")}, 5, Note("moves")});
    WaitFor("RewardDisplayer");
    for (const auto& [place, scale] : {std::pair{"MovesRewardPlace", 2.5F}, {"Place1", 1.5F}, {"Place4", 1.5F}}) {
        EXPECT_EQ(At(fmt::format("RewardDisplayer/{}/Item/Control", place)).LocalScale(), Vec3(scale)) << place;
    }
    int lowest = Coins();
    // The condition also samples the counter each time it is evaluated, and so catches the lowest
    // number shown while the popup is open. Commas are removed because stoi would stop at one and
    // read 1,040 as 1.
    WaitUntil([&] {
        if (IsShown("RewardDisplayer"))
            lowest = std::min(lowest, std::stoi(ReplaceAll(Text("RewardDisplayer/Coins/Count"), ",", "")));
        return !IsShown("RewardDisplayer");
    });
    EXPECT_THAT(lowest, testing::AllOf(testing::Ge(0), testing::Lt(10)));
    // The callback for the moves comes before the one for closing.
    EXPECT_THAT(heard, ElementsAre("moves", "close"));
}

}  // namespace
}  // namespace Vantor
