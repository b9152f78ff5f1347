/*
 * Starts whole games and walks them through loading: consent, update offers, the loader's
 * pictures, the support desk and the way into a level. A test builds a game, changes what the
 * start will read (doubles, stored keys, server features), waits for a named node and then taps or
 * presses keys. Load carries a game through the rest of the loading, so whatever has to influence
 * the start is set before it. Where a test needs a server, the folder and backend are declared
 * ahead of the game and therefore outlive it.
 */
#include "app/assets/audio_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/framework/zeb_wrapper.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "app/tutorial/contracts/i_tutorials.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/label.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

IStartupPopups& Popups(RunningGame& game) {
    return game.Views().Popups().Startup();
}

// Finds a link by probing: it steps through the text's world rectangle by 0.1 from the min corner,
// row by row, and taps near the first point whose link has this id. A link that is absent fails
// the test, but FAIL leaves just this helper, so the calling test runs on.
void TapLink(RunningGame& game, Node text, std::string_view id) {
    const Rect area = text.WorldRect();
    for (Vec2 point = area.min; point.y < area.max.y; point.y += 0.1F) {
        for (point.x = area.min.x; point.x < area.max.x; point.x += 0.1F) {
            // The first hit lies on the link's border, so the tap goes one step further in on both
            // axes.
            if (text.Require<Label>()->LinkAt(point) == id) return game.TapWorld(point + Vec2(0.1F));
        }
    }
    FAIL() << "no link " << id;
}

// The consent holds the loader at 100% and survives the back key; nothing but its button lets the
// start go on. The inner scope closes the first game before the second one opens the same device.
TEST(Loader, ANewPlayerMustConsentAndIsAskedOnlyOnce) {
    const Device device;
    {
        const ServerFolder folder;
        const Server::Backend backend(folder.Options());
        Launched game(device, backend);
        game.WaitFor("Gdpr");
        game.Run(3);
        game.Press(Key::Escape);
        game.Run(1);
        EXPECT_EQ(game.Text("LoaderScreen/ProgressText"), "100%");
        EXPECT_FALSE(game.IsShown("LoaderScreen/LoadingText"));
        EXPECT_THAT(game.Text("Gdpr/Description"), testing::HasSubstr("<color=#1F74D8FF>"));
        TapLink(game, game.At("Gdpr/Description"), "privacy");
        EXPECT_THAT(game.Platform().Window().OpenedUrls(), testing::ElementsAre(testing::HasSubstr("privacy")));
        // Reading the privacy page is not an answer: the consent stays open and unaccepted.
        EXPECT_FALSE(game.Services().ZEB().GdprAccepted());

        game.Tap("Gdpr/PrimaryButton");
        game.WaitUntilGone("LoaderScreen");
        EXPECT_TRUE(game.Services().ZEB().GdprAccepted());
    }
    // The second launch taps nothing, so a consent shown again would keep the loader up and fail
    // the wait.
    RunningGame game(device);
    game.WaitFor("LoaderScreen");
    game.WaitUntilGone("LoaderScreen");
    game.Run(3);  // the splash's animation must have stopped with it
}

// The link popup lies over the consent and blocks its button until it is closed, after which the
// consent still waits for its answer.
TEST(Loader, ALinkThatNoBrowserOpensGivesItsAddressOverTheConsent) {
    const Device device;
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    Launched game(device, backend);
    game.WaitFor("Gdpr");
    game.Platform().Window().SetBrowser(false);
    TapLink(game, game.At("Gdpr/Description"), "terms");
    game.WaitFor("LinkPopup");
    EXPECT_FALSE(game.CanTap(game.At("Gdpr/PrimaryButton")));
    // Read before the tap, because OK closes the popup. The text is then compared with what OK
    // left in the clipboard.
    const std::string description = game.Text("LinkPopup/Description");
    game.Tap("LinkPopup/OkButton");
    game.WaitUntilGone("LinkPopup");
    EXPECT_THAT(game.Platform().Window().Clipboard(), testing::MatchesRegex("http://.*/pages/terms"));
    EXPECT_THAT(description, testing::HasSubstr(game.Platform().Window().Clipboard()));
    EXPECT_TRUE(game.CanTap(game.At("Gdpr/PrimaryButton")));
}

// Switches tutorials off but leaves the forced launch of the first level on, so a level that opens
// comes from that rule and not from a lesson. The setters do nothing, which keeps the game from
// changing these answers. The provider is a reference into the built service, which must outlive
// this double.
struct ForcesTheFirstLevel final : ITutorialService {
    explicit ForcesTheFirstLevel(const ITutorialService& built) : provider(built.FTUEProvider()) {}
    const IFtueProvider& FTUEProvider() const override { return provider; }
    bool DisableTutorial() const override { return true; }
    bool DisableForceLaunchFirstLevel() const override { return false; }
    bool DisableForceLoadNextLevel() const override { return true; }
    void SetDisableTutorial(bool) override {}
    void SetDisableForceLaunchFirstLevel(bool) override {}
    void SetDisableLoadNextLevel(bool) override {}
    const IFtueProvider& provider;
};

// Both conditions are needed: level 1 with 5 lives enters the level, level 1 with 0 lives and
// level 2 with 5 lives end on the map's menu.
TEST(Loader, OnlyANewPlayerWithALifeGoesStraightIntoALevel) {
    const struct {
        int level;
        int lives;
        bool inLevel;
    } cases[] = {{1, 5, true}, {1, 0, false}, {2, 5, false}};
    for (const auto& c : cases) {
        const SavedPlayer player(c.level, {});
        RunningGame game(player.Options());
        // Put in before the first wait, while the services can still be replaced. The test has no
        // further use for the double, so it asks for no pointer to it.
        MakeDouble<ITutorialService, ForcesTheFirstLevel>(game.ServiceDoubles(), nullptr);
        ICarServices& services = game.Services();
        game.WaitFor("Gdpr");
        // The consent is holding the start here, so the lives are in place before the game decides
        // between level and map.
        services.LifeService().SetLifesAndDispatch(c.lives);
        Load(game);
        game.Run(1);
        EXPECT_EQ(services.PlayService().Manager() != nullptr, c.inLevel) << c.level << " " << c.lives;
        EXPECT_EQ(game.IsShown("Menu_3Buttons"), !c.inLevel);
    }
}

// The switch starts off: the pass that leaves it alone must end without personalized ads, the
// other with them.
TEST(Loader, TheConsentFormSharesDataForAdsOnlyWhenItsSwitchIsOn) {
    for (const bool switchOn : {false, true}) {
        RunningGame game;
        // Has to be stored before the loading reaches the consent, which then appears as the form
        // with the ads switch.
        game.Platform().Store().SetInt(ZPolicyGuard::kCmpTestModeKey, 1);
        game.WaitFor("GdprWithAds");
        if (switchOn) game.Tap("AdsToggle");
        Load(game);
        EXPECT_EQ(game.Services().ZEB().PersonalizedAdsAccepted(), switchOn);
    }
}

// Unlike the first consent, this popup does close on the back key, and closing it that way counts
// as a refusal.
TEST(Loader, TheBackKeyDeclinesPersonalizedAds) {
    for (const bool accept : {false, true}) {
        RunningGame game;
        ASSERT_TRUE(Load(game).Framework().PolicyGuard().TryShowPersonalizedAdsPopup());
        game.WaitFor("PersonalizedAds");
        accept ? game.Tap("PersonalizedAds/PrimaryButton") : game.Press(Key::Escape);
        game.WaitUntilGone("PersonalizedAds");
        EXPECT_EQ(game.Services().ZEB().PersonalizedAdsAccepted(), accept);
    }
}

// An update is voluntary when the running build's version is in the server's list. Such an update
// offers a later button and gives way to the back key; with a list of just 0.0.1 the popup has no
// such button and the loader stays.
TEST(Loader, OnlyAVoluntaryUpdateCanBePassed) {
    for (const bool voluntary : {false, true}) {
        const ServerFolder folder;
        const Server::Backend backend(folder.Options());
        // Set before the launch, since the start reads it. The pieces join into one JSON text, in
        // the forced case [{}, {"UpdateCoinsQuantity": 50, "VoluntaryUpdateVersions": ["0.0.1"]}].
        folder.SetFeature("ForceUpdate", R"([{}, {"UpdateCoinsQuantity": 50, "VoluntaryUpdateVersions": [")" +
                                             std::string(voluntary ? BuildVersion() : "0.0.1") + R"("]}])");
        Launched game({}, backend);
        Load(game);
        EXPECT_EQ(game.Text("RewardText"), "Update and get 50 coins!");
        // Following the update link leaves the popup open, so the later button can still be
        // checked after it.
        game.Tap("UpdateButton");
        EXPECT_EQ(game.Platform().Window().OpenedUrls().size(), 1U);
        EXPECT_EQ(game.IsShown("LaterButton"), voluntary);

        game.Press(Key::Escape);
        game.Run(1);
        EXPECT_EQ(game.IsShown("LoaderScreen"), !voluntary);
    }
}

// The saved state claims a reward for 0.0.1, older than the build, so a reward is due on the map.
// The coins are noted inside the callback, before the game can add to them.
TEST(Loader, AnUpdatedAppGivesItsRewardOnceOnTheMap) {
    int coinsBefore = 0;
    PlayingGame game(2, [&](GameState& state) {
        state.rewardGrantedForClientVersion = "0.0.1";
        coinsBefore = state.stats.coins;
    });
    ICarServices& services = game.Services();
    // The reward waits in the queue of entrance actions. If no popup has opened by itself, the
    // queue is nudged; with one already open, a nudge could bring up another.
    if (!services.Views().Popups().Manager().Active()) services.EntranceRegisterActionsService().TryCallAction();
    game.Tap("ForceUpdateRewardPopup/OkButton");
    game.WaitUntilGone("ForceUpdateRewardPopup");
    EXPECT_EQ(services.Coins().Coins(), coinsBefore + services.SettingsService().GetParameters().updateRewardQuantity);
    EXPECT_FALSE(services.Version().IsUpdateRewardNeeded());
}

// The two pictures alternate, so the third showing is back at the first. The screen is still up
// after 0.3 + 0.4 = 0.7 and gone by 1.2, when its callback has run exactly once; the back key at
// 0.3 does not shorten it.
TEST(GameLoader, ShowsItsPicturesInTurnAndIgnoresTheBackKey) {
    PlayingGame game(2);
    for (const char* picture : {"FiveMoves", "FourMoves", "FiveMoves"}) {
        int finished = 0;
        Popups(game).ShowGameLoader([&] { ++finished; });
        game.Run(0.3F);
        game.Press(Key::Escape);
        game.Run(0.4F);
        EXPECT_TRUE(game.IsShown(picture));
        // The two answers must differ, so exactly one picture is visible.
        EXPECT_NE(game.IsShown("FiveMoves"), game.IsShown("FourMoves"));
        EXPECT_EQ(finished, 0);
        game.Run(0.5F);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(game.IsShown("LevelLoaderScreen"));
    }
    EXPECT_FALSE(game.ApplicationServices().AudioService().MusicPlayer().IsPlaying(MusicType::Menu));
}

// Asked for while loading, the desk stays open beneath the map's popups; one of them leads into a level with a lesson,
// and the desk is left on the way, or the lesson would dim it and wait for a tap that the desk keeps from its hand.
TEST(Loader, TheSupportDeskAskedForWhileLoadingIsLeftOnTheWayIntoALevel) {
    const SavedPlayer player(11, {});
    RunningGame game(player.Options());
    // The condition also acts: it taps the button whenever that can be tapped and returns false,
    // so the game runs on until the conversation is there.
    game.WaitUntil(
        [&] {
            if (game.IsShown("Conversation")) return true;
            // The button answers only once the desk has started.
            const Node button = game.Find("LoaderScreen/SupportButton");
            if (button && game.CanTap(button)) game.TapAt(game.ScreenPointOf(button));
            return false;
        },
        "the desk");
    Load(game);
    bool lesson = false;
    // Subscribed before the taps so that the lesson's start cannot be missed. The lifetime is
    // declared after the flag and is destroyed first, so the callback cannot outlive what it
    // writes to.
    const Lifetime listening;
    game.Services().Tutorials().OnStarted().Subscribe(listening, [&](ITutorial&) { lesson = true; });
    game.Tap("ProgressEventPopup/ButtonPlay");
    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    game.WaitUntil([&] { return lesson; }, "the lesson");
    game.Run(3);
    EXPECT_FALSE(game.IsShown("Conversation"));  // the lesson's bubble is the one popup left
    const auto& stack = game.Views().Popups().Manager().PopupStack();
    // Must stop the test if it fails, as back() on an empty stack is undefined.
    ASSERT_EQ(stack.size(), 1U);
    EXPECT_EQ(stack.back()->Go().Name(), "TutorialBubble(Clone)");
}

// Sizes are counted in units of 1,048,576 bytes with two decimals and a thousands separator: 3 <<
// 19 is 1,572,864 bytes, or 1.50 MB, and 1 << 30 is 1,024.00 MB. The leading space in the expected
// text rules out a further digit in front.
TEST(DownloadPopup, TellsTheSizeAndTheAnswer) {
    PlayingGame game(2);
    const struct {
        std::int64_t bytes;
        const char* size;
        const char* button;
        UpdatePopupCloseStatus answer;
    } cases[] = {
        {3 << 19, " 1.50 MB", "NewUpdatePopup/OkButton", UpdatePopupCloseStatus::Accepted},
        {1 << 30, " 1,024.00 MB", "NewUpdatePopup/Close", UpdatePopupCloseStatus::Rejected},
    };
    for (const auto& c : cases) {
        // Starts empty in each pass, so a popup that closes without answering fails the
        // comparison.
        std::optional<UpdatePopupCloseStatus> answer;
        Popups(game).ShowNewUpdate({c.bytes, true, [&](UpdatePopupCloseStatus status) { answer = status; }});
        game.WaitFor("NewUpdatePopup");
        EXPECT_THAT(game.Text("NewUpdatePopup/Description"), testing::HasSubstr(c.size));
        game.Tap(c.button);
        game.WaitUntilGone("NewUpdatePopup");
        EXPECT_EQ(answer, c.answer);
    }
}

}  // namespace
}  // namespace Vantor
