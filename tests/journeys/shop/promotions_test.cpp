#include <limits>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/map/views/map_screen.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "server/http_server.h"
#include "shared/date_time.h"
#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "tests/journeys/level_popups/popup_game.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/finish.h"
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

/// The first morning of the content's spring sale in 2026, which lasts three days from midnight.
const std::int64_t kSpringSaleOpens = DateTime::From({.year = 2026, .month = 3, .day = 20}).unixMilliseconds;

std::shared_ptr<PromoEntity> Current(PlayingGame& game) {
    return game.Services().PromoService().GlobalPromoManager().PromoEntity();
}

// A player at level 10 meets the content's promotions as the spring sale opens, with the store reachable through the
// game's own server.
struct Promotions : testing::Test {
    ServerFolder folder;
    Server::HttpServer server{folder.Options(), {}};
    PlayingGame game{SavedPlayer(10, NoOfferSeenYet, kSpringSaleOpens),
                     {},
                     HeadlessOptions().size,
                     {server.Address(), Online().serverSecret, ""}};

    /// Into the level and out again, which leaves the map and enters it: the promotions move on.
    void PlayAndLeave() {
        game.TapWorld(game.Views().Get<MapScreen>().Provider().GetButtonPosition(10));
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
    EXPECT_EQ(game.Text(std::string(kSpring) + "/MainWindow/Content/Time/Count"), "2d 23h");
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
    EXPECT_TRUE(game.ApplicationServices().PayerStats().IsPayer());

    // Paid for, the starter pack has gone; the spring sale stays until its three days are over, and then none is left.
    PlayAndLeave();
    EXPECT_FALSE(game.IsShown(kSpring));  // it has been shown today
    ASSERT_NE(Current(game), nullptr);
    EXPECT_EQ(Current(game)->Offer()->name, "spring_sale");
    game.SkipTime(3.0 * kMillisecondsPerDay / 1000);
    game.Run(2);
    EXPECT_EQ(Current(game), nullptr);
}

// A popup that takes the place of whatever is open, as a returning player's reward does, closes the sale as a close
// would: nothing of a purchase follows it.
TEST_F(Promotions, ClosedByAnotherPopupItOffersNothingAndBuysNothing) {
    CloseTheIntro();
    PlayAndLeave();
    game.WaitFor(kSpring);
    game.Run(1);
    game.Views().Popups().LiveOps().ShowChurnReturn({Reward::Of(RewardType::COIN, 100)});
    game.WaitUntilGone(kSpring);
    game.Run(1);
    EXPECT_TRUE(game.IsShown("ChurnReturnPopup"));
    EXPECT_EQ(game.Views().Popups().Manager().PopupStack().size(), 1U);
    for (const char* follower : {"ConnectScreen", "ConfirmScreen", "StoreSheet"}) {
        EXPECT_FALSE(game.IsShown(follower)) << follower << " follows a sale that another popup closed";
    }
    EXPECT_EQ(game.State().transactionCount, 0);
    EXPECT_FALSE(game.ApplicationServices().PayerStats().IsPayer());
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
    // The shop stays, and so does its slot, which offers the next video.
    game.Tap("EventYourReward/MainWindow/OkButton");
    game.WaitUntil(ready, "the video's button after a video seen to its end");
    EXPECT_FALSE(game.IsShown("Shop/Slots/Content/PaymentsSlotAd/AdsButton/AdsButton/Loading"));
    game.Run(1);
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots/shop_after_a_video.png");
}

/// A player at the level, with the game's own server so that the store can be reached, on the device's own day or
/// another. The star race that the server runs greets first, and is closed.
struct ServedPlayer {
    explicit ServedPlayer(int level, const SavedPlayer::Edit& edit = {}, PixelSize screen = HeadlessOptions().size,
                          std::optional<std::int64_t> utcMilliseconds = {})
        : game(SavedPlayer(level, edit, utcMilliseconds), {}, screen, {server.Address(), Online().serverSecret, ""}) {
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntilGone("StarRaceIntroPopup");
    }

    ServerFolder folder;
    Server::HttpServer server{folder.Options(), {}};
    PlayingGame game;
};

/// Pays for what the button sells, through the store's sheet and the confirmation.
void PayAt(PlayingGame& game, std::string_view button) {
    game.Run(1);
    game.Tap(button);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    game.Run(1);
}

/// The map's promotion icon, and what it says is left of the offer's time.
std::string IconTime(PlayingGame& game) {
    game.WaitFor("IconDailyDeal_2.0/Button");
    return game.Text("IconDailyDeal_2.0/Time");
}

// The map's icon stands for the current promotion, and opens its popup. The clock ends each window by itself while the
// player waits on the map: the offer whose time is up gives its place to the next one, until none is left.
TEST(PromotionRotation, TheClockMovesTheIconFromOfferToOfferUntilNoneIsLeft) {
    ServedPlayer served(20, {}, HeadlessOptions().size, kSpringSaleOpens);
    PlayingGame& game = served.game;
    // The icon ticks once a second; half a minute on, it tells the same minute whichever frame began the two days.
    game.WaitFor("IconDailyDeal_2.0/Button");
    game.SkipTime(30);
    game.Run(1.5F);
    EXPECT_EQ(IconTime(game), "1d 23h");
    game.Tap("IconDailyDeal_2.0/Button");
    game.WaitFor("PromoDouble/Offer1/BuyButton");
    game.Run(1);
    game.Press(Key::Escape);
    game.WaitUntilGone("PromoDouble");

    // The double deal's two days run out, and the spring sale has one of its three left.
    game.SkipTime(48 * 3600);
    game.Run(2);
    EXPECT_EQ(IconTime(game), "23h 59m");
    game.Tap("IconDailyDeal_2.0/Button");
    game.WaitFor(kSpring);
    EXPECT_EQ(game.Text(std::string(kSpring) + "/MainWindow/Content/Time/Count"), "23h 59m");
    const int coins = game.State().stats.coins;
    PayAt(game, std::string(kSpring) + "/MainWindow/BuyButton");
    EXPECT_EQ(game.State().stats.coins, coins + 3000);
    EXPECT_EQ(game.State().transactionCount, 1);

    // Its last day runs out too, and the starter pack is not for who has paid: the icon goes.
    game.SkipTime(24 * 3600);
    game.Run(2);
    EXPECT_FALSE(game.IsShown("IconDailyDeal_2.0/Button"));
}

// A purchase moves the rotation on as well: once the double deal is bought, the icon stands for the spring sale.
TEST(PromotionRotation, TheDoubleDealIsBoughtFromTheIconWhichThenOffersTheNext) {
    ServedPlayer served(20, {}, HeadlessOptions().size, kSpringSaleOpens);
    PlayingGame& game = served.game;
    const int coins = game.State().stats.coins;
    game.Tap("IconDailyDeal_2.0/Button");
    PayAt(game, "PromoDouble/Offer1/BuyButton");
    EXPECT_EQ(game.State().stats.coins, coins + 6000);
    EXPECT_EQ(game.State().transactionCount, 1);
    EXPECT_EQ(IconTime(game), "2d 23h");
    game.Tap("IconDailyDeal_2.0/Button");
    game.WaitFor(std::string(kSpring) + "/MainWindow/BuyButton");
}

// As for a player in the third session, to whom the game shows ads between levels, and who has never been offered the
// end of the ads.
void ThirdSessionWithAds(GameState& state) {
    constexpr int kNoAdsOffer = 4;
    state.playerAnalytics.SetSessionCount(2);
    state.stats.lastShownRemoveAdsOffer = 0;
    std::erase_if(state.promos.values, [](const PromoModel& model) { return model.id == kNoAdsOffer; });
}

/// Wins the level from the map and closes the won popup: gives whether an ad stood between the level and the map, which
/// it closes.
bool WinAndMeetAnAd(PlayingGame& game, int position) {
    game.WinFromTheMap(position);
    game.Tap("LevelWonPopup/Close");
    game.WaitUntil([&] { return game.IsShown("AdScreen") || game.Play().Manager() == nullptr; },
                   "the way off the board");
    if (!game.IsShown("AdScreen")) return false;
    game.Tap("AdScreen/MainWindow/Close");
    game.WaitUntilGone("AdScreen");
    return true;
}

// After the first ad between levels, the map offers the end of the ads; bought, it brings its goods, and past the ads'
// cool-down the next win goes straight back to the map.
TEST(RemoveAdsOffer, AfterAnAdBetweenLevelsTheMapOffersItAndOnceBoughtNoAdShows) {
    ServedPlayer served(11, ThirdSessionWithAds);
    PlayingGame& game = served.game;
    ASSERT_TRUE(WinAndMeetAnAd(game, 11));
    game.WaitFor("PromotionPopup_RemoveAds/BuyButton");
    const int coins = game.State().stats.coins;
    PayAt(game, "PromotionPopup_RemoveAds/BuyButton");
    EXPECT_EQ(game.State().stats.coins, coins + 2000);
    EXPECT_EQ(game.State().transactionCount, 1);

    game.SkipTime(121);
    EXPECT_FALSE(WinAndMeetAnAd(game, 12));
    game.Run(2);
    EXPECT_FALSE(game.IsShown("PromotionPopup_RemoveAds"));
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

// As for a player at the island's level who has paid before, and whose double deal ran out long ago, out of spring:
// the fuel pack is the map's one promotion.
void OnlyTheFuelPackLeft(GameState& state) {
    constexpr int kDoubleDeal = 3;
    state.stats.moneySpend = Money(5);
    for (PromoModel& model : state.promos.values) {
        if (model.id == kDoubleDeal) model.startTime = 1;
    }
}

// The map's offer of the fuel pack, which no art of its own draws, lays out on its card every reward that it sells
// above its price.
TEST(PromotionPopup, TheFuelPackFromTheMapShowsEachRewardItSells) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        ServedPlayer served(60, OnlyTheFuelPackLeft, screen);
        PlayingGame& game = served.game;
        ASSERT_EQ(Current(game)->Offer()->name, "fuel_pack");
        const PopupPtr popup = game.Views().Popups().Shop().ShowPromotion(PromoSource::Icon);
        ASSERT_NE(popup, nullptr);
        game.Run(1.1F);
        game.Look(popup->Go(), Testing::BuildFolder() / fmt::format("screenshots/promo_{}_fuel_offer.png", screen.y));
        int shown = 0;
        for (const Ref<Engine::Image>& slot :
             popup->Go().At("MainWindow/Content/Rewards").GetAllInChildren<Engine::Image>()) {
            if (slot->GetNode().Name().rfind("Slot", 0) == 0) ++shown;
        }
        EXPECT_EQ(shown, static_cast<int>(Current(game)->Offer()->PackRewards().size())) << screen.y;
    }
}

// The island's boards cost fuel: the player starts a board and gives it up until the fuel is gone, and Play then leads
// to the fuel popup, whose banner sells the fuel pack. The board then starts with the pack's fuel.
TEST(PromotionBanner, OutOfFuelOnTheIslandTheBannerSellsTheFuelPack) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        ServedPlayer served(60, OnlyTheFuelPackLeft, screen);
        PlayingGame& game = served.game;
        game.Tap("IconTropicalAdventure/Button");
        const std::string board =
            fmt::format("TropicalAdventureView/Nodes/Node{}", game.Services().LiveOps().TropicalAdventure().Level());
        for (int fuel = game.Services().Fuel().Fuels(); fuel > 0; --fuel) {
            game.Tap(board);
            game.TapPlay();
            game.LeaveLevel();
        }
        game.Tap(board);
        game.TapPlay();
        game.WaitFor("FuelPopup/PromotionStarterPack/GreenButton");
        game.Run(1);
        EXPECT_EQ(game.Services().Fuel().Fuels(), 0);
        game.Look("FuelPopup", Testing::BuildFolder() / fmt::format("screenshots/promo_{}_fuel_banner.png", screen.y));
        EXPECT_TRUE(game.CanTap(game.At("FuelPopup/BuyButton"))) << "the banner stands below the popup's own button";

        const int coins = game.State().stats.coins;
        PayAt(game, "FuelPopup/PromotionStarterPack/GreenButton");
        EXPECT_EQ(game.State().stats.coins, coins + 2000);
        game.WaitForIntro();
        EXPECT_EQ(game.Game().Type(), GameType::TropicalAdventure);
        EXPECT_EQ(game.Services().Fuel().Fuels(), 4) << "the pack's 5, and one for the board";
    }
}

// The spring sale keeps to its season: to a player at a level that it is open to, who has paid before so that no
// starter pack stands in its place, the map offers nothing on the last day of the year, and the sale in March.
TEST(PromotionCalendar, TheSpringSaleIsOfferedInSpringOnly) {
    const auto hasPaid = [](GameState& state) { state.stats.moneySpend = Money(5); };
    for (const auto& [day, offered] : {std::pair{CalendarTime{.year = 2026, .month = 12, .day = 31, .hour = 12}, false},
                                       {CalendarTime{.year = 2027, .month = 3, .day = 21, .hour = 12}, true}}) {
        const DateTime when = DateTime::From(day);
        SCOPED_TRACE(when.ToString());
        PlayingGame game(SavedPlayer(10, hasPaid, when.unixMilliseconds), {});
        game.Run(2);
        ASSERT_EQ(game.IsShown("IconDailyDeal_2.0/Button"), offered);
        if (!offered) continue;
        game.Tap("IconDailyDeal_2.0/Button");
        game.WaitFor(kSpring);
        EXPECT_EQ(game.Text(std::string(kSpring) + "/MainWindow/Ribbon/Title"), "Spring Sale");
    }
}

Node ActivePopup(PlayingGame& game) {
    const PopupPtr popup = game.Views().Popups().Manager().Active();
    return popup ? popup->Go() : Node();
}

/// Waits on the map until the rotation has come to the offer of that name, and opens its popup as the map's icon does.
void ShowOffer(PlayingGame& game, std::string_view name) {
    game.WaitUntil(
        [&] {
            game.Services().PromoService().Refresh();
            return Current(game)->Offer()->name == name;
        },
        name);
    game.Views().Popups().Shop().ShowPromotion(PromoSource::Icon);
}

/// How many pixels across the baked atlas holds of a sprite.
float PixelsAcross(const std::string& sprite) {
    const auto index = Jastrel::Shared::JsonDocument::Parse(
        Jastrel::Shared::ReadFile(Testing::BuildFolder() / "data/atlases/index.json"), "the atlases' index");
    return index.Root()["sprites"][sprite]["rect"][2].AsFloat();
}

/// An offer as a demanding player sees it: each reward's picture on its tile and its count within the tile, the
/// offer's own picture above the tiles, and the discount's words on the face of their sticker, which on a round one
/// is 56 of the sticker's 72 units across.
void ExpectOfferWhole(PlayingGame& game, Node popup, std::string_view name) {
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    const auto area = [&painted](Node node) {
        const auto found = std::find_if(painted.begin(), painted.end(),
                                        [node](const DrawList::Painted& part) { return part.node == node; });
        return found == painted.end() ? Rect{} : found->area;
    };
    const float apart = 2;
    std::vector<Ref<Image>> tiles;
    for (const Ref<Image>& icon : popup.GetAllInChildren<Image>()) {
        const Node node = icon->GetNode();
        if (node.Name() != "Icon" || !node.ActiveInHierarchy() || !node.Parent().Get<Image>() ||
            node.Parent().Get<Image>()->GetSprite().Name().starts_with("UI/Pill"))
            continue;  // a counter's icon overhangs its pill
        const Node tile = node.Parent();
        tiles.push_back(tile.Get<Image>());
        const Rect ground = area(tile);
        const Rect inside{ground.min + apart, ground.max - apart};
        ExpectShowsWithin(
            game, *icon, [inside](Vec2 pixel) { return inside.Contains(pixel); },
            fmt::format("its tile {}", tile.Path()), name);
        for (const Ref<Label>& count : tile.GetAllInChildren<Label>()) {
            if (!count->Text().empty())
                ExpectOnItsTile(game, *count,
                                fmt::format("{}: {} \"{}\"", name, count->GetNode().Path(), count->Text()));
        }
    }
    for (const char* picture : {"MainWindow/Content/Gift", "MainWindow/Content/Picture"}) {
        const Node above = popup.Find(picture);
        if (!above || !above.ActiveInHierarchy()) continue;
        for (const Ref<Image>& tile : tiles) ExpectApartBySight(game, *above.Get<Image>(), *tile, name);
    }
    // Each offer's rewards stand close under its picture or sticker and above its button: no band wider than half a
    // tile is left empty on either side.
    const Node offers = popup.Find("MainWindow/Content/Offers");
    std::vector<Node> groups;
    for (int i = 0; offers && i < offers.ChildCount(); ++i) {
        if (offers.Child(i).ActiveInHierarchy()) groups.push_back(offers.Child(i));
    }
    if (groups.empty()) groups.push_back(popup);
    for (const Node group : groups) {
        Rect rewards{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        float tile = 0;
        for (const Ref<Image>& icon : group.GetAllInChildren<Image>()) {
            if (icon->GetNode().Name() != "Icon" || !icon->GetNode().ActiveInHierarchy()) continue;
            const Rect one = area(icon->GetNode().Parent());
            rewards = {glm::min(rewards.min, one.min), glm::max(rewards.max, one.max)};
            tile = std::max(tile, one.Size().y);
        }
        if (tile <= 0) continue;
        std::optional<float> above;
        std::optional<float> below;
        for (const Ref<Image>& part : group.GetAllInChildren<Image>()) {
            const Node node = part->GetNode();
            const std::string_view named = node.Name();
            const Rect drawn = area(node);
            if (drawn.Empty()) continue;
            if ((named == "Gift" || named == "Picture" || named == "Discount") && drawn.min.y >= rewards.max.y - apart)
                above = std::min(above.value_or(drawn.min.y), drawn.min.y);
            if (named.starts_with("Buy") && drawn.max.y <= rewards.min.y + apart)
                below = std::max(below.value_or(drawn.max.y), drawn.max.y);
        }
        // The offer's words, where they stand between its picture and its rewards.
        for (const Ref<Label>& words : group.GetAllInChildren<Label>()) {
            const Node node = words->GetNode();
            if (!node.Name().starts_with("Description") || words->Text().empty() || !node.ActiveInHierarchy()) continue;
            const Rect drawn = area(node);
            if (!drawn.Empty() && drawn.min.y >= rewards.max.y - apart)
                above = std::min(above.value_or(drawn.min.y), drawn.min.y);
        }
        if (above) {
            EXPECT_LE(*above - rewards.max.y, tile / 2) << name << ": " << group.Path() << " leaves "
                                                        << *above - rewards.max.y << " px empty above its rewards";
        }
        if (below) {
            EXPECT_LE(rewards.min.y - *below, tile / 2) << name << ": " << group.Path() << " leaves "
                                                        << rewards.min.y - *below << " px empty under its rewards";
        }
    }
    // The title's ribbon, tails and all, stays in the window.
    const float width = static_cast<float>(game.GetRuntime().Screenshot().width);
    if (const Node ribbon = popup.Find("MainWindow/Ribbon")) {
        const Rect window = game.Views().Layers().GetCanvas().WorldRect();
        const Rect drawn = ribbon.WorldRect();
        EXPECT_TRUE(drawn.min.x >= window.min.x && drawn.max.x <= window.max.x)
            << name << ": the ribbon runs from " << drawn.min.x << " to " << drawn.max.x << ", past the window's "
            << window.min.x << " to " << window.max.x;
    }
    // The discount's sticker stands wholly on the card, clear of its frame: the card's face is the frame's picture
    // less its rim, of 34 of the picture's units at the sides, 32 at the top and 58 at the foot.
    const Node frame = popup.Find("MainWindow");
    const Ref<Image> card = frame ? frame.Get<Image>() : Ref<Image>();
    if (card && card->GetSprite().Name().starts_with("UI/PopupFrame")) {
        const Rect drawn = area(frame);
        const Vec2 scale = drawn.Size() / frame.LocalRect().Size() * card->PixelScale();
        const Rect face{drawn.min + Vec2(34, 58) * scale + apart, drawn.max - Vec2(34, 32) * scale - apart};
        for (const Ref<Image>& sticker : popup.GetAllInChildren<Image>()) {
            if (sticker->GetNode().Name() != "Discount" || !sticker->GetNode().ActiveInHierarchy()) continue;
            const std::string where = fmt::format("{}: {}", name, sticker->GetNode().Path());
            ExpectShowsWithin(
                game, *sticker, [face](Vec2 pixel) { return face.Contains(pixel); }, "the card's face", where);
            // A round sticker is drawn whole from its picture, which blurs when it is blown up past its own pixels.
            const Vec2 size = sticker->GetNode().SizeDelta();
            if (std::abs(size.x - size.y) < 1) {
                const float across = size.x * width / kReferenceLayout.x;
                const float pixels = PixelsAcross(sticker->GetSprite().Name());
                EXPECT_LE(across, pixels * 1.1F)
                    << where << " blows its picture of " << pixels << " px up to " << across << " px";
            }
        }
    }
    // The time left reads as the other timers of the game do: on its pill, beside its stopwatch.
    for (const Ref<Label>& words : popup.GetAllInChildren<Label>()) {
        const Node node = words->GetNode();
        const Node pill = node.Parent();
        const bool isTime = node.Name().starts_with("Time") || (pill && pill.Name().starts_with("Time"));
        if (!isTime || words->Text().empty() || !node.ActiveInHierarchy()) continue;
        const std::string where = fmt::format("{}: {} \"{}\"", name, node.Path(), words->Text());
        const Ref<Image> ground = pill ? pill.Get<Image>() : Ref<Image>();
        EXPECT_TRUE(ground && ground->GetSprite().Name().starts_with("UI/Pill")) << where << " stands on no pill";
        bool clock = false;
        for (int i = 0; pill && i < pill.ChildCount(); ++i) {
            const Ref<Image> picture = pill.Child(i).Get<Image>();
            clock = clock ||
                    (picture && pill.Child(i).ActiveInHierarchy() && picture->GetSprite().Name() == "UI/Stopwatch");
        }
        EXPECT_TRUE(clock) << where << " has no stopwatch beside it";
    }
    const float pixelsPerUnit = width / kReferenceLayout.x;
    for (const Ref<Label>& words : popup.GetAllInChildren<Label>()) {
        const Node sticker = words->GetNode().Parent();
        if (sticker.Name() != "Discount" || words->Text().empty() || !words->GetNode().ActiveInHierarchy()) continue;
        const Rect drawn = area(sticker);
        const Vec2 size = sticker.SizeDelta() * pixelsPerUnit;
        const std::string where = fmt::format("{}: \"{}\"", name, words->Text());
        if (std::abs(size.x - size.y) < 1) {
            const float radius = size.x / 2 * 56 / 72 - apart;
            const Vec2 middle = drawn.Center();
            ExpectShowsWithin(
                game, *words, [middle, radius](Vec2 pixel) { return glm::length(pixel - middle) <= radius; },
                "the face of its round sticker", where);
        } else {
            const Rect inside{drawn.min + apart, drawn.max - apart};
            ExpectShowsWithin(
                game, *words, [inside](Vec2 pixel) { return inside.Contains(pixel); }, "its sticker", where);
        }
    }
}

// The starter pack and the double deal in each language on a short and a tall screen: a reward's picture or count
// that leaves its tile, the gift standing on the tiles, or the discount's words on their sticker's rim fail.
TEST(PromotionsLook, EachOfferStaysWholeInEachLanguage) {
    for (const char* language : {"en", "de", "fr", "es", "it", "pt", "pl", "ru", "ja", "ko"}) {
        for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", language, screen.x, screen.y));
            PlayingGame game(
                SavedPlayer(20, NoOfferSeenYet, kSpringSaleOpens),
                [language](PlayingGame& starting) { starting.Platform().Device().facts.language = language; }, screen);
            game.WaitFor(kSpring);
            game.Run(1);
            game.Tap(std::string(kSpring) + "/MainWindow/Close");
            game.WaitUntilGone(kSpring);
            for (const char* name : {"double_deal", "starter_pack"}) {
                ShowOffer(game, name);
                game.Run(2.5F);
                const std::string picture = fmt::format("{}_{}_{}", name, language, screen.y);
                ExpectFinished(game, ActivePopup(game), picture);
                ExpectOfferWhole(game, ActivePopup(game), picture);
                game.Press(Key::Escape);
                game.Run(1);
            }
        }
    }
}

TEST(PromotionsLook, EachPopupOnTwoScreens) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(SavedPlayer(20, NoOfferSeenYet, kSpringSaleOpens), {}, screen);
        const std::string size = std::to_string(screen.y);
        const auto file = [&](std::string_view name) {
            return Testing::BuildFolder() / ("screenshots/promo_" + size + "_" + std::string(name) + ".png");
        };
        game.WaitFor(kSpring);
        game.Run(1);
        game.Look(kSpring, file("spring"));
        ExpectOfferWhole(game, ActivePopup(game), "spring_" + size);
        game.Tap(std::string(kSpring) + "/MainWindow/Close");
        game.WaitUntilGone(kSpring);
        for (const char* name : {"double_deal", "starter_pack"}) {
            ShowOffer(game, name);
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
            game.Views().Popups().Shop().ShowPromotion(PromoSource::Icon);
            game.Run(1);
            game.Look(ActivePopup(game), file(name));
            // The column, which no offer of the game's content asks for, is looked at only.
            if (type != PromoPopupType::Vertical)
                ExpectOfferWhole(game, ActivePopup(game), fmt::format("{}_{}", name, size));
            game.Press(Key::Escape);
            game.Run(1);
        }
        offer->popupType = PromoPopupType::Horizontal;

        const auto noAds = game.Services().PromoService().RemoveAdsPromoManager().PromoEntity();
        ASSERT_NE(noAds, nullptr);
        game.Views().Popups().Shop().ShowRemoveAdsPromotion(*noAds);
        game.Run(1);
        game.Look(ActivePopup(game), file("noads"));
    }
}

}  // namespace
}  // namespace Vantor
