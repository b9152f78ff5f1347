/*
 * Buys the first coin pack through the purchase service and answers the store by a tap or the
 * Escape key. The fixture's callbacks count how each purchase ended, and the tests compare those
 * counts with the coins and the transactions in the game's state.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

// Until the shop's own screens sell them, a pack is bought as they will: through the purchase service.
struct StoreSheet : testing::Test {
    // Returns with the sheet still open, so the caller has to answer it before buying again. The
    // assertion ends this method before front() is reached on an empty list.
    void Buy() {
        const auto packs = services.StoreService().GetAvailableCoinPacks();
        ASSERT_FALSE(packs.empty());
        services.Purchase().Buy(services.Life(), *packs.front(), [this] { ++bought; }, [this] { ++failed; });
        game.WaitFor("StoreSheet/MainWindow/YesButton");
        game.Run(0.5F);
    }
    int Coins() { return game.State().stats.coins; }

    PlayingGame game{3};
    // Taken from the game, so it has to be declared after it: members are initialised in the order
    // of declaration.
    ICarServices& services = game.Services();
    int bought = 0;
    int failed = 0;
};

TEST_F(StoreSheet, ThePlayerPaysOnceOrLeavesWithoutPaying) {
    const int coins = Coins();
    Buy();
    EXPECT_THAT(game.Text("StoreSheet/MainWindow/Content/Description"), testing::HasSubstr("$4.99"));
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.WaitUntilGone("StoreSheet");
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(bought, 1);

    Buy();
    game.Tap("StoreSheet/MainWindow/NoButton");
    game.WaitUntilGone("StoreSheet");
    Buy();
    game.Press(Key::Escape);
    game.WaitUntilGone("StoreSheet");
    // The No button and Escape each end a purchase as failed, so two refusals give 2, while coins
    // and transactions stay as the one payment left them.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(game.State().transactionCount, 1);
}

TEST_F(StoreSheet, ADeclinedPaymentShowsNoSheetAndEndsWhenItsRefusalIsRead) {
    const int coins = Coins();
    // Set before the purchase starts, so that the store refuses it without showing its sheet.
    services.Framework().Purchases().SimulateFailure(PurchaseFailureType::PaymentDeclined);
    services.Purchase().Buy(
        services.Life(), *services.StoreService().GetAvailableCoinPacks().front(), [this] { ++bought; },
        [this] { ++failed; });
    game.WaitFor("StoreRefusal/MainWindow/OkButton");
    EXPECT_FALSE(game.IsShown("StoreSheet"));
    // The failure is reported only after the refusal is closed, so the count is still 0 here and 1
    // below.
    EXPECT_EQ(failed, 0);
    game.Press(Key::Escape);
    game.WaitUntilGone("StoreRefusal");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Coins(), coins);
}

TEST(StoreSheetLook, SaysThatNothingIsCharged) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(3, {}, screen);
        ICarServices& services = game.Services();
        services.Purchase().Buy(services.Life(), *services.StoreService().GetAvailableCoinPacks().front(), {}, {});
        game.WaitFor("StoreSheet/MainWindow/YesButton");
        game.Run(1);
        EXPECT_THAT(game.Text("StoreSheet/Note"), testing::HasSubstr("nothing is charged"));
        game.SaveScreenshot(Testing::BuildFolder() / ("screenshots/store_sheet_" + std::to_string(screen.y) + ".png"));
    }
}

}  // namespace
}  // namespace Vantor
