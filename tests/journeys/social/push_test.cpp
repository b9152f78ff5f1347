/*
 * Plays whole games against a real HTTP server and checks both ends of push notifications: what
 * the game shows and which rows the server's database holds. Tags and Outcomes read those rows by
 * player id, and since they arrive while the game runs, the tests poll with WaitUntil before
 * asserting. The first test follows the flow from tags to a queued notification that opens the
 * wheel. The others use a fixture that restarts the game as an iPhone and goes from the wheel to
 * the game's own question and on to the device's, so its helpers have to be called in that order.
 */
#include <optional>

#include <gmock/gmock.h>

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_push_notifications.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/social/contracts/i_ios_prompt_service.h"
#include "app/social/contracts/i_one_signal_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "tests/journeys/social/one_server.h"
#include "tests/journeys/support/loading.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

// Root names of the two popups; the steps append a path such as /MainWindow/Close to reach a
// button.
constexpr char kWheel[] = "DailySpin2";
constexpr char kAsk[] = "DailySpin_SendingNotificationsPopup";

// Today's free spin is taken, so that the wheel does not greet the player by itself.
void SpinTaken(GameState& state) {
    // Two to the power of 50 is about 1.1 quadrillion, far in the future whether read as seconds
    // or milliseconds. The fixture below uses 0 for the opposite case.
    state.stats.dailyFreeSpinClaimTimestamp = std::int64_t{1} << 50;
}

// Opens the database anew through Operate on each call, so it can be polled while the game plays.
// The query sets no order, so compare the result with matchers that ignore it. An unknown player
// gives an empty list.
std::vector<std::pair<std::string, std::string>> Tags(const OneServer& one, const std::string& player) {
    std::vector<std::pair<std::string, std::string>> tags;
    one.Operate([&](Server::Sql& db) {
        for (const auto& row : db.Query("SELECT name, value FROM push_tags WHERE player = ?", {player})) {
            tags.emplace_back(row.Text(0), row.Text(1));
        }
    });
    return tags;
}

// Like Tags, but in the order in which the rows were numbered, and an outcome recorded twice is
// listed twice.
std::vector<std::string> Outcomes(const OneServer& one, const std::string& player) {
    std::vector<std::string> outcomes;
    one.Operate([&](Server::Sql& db) {
        for (const auto& row : db.Query("SELECT name FROM push_outcomes WHERE player = ? ORDER BY id", {player})) {
            outcomes.push_back(row.Text(0));
        }
    });
    return outcomes;
}

TEST(Push, TagsAndOutcomesReachTheServerAndTheOperatorsNotificationOpensTheGameWhereItSays) {
    const OneServer one;
    PlayingGame game(20, SpinTaken, HeadlessOptions().size, one.launch);
    CloseStarRaceIntro(game);
    const std::string player = game.ApplicationServices().AnalyticsService().VdaUserId();
    // The tags come in over HTTP some time after the start, so the snapshot below is taken once
    // ten rows are there.
    game.WaitUntil([&] { return Tags(one, player).size() >= 10; }, "the tags");
    const auto tags = Tags(one, player);
    EXPECT_THAT(tags, Contains(Pair("Level", "20")));
    EXPECT_THAT(tags, Contains(Pair("PlayerId", player)));
    EXPECT_THAT(tags, Contains(Pair("FreeSpin", testing::_)));
    // A booster that the player has not reached yet has no tag.
    if (!game.ApplicationServices().BoostService().IsUnlocked(BoostType::POLICE)) {
        EXPECT_THAT(Tags(one, player), Not(Contains(Pair("PoliceBoost", testing::_))));
    }
    // The starting point for the end of the test, where both of these have turned round: the wheel
    // is shown and the game knows that a notification opened it.
    EXPECT_FALSE(game.IsShown(kWheel));
    EXPECT_FALSE(game.Services().OneSignalService().OpenedByNotification());

    game.PlaySolution(20);
    game.WaitForResult();
    // Five is the number of names expected next. Further outcomes are let through by IsSupersetOf.
    game.WaitUntil([&] { return Outcomes(one, player).size() >= 5; }, "the outcomes");
    EXPECT_THAT(Outcomes(one, player),
                IsSupersetOf({"NonPayer", "LevelStart", "LevelStart_UQ", "LevelWin", "LevelWin_UQ"}));
    // Winning level 20 moves the player on to 21. This has no wait of its own, so the new tag must
    // be in by the time the five outcomes are.
    EXPECT_THAT(Tags(one, player), Contains(Pair("Level", "21")));

    // The operator sends a notification; the player opens the game with it the next time.
    one.Operate([&](Server::Sql& db) {
        // SpinTaken keeps the wheel from appearing by itself, so its appearance after the restart
        // speaks for this payload.
        Server::QueueNotification(db, player, "The wheel is ready", R"({"window_daily_spin":"","store_open":""})", 0);
    });
    game.Services().RestartService().RestartGame();
    game.Step(2);
    game.SetEventPopupsAside();
    Load(game);
    game.WaitFor(std::string(kWheel) + "/MainWindow");
    EXPECT_TRUE(game.Services().OneSignalService().OpenedByNotification());
}

// Members are built before the constructor's body, so the game is already running when the body
// starts. That is why the platform is changed first and the game restarted after it: the second
// start then happens on an iPhone.
struct PermissionPrompt : testing::Test {
    // The question is put on an iPhone only, after the day's free spin.
    PermissionPrompt() {
        game.Platform().Device().facts.platform = RuntimePlatform::IPhone;
        game.Services().RestartService().RestartGame();
        game.Step(2);
        game.SetEventPopupsAside();
        Load(game);
        game.Run(1);
        // Tapped only if present, while the first test counts on the intro being there.
        if (game.IsShown("StarRaceIntroPopup")) CloseStarRaceIntro(game);
    }

    // Relies on the zero claim time given to the game below, which lets the wheel come up without
    // being opened by the test.
    void SpinForFree() {
        game.WaitFor(std::string(kWheel) + "/MainWindow/FreeButton");
        game.Run(0.5F);
        game.Tap(std::string(kWheel) + "/MainWindow/FreeButton");
        game.ClaimWheelPrize();
    }

    // The wheel must be opened by the caller, since the day's free spin is gone by now. The ad has
    // to run to its end before there is a prize to claim.
    void SpinForAVideo() {
        game.WaitFor(std::string(kWheel) + "/MainWindow/VideoButton");
        game.Run(0.5F);
        game.Tap(std::string(kWheel) + "/MainWindow/VideoButton");
        game.WatchAdToItsEnd();
        game.ClaimWheelPrize();
    }

    /// The wheel, back after the prize, offers a video now; closing it leads to the question.
    void CloseWheel() {
        game.WaitFor(std::string(kWheel) + "/MainWindow/Close");
        game.Run(0.5F);
        game.Tap(std::string(kWheel) + "/MainWindow/Close");
        game.WaitUntilGone(kWheel);
    }

    // A reference into the running game's state, so a test can also write through it.
    GamerStats& Stats() { return game.State().stats; }
    /// What the server recorded of the device's question; nothing while it has not been asked.
    std::optional<bool> DevicesAnswer() {
        // Three results are possible: no row leaves it empty, a 1 gives true, and another number
        // gives false.
        std::optional<bool> granted;
        one.Operate([&](Server::Sql& db) {
            const auto rows = db.Query("SELECT granted FROM push_permissions WHERE player = ?",
                                       {game.ApplicationServices().AnalyticsService().VdaUserId()});
            if (!rows.empty()) granted = rows[0].Integer(0) == 1;
        });
        return granted;
    }
    // The yes in the game's popup leads to the device's question, and the wait ends when the
    // server has a row about it. With a row already stored for the player, that wait would end at
    // once and prove nothing.
    void SayYesToTheGame() {
        game.WaitFor(std::string(kAsk) + "/MainWindow/YesButton");
        game.Run(0.5F);
        game.Tap(std::string(kAsk) + "/MainWindow/YesButton");
        game.WaitUntilGone(kAsk);
        game.WaitUntil([&] { return DevicesAnswer().has_value(); }, "the device's answer");
    }

    // Must stay above the game, which is built from its launch settings. Destruction runs the
    // other way round, so the server outlives the game that talks to it.
    OneServer one;
    PlayingGame game{20, [](GameState& state) { state.stats.dailyFreeSpinClaimTimestamp = 0; }, HeadlessOptions().size,
                     one.launch};
};

TEST_F(PermissionPrompt, ALaterIsAskedAgainAfterTheCooldownAndAYesGoesOnToTheDevicesQuestion) {
    SpinForFree();
    CloseWheel();
    game.WaitFor(std::string(kAsk) + "/MainWindow/NoButton");
    game.Run(0.5F);
    game.Tap(std::string(kAsk) + "/MainWindow/NoButton");
    game.WaitUntilGone(kAsk);
    EXPECT_FALSE(Stats().allowedNotifications);
    // A refusal stores its time and leaves the flag false, which makes it a postponement that
    // blocks the prompt for now.
    EXPECT_GT(Stats().notificationPromptTime, 0);
    EXPECT_FALSE(game.Services().IosPromptService().CanShowSpinPrompt());

    // Moves the refusal back instead of waiting out the cooldown: 1 is still above zero, as after
    // a real refusal, but long past.
    Stats().notificationPromptTime = 1;
    ASSERT_TRUE(game.Services().IosPromptService().CanShowSpinPrompt());
    // A spin for a video counts as the day's spin too.
    game.Views().Popups().Shop().ShowSpin();
    SpinForAVideo();
    CloseWheel();
    SayYesToTheGame();
    EXPECT_EQ(DevicesAnswer(), true);
    EXPECT_TRUE(Stats().allowedNotifications);
    EXPECT_FALSE(game.Services().IosPromptService().CanShowSpinPrompt());
}

TEST_F(PermissionPrompt, TheDevicesNoIsRecordedAndTheGameDoesNotAskAgain) {
    // Has to be set before the yes in the game's popup, since that tap brings on the device's
    // question. Without this line the device agrees, as in the test above.
    game.ApplicationServices().Framework().PushNotifications().SetSystemAnswer(false);
    SpinForFree();
    CloseWheel();
    SayYesToTheGame();
    EXPECT_EQ(DevicesAnswer(), false);
    EXPECT_TRUE(Stats().allowedNotifications) << "the game's own question had its yes";
    EXPECT_FALSE(game.Services().IosPromptService().CanShowSpinPrompt());
}

}  // namespace
}  // namespace Vantor
