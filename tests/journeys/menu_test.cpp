/*
 * Plays the menu like a player, by taps, Escape and simulated time, and reads the outcome from
 * page positions, texts, the clipboard and popup sorting orders. Slides, countdowns and closing
 * clips advance only as the tests run the game's frames, so a check straight after an action sees
 * its beginning and a check after a run sees its end. Services are also called directly to set
 * coins, fuel, lives or a timed item, and the bars on screen must then follow.
 */
#include <map>

#include <gmock/gmock.h>

#include "app/assets/audio_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/views/top_counters.h"
#include "app/foundation/time_service.h"
#include "app/framework/zeb_wrapper.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/state/contracts/i_items.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/canvas.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Menu : testing::Test {
    // Asks the menu screen anew on every call. Right after a tap on a tab it already names the
    // incoming page, so a test that needs the old page must keep its reference beforehand.
    ISubScreen& Page() const { return *screens.MenuScreen().CurrentSubScreen(); }

    // The 0.4 seconds let the slide finish. Until then the bar's tabs may refuse taps, as the
    // first test shows for the map's button.
    void Open(std::string_view tab) {
        game.Tap("BottomBar/" + std::string(tab));
        game.Run(0.4F);
    }

    // Members are initialised in the order of declaration: the services come from the game and the
    // screens from the services, so the game must stay first.
    PlayingGame game{2};
    ICarServices& services = game.Services();
    CarScreens& screens = services.Views().Screens();
};

TEST_F(Menu, TabsSlideThePagesAndBackLeadsToTheMapAndThenOut) {
    const ISubScreen& map = Page();
    EXPECT_EQ(map.Type(), SubScreenType::Map);
    EXPECT_TRUE(services.AudioService().MusicPlayer().IsPlaying(MusicType::Menu));

    game.Tap("BottomBar/SettingsButton");
    // The settings page is current already but still left of the screen, and it ends at x = 0 once
    // the slide is over.
    EXPECT_LT(Page().Go().Position().x, -1);
    EXPECT_FALSE(game.CanTap(game.At("BottomBar/MapButton")));
    game.Run(0.4F);
    EXPECT_NEAR(Page().Go().Position().x, 0, 1e-3);
    EXPECT_FALSE(map.IsShown());
    // The chosen tab's button stands raised by 35 while the one that was left is back at 0.
    EXPECT_EQ(game.At("SettingsButton/ButtonRect").AnchoredPosition().y, 35);
    EXPECT_EQ(game.At("MapButton/ButtonRect").AnchoredPosition().y, 0);

    game.Press(Key::Escape);
    game.Run(0.4F);
    EXPECT_EQ(&Page(), &map);
    // Each round opens the quit popup from the map and answers it with another button. The window
    // is checked before every answer, so Close and YesButton must both leave it open, and
    // NoButton, the last of the three, is the one that closes it.
    for (const char* button : {"Close", "YesButton", "NoButton"}) {
        EXPECT_FALSE(game.Platform().Window().IsClosed());
        game.Press(Key::Escape);
        game.Tap(std::string("QuitAppPopup/") + button);
        game.Run(0.5F);
    }
    EXPECT_TRUE(game.Platform().Window().IsClosed());
}

TEST_F(Menu, AnInterruptedSlideLeavesOnePageInItsPlace) {
    screens.ShowMenu(SubScreenType::Settings);
    // Four frames stop in the middle of the slide, so the call back to the map has to take over
    // pages that are both on the move.
    game.Step(4);
    screens.ShowMenu(SubScreenType::Map);
    game.Run(0.4F);
    EXPECT_TRUE(Page().IsShown());
    EXPECT_NEAR(Page().Go().Position().x, 0, 1e-3);
    EXPECT_FALSE(game.IsShown("SettingsScreen_2.0"));

    // The second interruption is a level start instead of another tab. The half-shown page must go
    // with the menu, and the map must still come to rest at 0 on the return.
    screens.ShowMenu(SubScreenType::Settings);
    game.Step(4);
    game.StartLevel(2);
    EXPECT_FALSE(game.IsShown("SettingsScreen_2.0"));
    screens.ShowMenu(SubScreenType::Map);
    game.Run(0.4F);
    EXPECT_NEAR(Page().Go().Position().x, 0, 1e-3);
}

TEST_F(Menu, TheTopBarFollowsCoinsAndLives) {
    services.Coins().SetCoinsAndSynchronize(1250);
    EXPECT_EQ(game.Text("TopBar/CoinsText"), "1,250");
    EXPECT_EQ(game.Text("TopBar/TimeText"), "Full");
    // Signed out, no friend's request waits, and the messages' badge has nothing to count.
    EXPECT_TRUE(game.IsShown("TopBar/MessageCenterButton"));
    EXPECT_FALSE(game.IsShown("TopBar/MessageCenterButton/Badge"));

    services.LifeService().UseLife();
    game.Run(2);
    // One life below the maximum starts the countdown. Two seconds into a wait of whole minutes
    // the seconds read fifty-something, which the pattern below expects.
    const std::string lives = std::to_string(services.LifeService().MaxLifes() - 1);
    EXPECT_EQ(game.Text("TopBar/LifesText"), lives);
    EXPECT_THAT(game.Text("TopBar/TimeText"), MatchesRegex("[0-9]+m 5[0-9]s"));

    // Times are in milliseconds, so the item lasts 59.5 seconds and the label rounds that up to
    // "1m". Skipping 60 seconds passes its end by half a second, and the lives must then read as
    // they did before it.
    services.Items().SetTime(ItemType::BuffLivesNoLimit, services.TimeService().Time() + 59'500);
    EXPECT_TRUE(game.IsShown("TopBar/InfiniteLives"));
    EXPECT_EQ(game.Text("TopBar/TimeText"), "1m");
    game.SkipTime(60);
    game.WaitUntilGone("TopBar/InfiniteLives");
    EXPECT_EQ(game.Text("TopBar/LifesText"), lives);
}

TEST_F(Menu, TheSettingsSignInShowsTheCoinsOfTheFirstSignInOnACoin) {
    game.Tap("BottomBar/SettingsButton");
    game.WaitFor("FacebookConnect/Coins/Icon");
    EXPECT_EQ(game.Text("FacebookConnect/Text"), "Sign in");
    EXPECT_EQ(game.Text("FacebookConnect/Coins/Text"), "×200");
}

TEST_F(Menu, TheTenthTapOnASwitchCopiesOnceHoweverOftenTheSettingsWereLeft) {
    const auto tapMusic = [&](int times) {
        for (int i = 0; i < times; ++i) game.Tap("MusicButton");
    };
    IWindow& window = game.Platform().Window();
    Open("SettingsButton");
    // Five taps are an odd number, so the music ends up off, while the sound's switch must not
    // follow it.
    tapMusic(5);
    EXPECT_FALSE(services.AudioService().IsMusicOn());
    EXPECT_TRUE(services.AudioService().IsSoundOn());
    Open("MapButton");
    Open("SettingsButton");
    // Five taps before leaving and four after make nine, so the clipboard is still empty; the next
    // one is the tenth and copies.
    tapMusic(4);
    EXPECT_EQ(window.Clipboard(), "");
    tapMusic(1);
    EXPECT_THAT(window.Clipboard(), HasSubstr("\ngamestate_id: " + game.State().id + "\nbuild_version: "));

    // Emptying the clipboard makes a second copy visible: ten more taps, twenty in all, must leave
    // it empty.
    window.SetClipboard("");
    tapMusic(10);
    EXPECT_EQ(window.Clipboard(), "");
}

TEST_F(Menu, TheSettingsWithdrawConsentAndOpenTheSupportDesk) {
    Open("SettingsButton");
    game.Tap("AdButton");
    EXPECT_FALSE(services.ZEB().PersonalizedAdsAccepted());
    EXPECT_FALSE(game.IsShown("AdIcon"));

    game.Tap("SupportButton");
    game.WaitFor("Conversation");
    EXPECT_THAT(game.Text("Conversation/Note"), HasSubstr("simulated"));
    EXPECT_THAT(game.Text("Conversation/Description"), HasSubstr("support_click_source: SettingsScreen"));
}

TEST_F(Menu, ThePagesOfTheLinksSayThatThereIsNoConnectionWithoutAServer) {
    Open("SettingsButton");
    // The page is closed and gone before the next link is tapped, so each link has to bring up its
    // own.
    for (const char* link : {"PrivacyButton", "LikeUsButton"}) {
        game.Tap(link);
        game.WaitFor("ConnectScreen");
        EXPECT_EQ(game.Text("ConnectScreen/Title"), "No connection") << link;
        game.Tap("ConnectScreen/OkButton");
        game.WaitUntilGone("ConnectScreen");
    }
    EXPECT_TRUE(game.Platform().Window().OpenedUrls().empty());
}

TEST_F(Menu, TheSupportDeskStacksThreeDimmedPagesAndBackUnwindsThemInOrder) {
    // A popup's place in the pile is read from its canvas. The dimming has a canvas too and must
    // stay 2 below the topmost popup: 208 under 210, then 108 under 110.
    const auto orderOf = [](Node node) { return node.Require<Canvas>()->SortingOrder(); };
    const Node blend = services.Views().CarView().Blend().Go();
    Open("SettingsButton");
    game.Tap("FaqButton");
    game.Tap("Faq/OkButton");
    game.WaitFor("Conversation");
    // Two taps in one frame copy once.
    const Vec2 copy = game.ScreenPointOf(game.At("Conversation/OkButton"));
    // The events are posted straight to the window with no frame run between them, so both taps
    // arrive together. A second copy would put a fourth popup on the stack beside Faq,
    // Conversation and Copied.
    for (int taps = 0; taps < 2; ++taps) {
        for (const auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
            game.Platform().Window().Post({.type = type, .position = copy});
        }
    }
    game.WaitFor("Copied");
    EXPECT_EQ(services.Views().Popups().Manager().PopupStack().size(), 3U);
    EXPECT_EQ(game.Platform().Window().Clipboard(), game.Text("Conversation/Description"));
    EXPECT_EQ(orderOf(game.At("Conversation")), 110);
    EXPECT_EQ(orderOf(game.At("Copied")), 210);
    EXPECT_EQ(orderOf(blend), 208);
    EXPECT_FALSE(game.CanTap(game.At("Conversation/OkButton")));

    game.Press(Key::Escape);
    game.WaitUntilGone("Copied");
    EXPECT_EQ(orderOf(blend), 108);
    EXPECT_TRUE(game.CanTap(game.At("Conversation/OkButton")));
    EXPECT_FALSE(game.CanTap(game.At("Faq/OkButton")));

    game.Tap("Conversation/Close");
    game.WaitUntilGone("Conversation");
    // One popup is still open, so the dimming must stay; it goes only with the last one.
    EXPECT_TRUE(blend.ActiveSelf());
    EXPECT_TRUE(game.CanTap(game.At("Faq/OkButton")));

    game.Press(Key::Escape);
    game.WaitUntilGone("Faq");
    EXPECT_FALSE(blend.ActiveSelf());
    EXPECT_EQ(Page().Type(), SubScreenType::Settings);
}

TEST_F(Menu, CountersOverPopupsStayCurrentAndSurviveAShowWhileClosing) {
    TopCoin coins(services.Views());
    TopFuel fuel(services.Views());
    coins.Show();
    fuel.Show();
    // Show comes while the counter is still closing. The two seconds run below outlast that
    // closing, so a Hide that was not cancelled would have taken the counter away before its text
    // is read.
    coins.Hide();
    coins.Show();
    services.Coins().SetCoinsAndSynchronize(77);
    services.Fuel().SetFuelsAndDispatch(1);
    game.Run(2);
    EXPECT_EQ(game.Text("CoinTop/Count"), "77");
    EXPECT_EQ(game.Text("FuelTop/Count"), "1");
    EXPECT_THAT(game.Text("FuelTop/Timer"), MatchesRegex("[0-9]+[hm] [0-9]+[ms]"));

    coins.Hide();
    // Hide only starts the closing, so the counter still counts as shown until frames have run.
    EXPECT_TRUE(coins.IsShown());
    game.WaitUntilGone("CoinTop");
}

TEST_F(Menu, EachCounterOverPopupsGoesAtItsOwnShareOfTheClosingClip) {
    TopCoin coins(services.Views());
    TopFuel fuel(services.Views());
    coins.Show();
    fuel.Show();
    game.Run(1);
    // With frames of one millisecond, the number of steps equals the time since Hide. It is set
    // after the opening has played, which would otherwise take a thousand steps.
    game.Platform().Clock().SetFrameSeconds(0.001F);
    coins.Hide();
    fuel.Hide();
    std::map<std::string, int> goneAfter;  // in milliseconds of the clip's 200
    for (int milliseconds = 1; goneAfter.size() < 2 && milliseconds < 1000; ++milliseconds) {
        game.Step();
        for (const char* counter : {"CoinTop", "FuelTop"}) {
            // emplace leaves an existing entry alone, so the first millisecond at which a counter
            // is missing is the one that is kept.
            if (!game.IsShown(counter)) goneAfter.emplace(counter, milliseconds);
        }
    }
    // Of the 200 milliseconds, 190 are 95 percent and 198 are 99 percent. A counter that never
    // went has no entry, reads as 0 here and fails.
    EXPECT_NEAR(goneAfter["CoinTop"], 190, 2);
    EXPECT_NEAR(goneAfter["FuelTop"], 198, 2);
}

}  // namespace
}  // namespace Vantor
