#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/framework/ad_providers.h"
#include "app/framework/z_framework.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "tests/journeys/support/dev_console.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

constexpr const char* kWatch = "NoLifesPopup/AdsButton/Ready";

// The no-lives popup offers a life for a video, which the simulated network shows full-screen.
struct RewardedVideos : testing::Test {
    RewardedVideos() {
        services.LifeService().SetLifesAndDispatch(0);
        game.Views().Popups().Losing().ShowNoLifes([this] { heard.emplace_back("life"); },
                                                   [this] { heard.emplace_back("none"); });
        game.WaitFor(kWatch);
        game.Run(0.5F);
    }

    /// Taps the video's button; the ad then counts down for as long as it is given.
    void StartVideo(float seconds) {
        game.Tap(kWatch);
        game.WaitFor("AdScreen/MainWindow/Skip");
        game.Run(seconds);
    }
    /// Waits until the button offers a video again.
    void WaitForButton() {
        game.WaitUntil([this] { return game.IsShown(kWatch) && game.CanTap(game.At(kWatch)); }, "the video's button");
    }
    int Lifes() { return services.LifeService().Lifes(); }
    R3IMediation& Network() { return services.Framework().Mediation(); }

    PlayingGame game{3};
    ICarServices& services = game.Services();
    std::vector<std::string> heard;
};

TEST_F(RewardedVideos, OnlyAVideoSeenToItsEndGivesALifeAndOnlyOnce) {
    StartVideo(2);
    game.Tap("AdScreen/MainWindow/Skip");
    game.WaitUntilGone("AdScreen");
    WaitForButton();
    EXPECT_EQ(Lifes(), 0);

    StartVideo(5.5F);
    EXPECT_FALSE(game.IsShown("AdScreen/MainWindow/Skip"));
    game.Press(Key::Escape);
    game.WaitUntilGone("AdScreen");
    game.WaitUntilGone("NoLifesPopup");  // on the map the life simply arrives
    game.Run(1);
    EXPECT_EQ(Lifes(), 1);
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_EQ(game.State().adsStats[Placement::Refill].watched, 1);
}

TEST_F(RewardedVideos, TapsDuringAnAdReachOnlyTheAd) {
    const Vec2 button = game.ScreenPointOf(game.At(kWatch));
    StartVideo(5.5F);  // the countdown has ended, and Skip has gone from under the button's place
    for (int i = 0; i < 3; ++i) game.TapAt(button);
    game.Tap("AdScreen/MainWindow/Close");
    game.TapAt(button);
    game.WaitUntilGone("AdScreen");
    game.Run(2);
    EXPECT_EQ(Lifes(), 1);
    EXPECT_EQ(game.State().stats.completedAdsCount, 1);
}

// The ad takes every tap while it shows, so a popup that something asks for meanwhile (here in the very frame the
// video starts) waits until the ad has gone, and then takes taps as usual.
TEST_F(RewardedVideos, APopupAskedForDuringAnAdWaitsUntilTheAdHasGone) {
    game.Tap(kWatch);
    int closed = 0;
    game.Views().Popups().Common().ShowConnect([&closed] { ++closed; });
    game.Run(5.5F);
    EXPECT_FALSE(game.IsShown("ConnectScreen"));

    game.Tap("AdScreen/MainWindow/Close");
    game.WaitUntilGone("AdScreen");
    game.Tap("ConnectScreen/OkButton");
    game.WaitUntilGone("ConnectScreen");
    EXPECT_EQ(closed, 1);
    game.Run(1);
    EXPECT_EQ(Lifes(), 1);
}

// This game has no server, so it is offline: only an ad that has loaded can be offered.
TEST_F(RewardedVideos, OfflineTheButtonOffersOnlyALoadedVideo) {
    Network().SimulateNotReady(3);
    game.Run(1.5F);
    EXPECT_TRUE(game.IsShown("NoLifesPopup/AdsButton/Offline"));
    WaitForButton();
    EXPECT_FALSE(game.IsShown("AdScreen"));
    EXPECT_THAT(heard, IsEmpty());
}

// The last life goes with a level left, and the retry then leads to the lives. A tester tells the network from the
// console to end the next video without showing it: no life comes, and the button takes taps again. The video after
// that gives the life, and the level starts.
TEST(RewardedVideosByPlay, OutOfLivesAFailedVideoGivesNothingAndTheButtonWorksAgain) {
    PlayingGame game(10);
    DevConsole console(game);
    game.TapLevelOnTheMap(10);
    game.TapPlay();
    game.LeaveAndRetry(game.Services().LifeService().Lifes());
    game.WaitFor(kWatch);
    EXPECT_EQ(game.Services().LifeService().Lifes(), 0);

    const auto ready = [&] { return game.IsShown(kWatch) && game.CanTap(game.At(kWatch)); };
    for (const char* ending : {"fail", "capped"}) {
        SCOPED_TRACE(ending);
        EXPECT_THAT(console.Send(std::string("adNext ") + ending), testing::StartsWith("The next ad ends"));
        game.WaitUntil(ready, "the video's button");
        game.Tap(kWatch);
        game.Run(0.5F);
        EXPECT_FALSE(game.IsShown("AdScreen"));
        game.WaitUntil(ready, "the video's button after the failure");
        EXPECT_EQ(game.Services().LifeService().Lifes(), 0);
        EXPECT_EQ(game.State().adsStats[Placement::Refill].watched, 0);
    }

    game.Tap(kWatch);
    game.WaitFor("AdScreen/MainWindow/Skip");
    game.Run(5.5F);
    game.Tap("AdScreen/MainWindow/Close");
    game.WaitUntilGone("AdScreen");
    EXPECT_EQ(game.WaitForIntro().Position(), 10);
    EXPECT_EQ(game.State().adsStats[Placement::Refill].watched, 1);
}

// The settings tab and the shop's video tapped in one frame: the settings page comes, and a sign-in begun there at once
// puts its busy indicator up while the video is on its way. The video stands over the indicator, so it closes by its
// button; then the network's page that the sign-in opens shows.
TEST(RewardedVideosByPlay, AVideoOverASignInClosesByItsButton) {
    constexpr char kShopVideo[] = "Shop/Slots/Content/PaymentsSlotAd/AdsButton/AdsButton/Ready";
    PlayingGame game(10);
    game.Tap("BottomBar/ShopButton");
    game.WaitUntil(
        [&] {
            return game.IsShown(kShopVideo) && game.CanTap(game.At(kShopVideo)) &&
                   game.CanTap(game.At("BottomBar/SettingsButton"));
        },
        "the video's and the settings' buttons");
    for (const char* button : {"BottomBar/SettingsButton", kShopVideo}) {
        const Vec2 point = game.ScreenPointOf(game.At(button));
        for (const InputEvent::Type type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
            game.Platform().Window().Post({.type = type, .position = point});
        }
    }
    game.Step();
    game.TapAt(game.ScreenPointOf(game.WaitFor("Account/Row/FacebookConnect")));
    game.WaitFor("AdScreen/MainWindow/Skip");
    ASSERT_TRUE(game.IsShown("FacebookConnectThrobber"));

    game.Run(5.5F);
    game.Tap("AdScreen/MainWindow/Close");
    game.WaitUntilGone("AdScreen");
    game.WaitFor("SignInPage");
    EXPECT_FALSE(game.IsShown("FacebookConnectThrobber"));
}

TEST(RewardedVideosLook, TheAdSaysThatItIsOurs) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(3, {}, screen);
        game.Services().LifeService().SetLifesAndDispatch(0);
        game.Views().Popups().Losing().ShowNoLifes();
        game.WaitFor(kWatch);
        game.Run(1);
        const std::string size = std::to_string(screen.y);
        game.Look("NoLifesPopup", Testing::BuildFolder() / ("screenshots/videos_" + size + "_offer.png"));
        game.Tap(kWatch);
        game.WaitFor("AdScreen/MainWindow/Skip");
        game.Run(2);
        EXPECT_THAT(game.Text("AdScreen/Description"), testing::HasSubstr("it is our own"));
        game.Look("AdScreen", Testing::BuildFolder() / ("screenshots/videos_" + size + "_ad.png"));
    }
}

}  // namespace
}  // namespace Vantor
