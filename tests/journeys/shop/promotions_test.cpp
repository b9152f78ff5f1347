#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/contracts/foundation/i_application.h"
#include "app/contracts/play/i_fuel_service.h"
#include "app/contracts/shop/i_ads_service.h"
#include "app/contracts/shop/i_payer_stats_service.h"
#include "app/contracts/shop/i_promo_service.h"
#include "app/contracts/ui/i_car_popups.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/ui/i_popups_manager.h"
#include "app/contracts/views/i_losing_popups.h"
#include "app/contracts/views/i_shop_popups.h"
#include "app/views/map/map_screen.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "server/http_server.h"
#include "shared/date_time.h"
#include "tests/journeys/level_popups/popup_game.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr char kSpring[] = "PromoSpring";
constexpr char kStarter[] = "PromotionExchangePack";

void NoOfferSeenYet(GameState& state) {
    state.promos.values.clear();
    state.stats.lastShownRemoveAdsOffer = 0;
}

std::shared_ptr<PromoEntity> Current(PlayingGame& game) {
    return game.Services().PromoService().GlobalPromoManager().PromoEntity();
}

// A player at level 10 meets the content's promotions, with the store reachable through the game's own server.
struct Promotions : testing::Test {
    ServerFolder folder;
    Server::HttpServer server{folder.Options(), {}};
    PlayingGame game{10, NoOfferSeenYet, HeadlessOptions().size, {server.Address(), Online().serverSecret, ""}};

    /// Into the level and out again, which leaves the map and enters it: the promotions move on.
    void PlayAndLeave() {
        game.TapWorld(game.Services().Views().Get<MapScreen>().Provider().GetButtonPosition(10));
        game.WaitFor("PreLevelPopup");
        game.Run(0.5F);
        game.Tap(game.IsShown("PreLevelPopup/ButtonPlay") ? "PreLevelPopup/ButtonPlay"
                                                          : "PreLevelPopup/ButtonPlayNoFreeMoves");
        game.WaitForIntro();
        game.Press(Key::Escape);
        game.Tap("QuitLevelPopup/LeaveButton");
        game.WaitFor("RetryPopup");
        game.Press(Key::Escape);
        game.WaitUntil([this] { return game.Play().Manager() == nullptr; }, "the way off the board");
        game.Run(1);
    }

    /// The server runs the star race, whose intro comes before the promotions at start-up and ends the entrance there.
    void CloseTheIntro() {
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntilGone("StarRaceIntroPopup");
        game.Run(1);
        EXPECT_FALSE(game.IsShown(kSpring));
        EXPECT_FALSE(game.IsShown(kStarter));
    }
};

TEST_F(Promotions, APromotionGreetsThePlayerIsBoughtAndTheRestRunOut) {
    // Back on the map after a level, the first promotion shows itself once, with the time its window has left.
    CloseTheIntro();
    PlayAndLeave();
    game.WaitFor(kSpring);
    EXPECT_EQ(game.Text(std::string(kSpring) + "/MainWindow/Ribbon/Title"), "Spring Sale");
    EXPECT_EQ(game.Text(std::string(kSpring) + "/MainWindow/Content/Time"), "71h 59m");
    EXPECT_THAT(game.Text(std::string(kSpring) + "/MainWindow/BuyButton/Text"), testing::HasSubstr("4.99"));
    game.Tap(std::string(kSpring) + "/MainWindow/Close");
    game.WaitUntilGone(kSpring);

    // Leaving the map and coming back moves the rotation on twice, and so does a return to the game once. Back on the
    // map after that and a level, the next one shows itself: the starter pack, which the player buys.
    game.SetFocus(false);
    game.Run(1);
    game.SetFocus(true);
    game.Run(1);
    PlayAndLeave();
    game.WaitFor(kStarter);
    const int coins = game.State().stats.coins;
    game.Tap(std::string(kStarter) + "/MainWindow/BuyNowButton");
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    EXPECT_EQ(game.State().stats.coins, coins + 1500);
    EXPECT_TRUE(game.Services().PayerStats().IsPayer());

    // Paid for, the starter pack has gone; the spring sale stays until its three days are over, and then none is left.
    PlayAndLeave();
    EXPECT_FALSE(game.IsShown(kSpring));  // it has been shown today
    ASSERT_NE(Current(game), nullptr);
    EXPECT_EQ(Current(game)->Offer()->name, "spring_sale");
    game.SkipTime(3.0 * kMillisecondsPerDay / 1000);
    game.Run(2);
    EXPECT_EQ(Current(game), nullptr);
}

TEST_F(Promotions, ClosedByAnotherPopupItOffersNothingAndBuysNothing) {
    CloseTheIntro();
    PlayAndLeave();
    game.WaitFor(kSpring);
    IPopupsManager& popups = game.Services().Views().Popups().Manager();
    popups.Hide(popups.Active().get());
    game.WaitUntilGone(kSpring);
    game.Run(1);
    EXPECT_FALSE(game.IsShown("ConfirmScreen"));
    EXPECT_FALSE(game.IsShown("StoreSheet"));
    EXPECT_EQ(game.State().transactionCount, 0);
}

TEST_F(Promotions, TheShopSellsItsOffersAndCoinsForAVideo) {
    constexpr char kBox[] = "Shop/Slots/Content/PaymentsBigBoxSpecial/BuyButton";
    constexpr char kVideo[] = "Shop/Slots/Content/PaymentsSlotAd/AdsButton/AdsButton/Ready";
    CloseTheIntro();
    game.Tap("BottomBar/ShopButton");
    game.Run(1);
    EXPECT_EQ(game.Text(std::string(kBox) + "/Text"), "$29.99");
    const int coins = game.State().stats.coins;
    game.Tap(kBox);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    EXPECT_EQ(game.State().stats.coins, coins + 8000);

    // A skipped video gives nothing, and the slot takes taps again at once; one seen to its end gives its coins.
    const auto ready = [&] { return game.IsShown(kVideo) && game.CanTap(game.At(kVideo)); };
    game.WaitUntil(ready, "the video's button");
    game.Tap(kVideo);
    game.Tap("AdScreen/MainWindow/Skip");
    game.WaitUntilGone("AdScreen");
    game.WaitUntil(ready, "the video's button after a skip");
    EXPECT_EQ(game.State().stats.coins, coins + 8000);
    game.Tap(kVideo);
    game.WaitFor("AdScreen/MainWindow/Skip");
    game.Run(5.5F);
    game.Tap("AdScreen/MainWindow/Close");
    game.WaitUntilGone("AdScreen");
    game.Run(1);
    EXPECT_EQ(game.State().stats.coins, coins + 8000 + game.Services().Ads().GetReward(Placement::PriceList));
}

// The remove-ads offer, which the game shows after the ads between levels, is bought from its own popup; the map's icon
// opens the current promotion, whichever the rotation has reached, and its button buys it.
TEST(PromotionPurchases, EachOfferIsBoughtFromItsPopupAndCountedOnce) {
    ServerFolder folder;
    Server::HttpServer server{folder.Options(), {}};
    PlayingGame game{20, NoOfferSeenYet, HeadlessOptions().size, {server.Address(), Online().serverSecret, ""}};
    game.Tap("StarRaceIntroPopup/Close");
    game.WaitUntilGone("StarRaceIntroPopup");
    const auto pay = [&](std::string_view button) {
        game.Run(1);
        game.Tap(button);
        game.Tap("StoreSheet/MainWindow/YesButton");
        game.Tap("ConfirmScreen/MainWindow/OkButton");
        game.WaitUntilGone("ConfirmScreen");
        game.Run(1);
    };
    // Only who has never paid is offered the end of the ads.
    const auto noAds = game.Services().PromoService().RemoveAdsPromoManager().PromoEntity();
    ASSERT_NE(noAds, nullptr);
    int coins = game.State().stats.coins;
    game.Services().Views().Popups().Shop().ShowRemoveAdsPromotion(*noAds);
    pay("PromotionPopup_RemoveAds/BuyButton");
    EXPECT_EQ(game.State().stats.coins, coins + 2000);

    const struct {
        const char* offer;
        const char* button;
        int coins;
    } offers[] = {{"spring_sale", "PromoSpring/MainWindow/BuyButton", 3000},
                  {"double_deal", "PromoDouble/Offer1/BuyButton", 6000}};
    int transactions = 1;
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.offer);
        game.WaitUntil(
            [&] {
                game.Services().PromoService().Refresh();
                return Current(game) && Current(game)->Offer()->name == offer.offer;
            },
            offer.offer);
        game.Run(1);
        coins = game.State().stats.coins;
        game.Tap("IconPromotion/Button");
        pay(offer.button);
        EXPECT_EQ(game.State().stats.coins, coins + offer.coins);
        EXPECT_EQ(game.State().transactionCount, ++transactions);
    }
}

// Out of moves, the rescue pack is offered beside the continue, and its purchase brings its moves and its rewards.
TEST_F(Promotions, TheRescuePackIsBoughtOutOfMovesAndTheLevelGoesOn) {
    CloseTheIntro();
    game.StartLevel(game.TextLevel(PopupGame::kOneMove, 10));
    game.Move({0, 1});
    game.WaitFor("OutOfMovesPopup/RescuePack/BonusRetryButton");
    game.Run(1);
    const int coins = game.State().stats.coins;
    game.Tap("OutOfMovesPopup/RescuePack/BonusRetryButton");
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntil([&] { return game.TakesTaps(); }, "the level to go on", 3000);
    EXPECT_GT(game.Game().Controller().MovesLeftController().Count(), 0);
    EXPECT_GE(game.State().stats.coins, coins + 1000);
    EXPECT_EQ(game.State().transactionCount, 1);
}

// From level 60 the fuel pack runs among the map's promotions; while it is the current one, the fuel popup sells it
// from a banner.
TEST(PromotionBanner, TheFuelPopupSellsTheFuelPackFromItsBanner) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(60, NoOfferSeenYet, screen);
        game.Run(2);
        for (int i = 0; i < 5 && game.Services().Views().Popups().Manager().Active(); ++i) {
            game.Press(Key::Escape);
            game.Run(1);
        }
        game.WaitUntil(
            [&] {
                game.Services().PromoService().Refresh();
                return Current(game) && Current(game)->Offer()->name == "fuel_pack";
            },
            "the fuel pack");
        game.Services().Fuel().SetFuelsAndDispatch(0);
        game.Services().Views().Popups().Losing().ShowNoFuel();
        game.WaitFor("FuelPopup/PromotionStarterPack/GreenButton");
        game.Run(1);
        game.Look("FuelPopup", Testing::BuildFolder() / fmt::format("screenshots/promo_{}_fuel_banner.png", screen.y));
        EXPECT_TRUE(game.CanTap(game.At("FuelPopup/BuyButton"))) << "the banner stands below the popup's own button";

        const int coins = game.State().stats.coins;
        game.Tap("FuelPopup/PromotionStarterPack/GreenButton");
        game.Tap("StoreSheet/MainWindow/YesButton");
        game.Tap("ConfirmScreen/MainWindow/OkButton");
        game.WaitUntilGone("ConfirmScreen");
        EXPECT_EQ(game.State().stats.coins, coins + 2000);
        EXPECT_EQ(game.Services().Fuel().Fuels(), 5);
    }
}

Node ActivePopup(PlayingGame& game) {
    const PopupPtr popup = game.Services().Views().Popups().Manager().Active();
    return popup ? popup->Go() : Node();
}

TEST(PromotionsLook, EachPopupOnTwoScreens) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(20, NoOfferSeenYet, screen);
        const std::string size = std::to_string(screen.y);
        const auto file = [&](std::string_view name) {
            return Testing::BuildFolder() / ("screenshots/promo_" + size + "_" + std::string(name) + ".png");
        };
        game.WaitFor(kSpring);
        game.Run(1);
        game.Look(kSpring, file("spring"));
        game.Tap(std::string(kSpring) + "/MainWindow/Close");
        game.WaitUntilGone(kSpring);
        for (const char* name : {"double_deal", "starter_pack"}) {
            game.WaitUntil(
                [&] {
                    game.Services().PromoService().Refresh();
                    return Current(game)->Offer()->name == name;
                },
                name);
            game.Services().Views().Popups().Shop().ShowPromotion(PromoSource::Icon);
            game.Run(1);
            game.Look(ActivePopup(game), file(name));
            game.Press(Key::Escape);
            game.Run(1);
        }

        // The starter pack in each of the other fixed popups and in the default look.
        const std::shared_ptr<PromoOffer> offer = Current(game)->Offer();
        for (const auto& [type, name] : {std::pair{PromoPopupType::Vertical, "vertical"},
                                         {PromoPopupType::Coin, "coin"},
                                         {PromoPopupType::Rainbow, "rainbow"},
                                         {PromoPopupType::Generic, "default"}}) {
            offer->popupType = type;
            game.Services().Views().Popups().Shop().ShowPromotion(PromoSource::Icon);
            game.Run(1);
            game.Look(ActivePopup(game), file(name));
            game.Press(Key::Escape);
            game.Run(1);
        }
        offer->popupType = PromoPopupType::Horizontal;

        const auto noAds = game.Services().PromoService().RemoveAdsPromoManager().PromoEntity();
        ASSERT_NE(noAds, nullptr);
        game.Services().Views().Popups().Shop().ShowRemoveAdsPromotion(*noAds);
        game.Run(1);
        game.Look(ActivePopup(game), file("noads"));
    }
}

}  // namespace
}  // namespace Vantor
