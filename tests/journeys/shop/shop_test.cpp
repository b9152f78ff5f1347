#include <gmock/gmock.h>

#include "app/contracts/foundation/i_application.h"
#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/ui/i_menu_screen.h"
#include "app/contracts/views/i_shop_popups.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "server/http_server.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr char kFirstBuy[] = "Shop/Slots/Content/CoinSlot/BuyButton";

// The offers stand above the coin packs: the list scrolls down until the button can be tapped.
void ScrollTo(PlayingGame& game, std::string_view list, std::string_view button) {
    for (int i = 0; i < 20 && !game.CanTap(game.At(button)); ++i) {
        game.Wheel(list, -2);
        game.Run(0.3F);
    }
}

// The game's own server on this machine, so that the store can be reached while the device has a network.
struct Shop : testing::Test {
    // The server runs the star race too, whose intro greets the player first.
    Shop() {
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntilGone("StarRaceIntroPopup");
    }

    ServerFolder folder;
    Server::HttpServer server{folder.Options(), {}};
    PlayingGame game{3, {}, HeadlessOptions().size, {server.Address(), Online().serverSecret, ""}};
};

TEST_F(Shop, ThePlayerBuysFromTheShopTabAndSeesItCounted) {
    game.Tap("BottomBar/ShopButton");
    game.Run(0.5F);
    EXPECT_EQ(game.Services().Views().Screens().MenuScreen().CurrentSubScreen()->Type(), SubScreenType::Shop);
    EXPECT_THAT(game.Text(std::string(kFirstBuy) + "/Text"), testing::HasSubstr("4.99"));
    ScrollTo(game, "Shop/Slots", kFirstBuy);

    const int coins = game.State().stats.coins;
    game.Services().App().SetInternetReachabilityTurnedOffManually(true);
    game.Tap(kFirstBuy);  // offline: the store cannot be asked
    game.Tap("ConnectScreen/OkButton");
    game.WaitUntilGone("ConnectScreen");
    EXPECT_FALSE(game.IsShown("StoreSheet"));

    game.Services().App().SetInternetReachabilityTurnedOffManually(false);
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    EXPECT_EQ(game.State().stats.coins, coins + 1000);
    EXPECT_EQ(game.Text("TopBar/CoinsText"), std::to_string(coins + 1000));

    // A cancel leaves the page as it was, ready for the next tap.
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/NoButton");
    game.WaitUntilGone("StoreSheet");
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/NoButton");
    EXPECT_EQ(game.State().stats.coins, coins + 1000);
    EXPECT_EQ(game.State().transactionCount, 1);
}

TEST_F(Shop, ThePlusOfTheCoinCounterOpensTheShop) {
    game.Tap("TopBar/AddCoinsButton");
    game.Run(0.5F);
    EXPECT_EQ(game.Services().Views().Screens().MenuScreen().CurrentSubScreen()->Type(), SubScreenType::Shop);
    EXPECT_TRUE(game.IsShown(kFirstBuy));
}

TEST_F(Shop, ThePaymentsPopupReportsWhetherCoinsWereBought) {
    std::vector<std::string> answers;
    IShopPopups& shop = game.Services().Views().Popups().Shop();
    for (const bool buy : {true, false}) {
        shop.ShowPayments([&] { answers.push_back("bought"); }, [&] { answers.push_back("left"); });
        game.Run(1);
        if (buy) {
            constexpr char kPack[] = "PaymentsScreen/MainWindow/Content/Slots/Content/CoinSlot/BuyButton";
            ScrollTo(game, "PaymentsScreen/MainWindow/Content/Slots", kPack);
            game.Tap(kPack);
            game.Tap("StoreSheet/MainWindow/YesButton");
            game.Tap("ConfirmScreen/MainWindow/OkButton");
        }
        game.Tap("PaymentsScreen/MainWindow/Close");
        game.WaitUntilGone("PaymentsScreen");
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"bought", "left"}));
}

TEST(ShopLook, ThePackListOnShortAndTallScreens) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(3, {}, screen);
        game.Tap("BottomBar/ShopButton");
        game.Run(1);
        game.SaveScreenshot(Testing::BuildFolder() / ("screenshots/shop_" + std::to_string(screen.y) + ".png"));
        game.Services().Views().Popups().Shop().ShowPayments();
        game.Run(1);
        game.SaveScreenshot(Testing::BuildFolder() / ("screenshots/payments_" + std::to_string(screen.y) + ".png"));
    }
}

}  // namespace
}  // namespace Vantor
