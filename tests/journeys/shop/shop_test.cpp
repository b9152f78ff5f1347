#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/geasture_service.h"
#include "app/foundation/time_service.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/popups_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "server/http_server.h"
#include "tests/app/support/analytics_services.h"
#include "tests/app/support/test_framework.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/dev_console.h"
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

/// The shop page's slots of one template, from the top.
std::vector<Node> Slots(PlayingGame& game, std::string_view prefix) {
    std::vector<Node> slots;
    for (const Node slot : game.At("Shop/Slots/Content").Children()) {
        if (slot.ActiveSelf() && slot.Name().starts_with(prefix)) slots.push_back(slot);
    }
    return slots;
}

/// Scrolls either way until the node can be tapped. Screen points count upwards.
void ScrollToNode(PlayingGame& game, Node button) {
    for (int i = 0; i < 40 && !game.CanTap(button); ++i) {
        const bool below = game.ScreenPointOf(button).y < game.ScreenPointOf(game.At("Shop/Slots")).y;
        game.Wheel("Shop/Slots", below ? -1.0F : 1.0F);
        game.Run(0.3F);
    }
}

/// The page's picture. A slot that the list shows whole has its texts on screen and translated; one at the list's edge
/// is only partly shown, as it should be.
void LookAtPage(PlayingGame& game, const std::filesystem::path& file) {
    game.SaveScreenshot(file);
    const Rect list = game.At("Shop/Slots").WorldRect();
    const Rect window = game.Views().Layers().GetCanvas().WorldRect();
    for (const Node slot : game.At("Shop/Slots/Content").Children()) {
        const Rect place = slot.WorldRect();
        if (slot.ActiveInHierarchy() && list.Contains(place.min) && list.Contains(place.max))
            ExpectTextsOnScreen(slot, window, file.stem().string());
    }
}

/// Pays for what the button sells and closes the confirmation.
void PayAt(PlayingGame& game, Node button) {
    ScrollToNode(game, button);
    game.Tap(button);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    game.Run(1);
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
    EXPECT_EQ(game.Views().Screens().MenuScreen().CurrentSubScreen()->Type(), SubScreenType::Shop);
    EXPECT_THAT(game.Text(std::string(kFirstBuy) + "/Text"), testing::HasSubstr("4.99"));
    ScrollTo(game, "Shop/Slots", kFirstBuy);

    const int coins = game.State().stats.coins;
    game.ApplicationServices().App().SetInternetReachabilityTurnedOffManually(true);
    game.Tap(kFirstBuy);  // offline: the store cannot be asked
    game.Tap("ConnectScreen/OkButton");
    game.WaitUntilGone("ConnectScreen");
    EXPECT_FALSE(game.IsShown("StoreSheet"));

    game.ApplicationServices().App().SetInternetReachabilityTurnedOffManually(false);
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    EXPECT_EQ(game.State().stats.coins, coins + 1000);
    EXPECT_EQ(game.Text("TopBar/CoinsText"), Engine::FormatNumber(coins + 1000, "en"));

    // A cancel leaves the page as it was, ready for the next tap.
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/NoButton");
    game.WaitUntilGone("StoreSheet");
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/NoButton");
    EXPECT_EQ(game.State().stats.coins, coins + 1000);
    EXPECT_EQ(game.State().transactionCount, 1);
}

TEST_F(Shop, EveryPackAndOfferOfThePageIsBoughtByTapsAndCountedOnce) {
    game.Tap("BottomBar/ShopButton");
    game.Run(1);
    const struct {
        std::string_view slot;
        std::vector<int> coins;
    } kinds[] = {{"PaymentsBigBox", {8000, 3000}}, {"CoinSlot", {1000, 2750, 6000, 13000, 28000, 75000}}};
    int transactions = 0;
    for (const auto& kind : kinds) {
        ASSERT_EQ(Slots(game, kind.slot).size(), kind.coins.size()) << kind.slot;
        for (std::size_t i = 0; i < kind.coins.size(); ++i) {
            SCOPED_TRACE(fmt::format("{} {}", kind.slot, i + 1));
            const int coins = game.State().stats.coins;
            PayAt(game, Slots(game, kind.slot).at(i).At("BuyButton"));
            EXPECT_EQ(game.State().stats.coins, coins + kind.coins[i]);
            EXPECT_EQ(game.Text("TopBar/CoinsText"), Engine::FormatNumber(coins + kind.coins[i], "en"));
            EXPECT_EQ(game.State().transactionCount, ++transactions);
        }
    }
}

// A tester tells the store from the console to turn payments down, before its sheet: the store says so, as a store's
// own sheet does, nothing is granted, and once that is read the pack can be tapped again.
TEST_F(Shop, ADeclinedPaymentIsSaidGrantsNothingAndLeavesThePageReady) {
    DevConsole console(game);
    EXPECT_EQ(console.Send("storeFail decline"), "Every purchase ends PaymentDeclined");
    game.Tap("BottomBar/ShopButton");
    game.Run(1);
    ScrollTo(game, "Shop/Slots", kFirstBuy);
    const int coins = game.State().stats.coins;
    const struct {
        const char* how;
        const char* said;
    } cases[] = {{"decline", "Your payment was declined. Nothing was charged."},
                 {"fail", "The purchase could not be completed. Nothing was charged."},
                 {"unavailable", "Purchases are not available right now."}};
    for (const auto& c : cases) {
        console.Send(std::string("storeFail ") + c.how);
        game.Tap(kFirstBuy);
        game.WaitFor("StoreRefusal/MainWindow/OkButton");
        EXPECT_EQ(game.Text("StoreRefusal/MainWindow/Content/Description"), c.said);
        EXPECT_FALSE(game.IsShown("StoreSheet"));
        game.Tap("StoreRefusal/MainWindow/OkButton");
        game.WaitUntilGone("StoreRefusal");
        game.Run(0.5F);
        EXPECT_FALSE(game.IsShown("ConfirmScreen"));
        EXPECT_TRUE(game.CanTap(game.At(kFirstBuy))) << c.how;
    }
    EXPECT_EQ(game.State().stats.coins, coins);
    EXPECT_EQ(game.State().transactionCount, 0);

    EXPECT_EQ(console.Send("storeFail none"), "Purchases go through the sheet");
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    EXPECT_EQ(game.State().stats.coins, coins + 1000);
    EXPECT_EQ(game.State().transactionCount, 1);
}

// The content's weekend sale starts on the Friday after the game's first day: the first three packs bring a bonus.
TEST_F(Shop, InTheSaleThePacksShowTheirBonusAndGrantItAndAfterItTheyAreAsBefore) {
    constexpr std::int64_t kSaleStart = 1'767'916'800'000;
    game.SkipTime(static_cast<double>(kSaleStart - game.ApplicationServices().TimeService().Time()) / 1000 + 60);
    game.Run(1.5F);
    game.Tap("BottomBar/ShopButton");
    game.Run(1);
    std::vector<Node> packs = Slots(game, "CoinSlot");
    ASSERT_EQ(packs.size(), 6U);
    const auto shown = [](Node slot, std::string_view part) {
        const Node found = slot.Search(part);
        return found && found.ActiveInHierarchy();
    };
    const auto text = [](Node slot, std::string_view part) { return slot.Search(part).Require<Label>()->Text(); };
    EXPECT_EQ(text(packs[0], "InfoRibbonText"), "Sale!");
    EXPECT_EQ(text(packs[0], "CoinsAmountText"), "1,200");
    EXPECT_TRUE(shown(packs[0], "CoinsCrossedImage"));
    EXPECT_TRUE(shown(packs[0], "Tag")) << "the sale's art";
    EXPECT_EQ(text(packs[1], "EndlessLivesText"), "1h 30m");
    EXPECT_FALSE(shown(packs[1], "CoinsCrossedImage"));
    EXPECT_EQ(text(packs[2], "GameplayBonusAmountText"), "×2");
    for (const char* part : {"InfoRibbon", "CoinsBonusBackground", "EndlessLivesBackground", "GameplayBonusBackground",
                             "OverlayContainer"})
        EXPECT_FALSE(shown(packs[3], part)) << part;

    // The coin bonus comes with the coins; any other is told in a popup of its own.
    const int coins = game.State().stats.coins;
    PayAt(game, packs[0].At("BuyButton"));
    EXPECT_EQ(game.State().stats.coins, coins + 1200);
    const int rewinds = game.State().boosts.GetBoostCount(BoostType::JOKER);
    ScrollToNode(game, packs[2].At("BuyButton"));
    game.Tap(packs[2].At("BuyButton"));
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitFor("StoreSaleBonusPopup/OkButton");
    EXPECT_EQ(game.Text("StoreSaleBonusPopup/Count"), "×2");
    game.Tap("StoreSaleBonusPopup/OkButton");
    game.WaitUntilGone("StoreSaleBonusPopup");
    EXPECT_EQ(game.State().stats.coins, coins + 1200 + 6000);
    EXPECT_EQ(game.State().boosts.GetBoostCount(BoostType::JOKER), rewinds + 2);

    // Three days on the sale is over: the page shown again has none of it, and a pack brings its coins alone.
    game.Tap("BottomBar/MapButton");
    game.SkipTime(3.0 * 24 * 3600);
    game.Run(1.5F);
    game.Tap("BottomBar/ShopButton");
    game.Run(1);
    packs = Slots(game, "CoinSlot");
    for (const char* part : {"InfoRibbon", "CoinsBonusBackground", "OverlayContainer"})
        EXPECT_FALSE(shown(packs[0], part)) << part;
    PayAt(game, packs[0].At("BuyButton"));
    EXPECT_EQ(game.State().stats.coins, coins + 1200 + 6000 + 1000);
}

// The page reports a swipe up or down through it, and only while it is shown.
TEST_F(Shop, ASwipeThroughThePageIsReported) {
    GeastureService& gestures = game.Services().GeastureService();
    const auto swipes = [&] {
        std::vector<std::string> found;
        for (const std::string& event : SinkEvents(game.App().Process().Framework(), kVdaSink)) {
            if (event.find("swipe_") != std::string::npos) found.push_back(OwnPart(event));
        }
        return found;
    };
    // A finger's quick stroke through the middle of the screen, as the window reports it (y upwards).
    const Vec2 middle = game.GetRuntime().GetCamera().ScreenSize() * 0.5F;
    const auto swipe = [&](Vec2 byPixels) {
        game.DragAt(middle, middle + byPixels, 6);
        game.Run(0.5F);
    };
    constexpr float kStroke = 300;
    game.Tap("BottomBar/ShopButton");
    game.Run(1);
    EXPECT_TRUE(gestures.IsActive());
    for (const Vec2 stroke : {Vec2(0, kStroke), Vec2(-kStroke, 0), Vec2(0, -kStroke)}) swipe(stroke);
    game.Tap("BottomBar/MapButton");
    game.Run(1);
    EXPECT_FALSE(gestures.IsActive());
    swipe({0, kStroke});
    EXPECT_THAT(swipes(), testing::ElementsAre(testing::StartsWith("\"swipe_up\" st1=\"shop\""),
                                               testing::StartsWith("\"swipe_down\" st1=\"shop\"")));
}

TEST_F(Shop, ThePlusOfTheCoinCounterOpensTheShop) {
    game.Tap("TopBar/AddCoinsButton");
    game.Run(0.5F);
    EXPECT_EQ(game.Views().Screens().MenuScreen().CurrentSubScreen()->Type(), SubScreenType::Shop);
    EXPECT_TRUE(game.IsShown(kFirstBuy));
}

constexpr char kPaymentsList[] = "PaymentsScreen/MainWindow/Content/Slots";
constexpr char kPaymentsPack[] = "PaymentsScreen/MainWindow/Content/Slots/Content/CoinSlot/BuyButton";

/// A pack tapped without a connection: the connect popup, and the payments popup again once it is closed.
void TapAPackOffline(PlayingGame& game) {
    game.ApplicationServices().App().SetInternetReachabilityTurnedOffManually(true);
    ScrollTo(game, kPaymentsList, kPaymentsPack);
    game.Tap(kPaymentsPack);
    game.Tap("ConnectScreen/OkButton");
    game.WaitUntilGone("ConnectScreen");
    game.ApplicationServices().App().SetInternetReachabilityTurnedOffManually(false);
    game.WaitFor("PaymentsScreen");
    game.Run(1);
}

// The shop over a screen ends as it was left: a purchase once its confirmation is closed, a close at once, leaving by
// the clip of the full-screen shops. A missing connection and a video's coins are shown on the way, and then the shop
// comes back for the same caller.
TEST_F(Shop, ThePaymentsPopupEndsAsItWasLeftAndComesBackAfterAVideoOrWithoutAConnection) {
    std::vector<std::string> answers;
    game.Views().Popups().Shop().ShowPayments([&] { answers.push_back("bought"); }, [&] { answers.push_back("left"); });
    game.WaitFor("PaymentsScreen");
    game.Run(1);

    TapAPackOffline(game);

    constexpr char kVideo[] =
        "PaymentsScreen/MainWindow/Content/Slots/Content/PaymentsSlotAd/AdsButton/AdsButton/Ready";
    game.WaitUntil([&] { return game.IsShown(kVideo) && game.CanTap(game.At(kVideo)); }, "the video's button");
    const int coins = game.State().stats.coins;
    game.Tap(kVideo);
    game.WaitFor("AdScreen/MainWindow/Skip");
    game.Run(5.5F);
    game.Tap("AdScreen/MainWindow/Close");
    game.WaitFor("EventYourReward");
    EXPECT_FALSE(game.IsShown("PaymentsScreen"));
    EXPECT_EQ(game.State().stats.coins, coins + game.Services().Ads().GetReward(Placement::PriceList));
    game.Tap("EventYourReward/MainWindow/OkButton");
    game.WaitFor("PaymentsScreen");
    game.Run(1);
    EXPECT_TRUE(answers.empty());

    ScrollTo(game, kPaymentsList, kPaymentsPack);
    game.Tap(kPaymentsPack);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.WaitFor("ConfirmScreen/MainWindow/OkButton");
    EXPECT_FALSE(game.IsShown("PaymentsScreen"));
    EXPECT_TRUE(answers.empty()) << "the caller goes on once the confirmation is closed";
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    EXPECT_EQ(answers, (std::vector<std::string>{"bought"}));

    game.Views().Popups().Shop().ShowPayments([&] { answers.push_back("bought"); }, [&] { answers.push_back("left"); });
    const Node popup = game.WaitFor("PaymentsScreen");
    game.Tap("PaymentsScreen/MainWindow/Close");
    EXPECT_EQ(popup.Require<Animator>()->CurrentClip()->name, "UniversalScreenShowOut");
    game.WaitUntilGone("PaymentsScreen");
    game.Run(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"bought", "left"}));
    EXPECT_EQ(game.Views().Popups().Manager().Active(), nullptr);
}

// The list scrolls once the popup has settled; one closed before never gets its scrolling.
TEST_F(Shop, ThePaymentsListScrollsOnceThePopupHasSettled) {
    IShopPopups& shop = game.Views().Popups().Shop();
    const auto scrolls = [&] { return static_cast<bool>(game.At(kPaymentsList).Get<ScrollView>()); };
    shop.ShowPayments();
    game.WaitFor("PaymentsScreen");
    game.Run(0.3F);
    EXPECT_FALSE(scrolls());
    game.Run(0.2F);
    EXPECT_TRUE(scrolls());
    game.Tap("PaymentsScreen/MainWindow/Close");
    game.WaitUntilGone("PaymentsScreen");

    bool left = false;
    const PopupPtr popup = shop.ShowPayments({}, [&] { left = true; });
    const Node list = game.WaitFor(kPaymentsList);
    popup->Close();
    game.Run(1);
    EXPECT_TRUE(left) << "a shop closed from outside was left without a purchase";
    EXPECT_FALSE(game.IsShown("PaymentsScreen"));
    EXPECT_FALSE(list.Get<ScrollView>());
}

// The shop tab's sign of a ready video goes as the shop over a screen, which offers that video, opens.
TEST_F(Shop, ThePaymentsPopupTakesDownTheShopTabsSignOfAFreeVideo) {
    constexpr char kSign[] = "ShopButton/Indicator";
    game.WaitFor(kSign);
    game.Views().Popups().Shop().ShowPayments();
    game.WaitFor("PaymentsScreen");
    EXPECT_FALSE(game.IsShown(kSign));
}

// The shop that a lack of coins opens counts as the shop window's opening, but not the one of the losing flow, which
// the flow reports by itself; the shop that comes back after it is the ordinary one. While either is open a purchase
// names the shop as its source.
TEST_F(Shop, ThePaymentsPopupIsReportedAsTheShopWindowAndAsThePurchasesSource) {
    const auto shopEvents = [&](std::string_view part) {
        std::vector<std::string> found;
        for (const std::string& event : SinkEvents(game.App().Process().Framework(), kVdaSink)) {
            if (event.find(part) != std::string::npos) found.push_back(OwnPart(event));
        }
        return found;
    };
    const auto opened = [&] { return shopEvents(R"({"name":"open")").size(); };
    const std::size_t before = opened();
    game.Views().Popups().Shop().ShowPaymentsInLosingFlow();
    game.WaitFor("PaymentsScreen");
    game.Run(1);
    EXPECT_EQ(opened(), before);

    TapAPackOffline(game);
    EXPECT_EQ(opened(), before + 1);

    ScrollTo(game, kPaymentsList, kPaymentsPack);
    game.Tap(kPaymentsPack);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    const std::vector<std::string> purchases = shopEvents("iap_purchase");
    ASSERT_FALSE(purchases.empty());
    for (const std::string& purchase : purchases)
        EXPECT_THAT(purchase, testing::HasSubstr(R"(purchase_source="shop_icon_click")"));
}

TEST(ShopLook, ThePackListOnShortAndTallScreens) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        ServerFolder folder;
        Server::HttpServer server{folder.Options(), {}};
        PlayingGame game(3, {}, screen, {server.Address(), Online().serverSecret, ""});
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntilGone("StarRaceIntroPopup");
        const auto file = [&](std::string_view name) {
            return Testing::BuildFolder() / fmt::format("screenshots/{}_{}.png", name, screen.y);
        };
        game.Tap("BottomBar/ShopButton");
        game.Run(1);
        LookAtPage(game, file("shop"));
        game.Views().Popups().Shop().ShowPayments();
        game.Run(1);
        game.Look("PaymentsScreen", file("payments"));
        game.Tap("PaymentsScreen/MainWindow/Close");
        game.WaitUntilGone("PaymentsScreen");

        // The foot of the page, and the confirmation of a purchase from there.
        const Node last = Slots(game, "CoinSlot").back();
        ScrollToNode(game, last.At("BuyButton"));
        LookAtPage(game, file("shop_foot"));
        game.Tap(last.At("BuyButton"));
        game.Tap("StoreSheet/MainWindow/YesButton");
        game.WaitFor("ConfirmScreen/MainWindow/OkButton");
        game.Run(1);
        game.Look("ConfirmScreen", file("shop_confirm"));
        game.Tap("ConfirmScreen/MainWindow/OkButton");
        game.WaitUntilGone("ConfirmScreen");

        // The sale: the packs' decorations, and the popup of a bonus other than coins.
        game.SkipTime(4 * 24 * 3600);
        game.Run(1.5F);
        game.Tap("BottomBar/MapButton");
        game.Run(1);
        game.Tap("BottomBar/ShopButton");
        game.Run(1);
        ScrollToNode(game, Slots(game, "CoinSlot").front().At("BuyButton"));
        LookAtPage(game, file("shop_sale"));
        game.Views().Popups().Shop().ShowShopSaleBonus(*game.Services().StoreService().GetAvailableCoinPacks().at(1));
        game.Run(1);
        game.Look("StoreSaleBonusPopup", file("shop_sale_bonus"));
    }
}

}  // namespace
}  // namespace Vantor
