/*
 * Questions single services of a launched game: country, support, replacement of services,
 * analytics, update reward and requests. Doubles and device facts that the start reads go in
 * through the launch's callback, which runs before the services start; later on the game refuses a
 * swap. Recording doubles are declared ahead of the game that uses them and so outlive it.
 * Requests are answered by a handler that the test installs in the platform's HTTP client.
 */
#include <gmock/gmock.h>

#include "app/analytics/contracts/startup_analytics.h"
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_support_desk.h"
#include "app/startup/contracts/http_requests.h"
#include "app/startup/contracts/i_country_detection_service.h"
#include "app/startup/contracts/i_support_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "tests/app/support/absent/empty_live_ops_popups.h"
#include "tests/app/support/absent/empty_shop.h"
#include "tests/journeys/startup/startup_fixture.h"

namespace Vantor {

namespace {

// The launches share one device, so a country once stored is found again. An empty region stores
// nothing and leaves the next run free to decide; pl is stored as PL, and de comes too late to
// change it.
TEST(StartupServices, TheCountryIsFixedByTheFirstRunThatKnowsIt) {
    const Device device;
    const auto countryAfter = [&](std::string region) {
        Launched game(device, {}, [&](Launched& starting) { starting.Platform().Device().facts.country = region; });
        return game.ApplicationServices().CountryDetectionService().CountryCode();
    };
    EXPECT_EQ(countryAfter(""), "");
    EXPECT_EQ(countryAfter("pl"), "PL");
    EXPECT_EQ(countryAfter("de"), "PL");
}

TEST(StartupServices, SupportIsToldAboutThePlayerAndWhereTheyAsked) {
    // Keeps the fields of the latest call in place of showing a desk, so checks must come before
    // the next opening overwrites them.
    struct Desk final : ISupportPresenter {
        void ShowSupport(SupportPage, const IssueFields& shown) override { fields = shown; }
        IssueFields fields;
    } desk;
    Launched game({});
    ICarServices& services = game.Services();
    services.Framework().SupportDesk().Presenter().Set(services.Life(), desk);
    game.State().stats.coins = 42;
    // The flag tells where the player asked: true is reported as the loading screen, while the FAQ
    // counts as the settings screen.
    services.SupportService().OpenSupport(true);
    EXPECT_EQ(desk.fields.At("support_click_source"), "LoadingScreen");
    EXPECT_EQ(desk.fields.At("soft_currency"), "42");
    EXPECT_EQ(desk.fields.At("loading_stage"), "2047");
    services.SupportService().OpenFAQ();
    EXPECT_EQ(desk.fields.At("support_click_source"), "SettingsScreen");

    // Past the last board the desk is told the level that the map shows.
    game.State().playerProgress.scores.assign(services.BoardService().MaxPosition() + 50, 100);
    services.SupportService().OpenSupport(false);
    EXPECT_EQ(desk.fields.At("level"), std::to_string(services.GameStateService().Level()));
    // The level stops one past the last board however many scores there are: with 100 positions,
    // 150 scores would still give at most 101.
    EXPECT_LE(services.GameStateService().Level(), services.BoardService().MaxPosition() + 1);
}

// Its services and views hold each other by then, so a double would not reach them all: it comes before, as a double.
TEST(StartupServices, TheGameRefusesASwapOnceItHasStarted) {
    Launched game({});
    ICarViews& views = game.Services().Views();
    // The extra parentheses are needed, because the comma between the template arguments would
    // otherwise split the macro's argument.
    EXPECT_THROW((game.Services().Replace<IAdsService, EmptyAdsService>()), std::logic_error);
    EXPECT_THROW((views.Replace<ILiveOpsPopups, EmptyLiveOpsPopups>(views)), std::logic_error);
    game.Services().RestartService().RestartGame();
    game.Step();
    // A restart does not open the game to swaps again.
    EXPECT_THROW((game.Services().Replace<IAdsService, EmptyAdsService>()), std::logic_error) << "after a restart";
}

TEST(StartupServices, TheConfigurationsAreReportedProcessedOnceInAProcess) {
    // Counts the one event of interest and swallows the others. It has to be lent before the
    // start, as the first loading already sends the event.
    struct Recorder final : IKestrelRageAnalytics {
        void SendEventOnProcessingKestrel() override { ++processed; }
        void SendEventOnGameStateSet(std::string) override {}
        void SetConfigChangeReason(ConfigChangeReason) override {}
        void SendLiveOpEvent(std::int64_t, const std::optional<std::vector<std::int64_t>>&) override {}
        int processed = 0;
    } recorder;
    Launched game({}, {}, [&](Launched& starting) { starting.ServiceDoubles().Lend<IKestrelRageAnalytics>(recorder); });
    Load(game);
    EXPECT_EQ(recorder.processed, 1);
    // Neither a reload nor a restart within the process may add to the count.
    Reload(game);
    game.Services().RestartService().RestartGame();
    game.Step();
    Load(game);
    EXPECT_EQ(recorder.processed, 1);
}

// The reward is due when the version it was last granted for is older than the build, and an empty
// version counts as older. 1.2 and 100.0.0 are not older, 0.0.0 is. A new player starts with
// nothing due.
TEST(StartupServices, TheUpdateRewardIsDueOnceAfterAnUpdate) {
    Launched game({});
    IVersionService& versions = game.Services().Version();
    EXPECT_FALSE(versions.IsUpdateRewardNeeded());
    for (const auto& [granted, due] : {std::pair{"1.2", false}, {"100.0.0", false}, {"", true}, {"0.0.0", true}}) {
        game.State().rewardGrantedForClientVersion = granted;
        EXPECT_EQ(versions.IsUpdateRewardNeeded(), due) << granted;
    }
    // The loop ends on 0.0.0, for which a reward is due, so the change to not due comes from this
    // call.
    versions.UpdateRewardGrantedVersion();
    EXPECT_FALSE(versions.IsUpdateRewardNeeded());
}

// An answer counts when its status is in the 200s, its body parses and it arrives in time. The
// limit lies above 9 and at or below 10: the same body passes after 9 and fails after 10. Failures
// report the status received, so a late or unreadable 200 is still error 200.
TEST(StartupServices, ARequestSucceedsOnlyWithAReadableAnswerInTime) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    Launched game({}, backend);
    ICarServices& services = game.Services();
    game.Run(1);  // the league's bucket, asked at the end of loading, has come
    const auto send = [&](int status, std::string body, double seconds) {
        // Copies the status, body and delay, because the handler stays installed after this call
        // has returned and its parameters are gone.
        game.Platform().Http().Serve([=, &game](const HttpRequest&) {
            game.SkipTime(seconds);
            return HttpResponse{.status = status, .body = body};
        });
        // Empty means not answered yet. Both callbacks write text that is not empty, and the wait
        // returns after one has run, so neither writes to a string that is gone.
        std::string outcome;
        services.HttpService().Send(
            services.Life(), GetFriendsRequest({"a", "\u017c"}),
            [&](GetFriendsRequest& request) { outcome = "level " + request.friends.at(0).level; },
            [&](int code) { outcome = "error " + std::to_string(code); });
        game.WaitUntil([&] { return !outcome.empty(); });
        return outcome;
    };
    const std::string answer = R"([{"Id": "a", "Level": "12"}])";
    EXPECT_EQ(send(299, answer, 9), "level 12");
    const HttpRequest& friends = game.Platform().Http().Requests().back();
    // The ids travel as one string joined by commas. In the raw string the escape is six plain
    // characters, so the letter must be sent escaped, not as UTF-8 bytes.
    EXPECT_EQ(friends.body, R"({"ids":"a,\u017c"})");
    EXPECT_EQ(FindHeader(friends.headers, "X-Device-Token"), services.Framework().Profile().DeviceToken());
    EXPECT_EQ(send(200, answer, 10), "error 200");
    EXPECT_EQ(send(304, answer, 0), "error 304");
    EXPECT_EQ(send(200, "[{", 0), "error 200");
    // Offline, the request fails with 404 even though the handler holds a good answer with status
    // 200.
    services.App().SetInternetReachabilityTurnedOffManually(true);
    EXPECT_EQ(send(200, answer, 0), "error 404");
}

}  // namespace

}  // namespace Vantor
