/*
 * Checks the map icon that offers a sign-in: from which level it shows, where it stands, what it
 * promises, and that it goes only once the player has signed in. The tests that sign in start the
 * game on their own server and close the Star Race intro first, then go from the icon or the
 * settings to the sign-in page. Leaving that page by its cross must let the player try again from
 * the same place.
 */
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/content/parameters.h"
#include "app/social/contracts/i_social_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "tests/journeys/social/one_server.h"

namespace Vantor {
namespace {

constexpr char kIcon[] = "FacebookMapLoginIcon/Button";
constexpr char kPopupClose[] = "FacebookLoginPopup/MainWindow/Close";

TEST(FbIcon, StandsInTheRightColumnFromItsLevelWithTheCoinsOfTheFirstSignIn) {
    // The levels stand on both sides of the threshold: 27 shows no icon, 28 shows it, at either
    // screen height.
    const struct {
        int level;
        PixelSize screen;
        bool shown;
    } cases[] = {{27, {450, 800}, false}, {28, {450, 800}, true}, {28, {450, 1000}, true}};
    for (const auto& c : cases) {
        PlayingGame game(c.level, {}, c.screen);
        game.Run(1);
        // Asserted first, so that a changed threshold in the content stops the test here and does
        // not look like a broken icon.
        ASSERT_EQ(game.ApplicationServices().SettingsService().GetParameters().fbLoginIconLevel, 28);
        EXPECT_EQ(game.IsShown(kIcon), c.shown) << c.level;
        if (!c.shown) continue;
        EXPECT_EQ(game.Text("FacebookMapLoginIcon/Coins/Description"), "×200");
        // On a screen 450 wide, the icon's point must lie beyond x = 225.
        EXPECT_GT(game.ScreenPointOf(game.At(kIcon)).x, static_cast<float>(c.screen.x) / 2);
        game.SaveScreenshot(Testing::BuildFolder() / fmt::format("screenshots/fb_icon_{}.png", c.screen.y));
    }
}

TEST(FbIcon, ATapOpensTheSignInWhichLeavesTheIconUntilThePlayerIsSignedIn) {
    const OneServer one;
    PlayingGame game(28, {}, HeadlessOptions().size, one.launch);
    game.WaitFor("StarRaceIntroPopup/Close");
    CloseStarRaceIntro(game);
    // Read before the sign-in, so that the reward is checked as a difference: the 200 that the
    // icon promises.
    const int coins = game.State().stats.coins;

    game.Tap(kIcon);
    game.WaitFor(kPopupClose);
    game.Run(0.5F);
    game.Tap(kPopupClose);
    game.WaitUntilGone("FacebookLoginPopup");
    EXPECT_TRUE(game.IsShown(kIcon)) << "closed signed out";

    // Closed by its cross, the page is a change of mind: no failure is told, and the offer to sign in stays.
    game.Tap(kIcon);
    game.Tap(kConnect);
    game.WaitFor(kSignInPage);
    game.Run(0.5F);
    game.Tap(std::string(kSignInPage) + "/Close");
    game.WaitUntilGone("SignInPage");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("FacebookConnectFailedScreen"));
    EXPECT_FALSE(game.IsShown("FacebookConnectThrobber"));
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots/fb_icon_sign_in_closed.png");

    // Tapped without the icon this time: the login popup must have stayed open under the closed
    // page.
    game.Tap(kConnect);
    game.WaitFor(kSignInPage);
    SignInOnThePage(game, "Ann", true);
    EXPECT_TRUE(game.Services().SocialService().IsLoggedIn());
    EXPECT_FALSE(game.IsShown(kIcon));
    EXPECT_EQ(game.State().stats.coins, coins + 200);
}

// Closed by its cross from the settings, the page leaves the settings as they were: their sign-in keeps its button and
// its words, and a second tap opens the page again.
TEST(SignInPage, ClosedFromTheSettingsLeavesTheirSignInAsItWas) {
    constexpr char kSettingsConnect[] = "SettingsScreen_2.0/Safe/Column/Account/Row/FacebookConnect";
    const OneServer one;
    PlayingGame game(28, {}, HeadlessOptions().size, one.launch);
    game.WaitFor("StarRaceIntroPopup/Close");
    CloseStarRaceIntro(game);
    game.Tap("BottomBar/SettingsButton");
    game.WaitFor(kSettingsConnect);
    game.Run(0.5F);
    game.Tap(kSettingsConnect);
    game.WaitFor(kSignInPage);
    game.Run(0.5F);
    game.Tap(std::string(kSignInPage) + "/Close");
    game.WaitUntilGone("SignInPage");
    game.Run(1);
    EXPECT_TRUE(game.IsShown(kSettingsConnect)) << "the settings' sign-in button";
    EXPECT_TRUE(game.IsShown("SettingsScreen_2.0/Safe/Column/Account/SignInText"));
    EXPECT_FALSE(game.IsShown("FacebookConnectThrobber"));
    // The page comes again only if the cancelled attempt has fully ended and left the button
    // working.
    game.Tap(kSettingsConnect);
    game.WaitFor(kSignInPage);
}

}  // namespace
}  // namespace Vantor
