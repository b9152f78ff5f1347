/*
 * Plays reward and rating popups in a running game and checks what the player sees and what is
 * left behind once they close. Each test builds its own PlayingGame and opens a popup through
 * Popups() or by winning a level. It waits for the popup's nodes, taps them by path and reads the
 * result. The last test judges looks instead: it opens the popups one after another at two screen
 * heights and takes a picture of each.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/game_config.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/review_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "engine/ui/label.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

IShopPopups& Popups(PlayingGame& game) {
    return game.Views().Popups().Shop();
}

// The height goes into the file name so that the two screen sizes don't overwrite each other:
// "Shop" at 450 by 800 becomes rewards_800_Shop.png.
void Look(PlayingGame& game, std::string_view name, PixelSize screen) {
    game.Run(1);
    game.Look(name, Testing::BuildFolder() / fmt::format("screenshots/rewards_{}_{}.png", screen.y, name));
}

TEST(RewardPopup, ShowsTheFirstFiveOfMoreRewardsAndClosesOnOk) {
    PlayingGame game(20);
    std::vector<Reward> rewards;
    // Six rewards of 10, 20 and so on to 60 coins, one more than the popup shows.
    for (int i = 1; i <= 6; ++i) rewards.push_back(Reward::Of(RewardType::COIN, 10 * i));
    bool closed = false;
    Popups(game).ShowReward(rewards, [&] { closed = true; });
    game.WaitFor("EventYourReward/MainWindow/OkButton");
    game.Run(0.5F);
    std::vector<std::string> counts;
    // Slot 6 is looked up too, so a sixth count would turn up as an extra "×60" and fail the exact
    // match below. A slot that isn't found is skipped.
    for (int slot = 1; slot <= 6; ++slot) {
        const Node count = game.Find(fmt::format("EventYourReward/MainWindow/Content/Rewards/Slot{}/Count", slot));
        if (count) counts.push_back(count.Require<Label>()->Text());
    }
    EXPECT_THAT(counts, testing::ElementsAre("×10", "×20", "×30", "×40", "×50"));
    game.Tap("EventYourReward/MainWindow/OkButton");
    game.WaitUntilGone("EventYourReward");
    EXPECT_TRUE(closed);
}

// A garage's boost has no count to show: its slot shows the picture alone.
TEST(RewardPopup, ShowsAsManySlotsAsRewards) {
    PlayingGame game(20);
    // The third argument picks the popup by name; without it, as in the test above,
    // EventYourReward opens. The empty braces stand for the close callback.
    Popups(game).ShowReward({Reward::Of(RewardType::COIN, 100), Reward::Of(RewardType::WS_GOLDEN_GARAGEBOOST, 1)}, {},
                            "StarRaceFinalRewards");
    game.WaitFor("StarRaceFinalRewards/MainWindow/OkButton");
    game.Run(0.5F);
    EXPECT_TRUE(game.IsShown("StarRaceFinalRewards/MainWindow/Content/Rewards/Slot2"));
    EXPECT_EQ(game.Text("StarRaceFinalRewards/MainWindow/Content/Rewards/Slot2/Count"), "");
    EXPECT_FALSE(game.IsShown("StarRaceFinalRewards/MainWindow/Content/Rewards/Slot3"));
}

// The content asks for a rating after the 34th level has been won, in a simple popup.
TEST(Review, AWinAtAListedLevelAsksOnceAndRatingOpensTheStore) {
    PlayingGame game(34);
    game.Views().Screens().ShowMenu(SubScreenType::Map);
    game.Run(1);
    // The level is played under number 34, so that the win counts for the listed level; the single
    // move below wins it.
    game.StartLevel(game.TextLevel("moves: 1\ncars: R9\n> . . R R bin", 34));
    game.Move({0, 0});
    game.Tap("LevelWonPopup/Close");
    game.WaitFor("ReviewsQuestionPopup_AlternativeRating/MainWindow/YesButton");
    // Checked before any answer is given: opening the popup already uses up the request, whether
    // or not the player then rates.
    EXPECT_FALSE(game.Services().ReviewService().ShouldShowReview()) << "counted as it opens";
    game.Run(0.5F);
    game.Tap("ReviewsQuestionPopup_AlternativeRating/MainWindow/YesButton");
    game.WaitUntilGone("ReviewsQuestionPopup_AlternativeRating");
    // Without a server the address is no web address, and the web address is tried next.
    const GameConfig& config = game.ApplicationServices().GameConfig();
    EXPECT_THAT(game.Platform().Window().RequestedUrls(),
                testing::ElementsAre(config.googleMarketLink, config.googleMarketWebLink));
    EXPECT_FALSE(game.ApplicationServices().PlayerPrefs().GetString("last_review_time").empty());
}

TEST(RewardsLook, EveryPopupOnShortAndTallScreens) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(20, {}, screen);
        const std::vector<Reward> three = {Reward::Of(RewardType::COIN, 250), Reward::Of(RewardType::LIFE, 2),
                                           Reward::Of(RewardType::LIVES_NOLIMIT, 1'800'000)};
        for (const char* name : {"EventYourReward", "StarRaceFinalRewards", "EventYourRewardExtended_2v3"}) {
            // The popup is kept so that it can be closed directly, without a tap on its own
            // button.
            const PopupPtr popup = Popups(game).ShowReward(three, {}, name);
            Look(game, name, screen);
            popup->Close();
            game.WaitUntilGone(name);
        }
        const auto lookAt = [&](PopupPtr popup, const char* name) {
            Look(game, name, screen);
            popup->Close();
            game.WaitUntilGone(name);
        };
        lookAt(Popups(game).ShowMultiplyCoinsPopup(), "GoldCoinChangePopup");
        lookAt(Popups(game).ShowSpinNotification([](bool) {}), "DailySpin_SendingNotificationsPopup");
        for (const RatePopupType type : {RatePopupType::Regular, RatePopupType::Simple}) {
            // The type must be set before ShowReview is called, as it decides which of the two
            // popups opens.
            game.ApplicationServices().SettingsService().Content().gatekeeper->front()->ratePopupType = type;
            lookAt(Popups(game).ShowReview(),
                   type == RatePopupType::Regular ? "ReviewsQuestionPopup" : "ReviewsQuestionPopup_AlternativeRating");
        }
    }
}

}  // namespace
}  // namespace Vantor
