/*
 * Drives a whole running game through its console commands, the way an outside tool would. A
 * command goes from the client over a socket to the DevService inside the game; while the client
 * waits, it steps the game, so that the same thread can produce the reply. The tests then compare
 * the reply and look straight into the game's state, content, preferences or window. Replies that
 * depend on the league server need real time as well as frames, which is why some tests wait or
 * settle before they check. Two helpers, PoolCounts and the settings of the build machine, are
 * tested without such a detour.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/model/game_config.h"
#include "app/dev/dev_service.h"
#include "app/dev/remote_config_fetch.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/time_service.h"
#include "app/framework/z_framework.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/i_win_streak_event.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "engine/platform/i_platform.h"
#include "server/http_server.h"
#include "tests/app/dev/automation_client.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

using Jastrel::Shared::Json;
using Jastrel::Shared::ReadFile;
using Jastrel::Shared::ReplaceAll;
using Jastrel::Shared::Split;
using Jastrel::Shared::WriteFile;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

// The server, the game and the requests that the tests send themselves must all use this same
// value.
constexpr char kSecret[] = "secret";

// The game on a league server of its own, which makes fake players, driven through the automation server.
struct ConsoleFeaturesTest : testing::Test {
    struct Step {
        std::string line;
        // The default matches the empty text alone, so a step with only a line demands that its
        // command print nothing.
        testing::Matcher<std::string> reply = "";
        std::function<void()> check = {};
    };

    ConsoleFeaturesTest() {
        dev.Init(game.Services());
        // A restart gives the game new services. Without this subscription the console would go on
        // working with the ones it was first given.
        game.App().OnServicesReady().Subscribe(game.App().Process().Life(),
                                               [this](ICarServices& next) { dev.Init(next); });
    }

    static ServerFolder& Storage() {
        // Made at the first call and kept until the program ends, so the tests of one run share
        // this folder.
        static ServerFolder folder;
        return folder;
    }
    static Server::BackendOptions ServerOptions() {
        Server::BackendOptions options = Storage().Options();
        options.secret = kSecret;
        options.leagues.fakePlayers = true;
        return options;
    }

    void Run(const std::vector<Step>& steps) {
        // Later steps build on what earlier ones did, so their order matters. A wrong reply is
        // recorded but does not stop the run, and the check follows even then.
        for (const Step& step : steps) {
            EXPECT_THAT(client.Console(step.line), step.reply) << step.line;
            if (step.check) step.check();
        }
    }

    // A command whose answer comes later pushes it to the client, without a line end.
    std::string Pushed(const std::string& line) {
        // The direct reply is empty; the real answer follows on its own and is collected below.
        EXPECT_EQ(client.Console(line), "") << line;
        std::string pushed;
        game.WaitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // Takes in whatever has arrived and ends the wait at the first bytes, so the
                // answer is expected to come in one piece.
                return !(pushed += client.Arrived()).empty();
            },
            line);
        return pushed;
    }

    // The league server answers in real time, not in the game's.
    void Settle() {
        // 300 rounds of 5 ms give the server at least 1.5 s, while the steps let the game handle
        // its answers.
        for (int frame = 0; frame < 300; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game.Step();
        }
    }

    int Count(const std::string& line) {
        // The ids listed after the number do no harm, because stoi stops at the first character
        // that is not a digit.
        const std::string text = client.Console(line);
        const std::string_view label = "FakePlayers Count: ";
        return std::stoi(text.substr(text.find(label) + label.size()));
    }

    // Nothing else in the calendar, and nothing running: what is spawned next is all that the activator can choose.
    template <class T>
    void ClearCalendar(ILiveOp<T>& liveOp) {
        // The table becomes present but empty, so that the commands have a calendar to add their
        // rows to.
        Content().eventCalendar.emplace();
        liveOp.Manager().SetEntity({});
    }
    const EventCalendar& RowOf(int id, int EventCalendar::* member) {
        // The member pointer picks the id column to search, so one helper serves each kind of
        // event.
        const auto row = FindRow(Content().eventCalendar, [&](const EventCalendar& row) { return row.*member == id; });
        if (!row) throw std::runtime_error("No calendar row names the model");
        return *row;
    }

    // Asked from the game each time, because a restart replaces the services and a kept reference
    // would belong to the old ones.
    ICarServices& Services() { return game.Services(); }
    GameState& State() { return game.State(); }
    Settings& Content() { return Services().SettingsService().Content(); }
    std::string Env(const std::string& member) {
        // The command prints bare members, which become an object only inside braces.
        const JsonDocument env = JsonDocument::Parse("{" + client.Console("getEnv") + "}");
        return env.Root()[member].AsString();
    }
    void WaitForRestart(ICarServices* before) {
        // There may be no services at all during a restart, so both null and the old pointer mean
        // "not yet". The old pointer is only compared, never followed.
        game.WaitUntil([&] { return game.App().Services() != nullptr && game.App().Services() != before; },
                       "the restart");
        game.Services();
        game.Run(0.5F);
    }

    // The order of these members is the order of their construction, and each needs the ones
    // before it: the game takes the server's address, the console lives in the game's process, and
    // the client connects to the port that the console opens. They are destroyed the other way
    // round.
    Server::HttpServer server{ServerOptions(), {}};
    PlayingGame game{30, {}, HeadlessOptions().size, {server.Address(), kSecret}};
    DevService& dev = game.App().Process().Create<DevService>(game.App().Process());
    // Port 0 lets the system pick a free one, which Listen returns. The client already exchanges
    // the token while it is being built, so its pump must be able to step the game by then.
    AutomationClient client{dev.Listen(0, kAutomationToken), kAutomationToken, [this] { game.Step(); }};
};

TEST_F(ConsoleFeaturesTest, LiveOpEventsAreSpawnedAndTheirProgressStaysInItsBounds) {
    auto& rush = State().happeningProgress.current;
    auto& extended = State().rewardRushExtendedProgress.current;
    auto& tropical = State().miniEpisodeProgress.current;
    // Counted beforehand, so that the refused commands further down can be shown to add no row.
    const auto rushRows = RowsOf(Content().rewardRush).size();
    // Returns a copy, so no caller holds on to a row while the next spawn changes the table.
    const auto lastRow = [&] { return *RowsOf(Content().eventCalendar).back(); };
    const std::int64_t now = Services().TimeService().Time();
    ClearCalendar(Services().LiveOps().RewardRush());
    // Durations are given in minutes, 1 if left out, and stored in milliseconds: 5 becomes 300000.
    // The largest int gives 128849018820000, which needs 64-bit arithmetic.
    Run({
        {"spawnRewardRush 5", "",
         [&] {
             ASSERT_EQ(RowsOf(Content().rewardRush).size(), rushRows + 1);
             const RewardRushModel& spawned = *RowsOf(Content().rewardRush).back();
             EXPECT_EQ(spawned.name, "SuperTest event");
             EXPECT_EQ(lastRow().rewardRushId, spawned.id);
             EXPECT_EQ(lastRow().rewardRushDuration, 300'000);
             EXPECT_GE(lastRow().startDate, now);
             EXPECT_EQ(Services().LiveOps().RewardRush().Entity().Model().Name(), "SuperTest event");
         }},
        {"spawnRewardRush", "", [&] { EXPECT_EQ(lastRow().rewardRushDuration, 60'000); }},
        {"spawnRewardRush 1 2", "spawnRewardRush takes at most 1 argument",
         [&] { EXPECT_EQ(RowsOf(Content().rewardRush).size(), rushRows + 2); }},
        {"spawnRewardRush soon", "Incorrect type for soon, expected an integer",
         [&] { EXPECT_EQ(RowsOf(Content().rewardRush).size(), rushRows + 2); }},
        {"spawnRewardRush 2147483647", "", [&] { EXPECT_EQ(lastRow().rewardRushDuration, 2147483647LL * 60'000); }},
        {"spawnExtendedRewardRush 3", "",
         [&] {
             EXPECT_EQ(lastRow().extendedRewardRushDuration, 180'000);
             EXPECT_EQ(RowsOf(Content().extendedRewardRush).back()->minLevel, 1);
         }},
        {"spawnTropicalAdventure", "", [&] { EXPECT_EQ(lastRow().tropicalAdventureDuration, 60'000); }},
        {"spawnStarRace 2 7", "", [&] { EXPECT_EQ(RowsOf(Content().starRace).back()->starsToQualify, 7); }},
        // A running race takes the league season's window, so only the row itself is certain.
        {"spawnStarRace 2", "",
         [&] {
             const StarRaceModel& race = *RowsOf(Content().starRace).back();
             EXPECT_EQ(race.starsToQualify, 5);
             EXPECT_EQ(race.minLevel, 1);
             EXPECT_GT(RowOf(race.id, &EventCalendar::starRaceId).starRaceDuration, 0);
         }},
        {"setStarRaceToFinish", "",
         [&] {
             // The command takes the race's row out of the content, so the remaining minute is
             // read from the running event instead.
             EXPECT_THAT(RowsOf(Content().starRace), IsEmpty());
             EXPECT_EQ(Services().LiveOps().StarRace().Entity().duration.duration, 60'000);
         }},
        {"spawnStarRace", "",
         [&] {
             const StarRaceModel& fixed = *RowsOf(Content().starRace).back();
             EXPECT_EQ(fixed.rewardTypes, std::vector<std::string>{"POLICE"});
             EXPECT_EQ(fixed.contestRewards.size(), 10U);
         }},
    });

    // Each entry holds the progress before and after. Up to 5 it is kept, as in 3 + 2; beyond that
    // it returns to 0, as in 4 + 2 = 6. Below 0 it stops at 0, and a sum too large for an int also
    // has to end at 0.
    const std::pair<const char*, std::pair<int, int>> progress[] = {
        {"addRewardRushProgress 2", {3, 5}},          {"addRewardRushProgress 2", {4, 0}},
        {"addRewardRushProgress -9", {3, 0}},         {"addRewardRushProgress", {2, 3}},
        {"addRewardRushProgress 2147483647", {5, 0}},
    };
    for (const auto& [line, change] : progress) {
        rush = change.first;
        client.Console(line);
        EXPECT_EQ(rush, change.second) << line << " from " << change.first;
    }
    // Unlike the rush above, these stop at their upper bounds, 15 and 9, instead of starting
    // again. A refused argument leaves the level where it was, hence the second 9.
    Run({
        {"addExtendedRewardRushLevel 20", "", [&] { EXPECT_EQ(extended, 15); }},
        {"addExtendedRewardRushLevel -2147483648", "", [&] { EXPECT_EQ(extended, 0); }},
        {"addTropicalAdventureLevel 3", "", [&] { EXPECT_EQ(tropical, 3); }},
        {"addTropicalAdventureLevel -20", "", [&] { EXPECT_EQ(tropical, 0); }},
        {"addTropicalAdventureLevel 2147483647", "", [&] { EXPECT_EQ(tropical, 9); }},
        {"addTropicalAdventureLevel x", "Incorrect type for x, expected an integer", [&] { EXPECT_EQ(tropical, 9); }},
    });

    auto& stars = State().starRaceProgress.score;
    // The score may not start at 0, so only differences from this copy are checked: 10 by default,
    // then 3 less.
    const int before = stars;
    IWinStreakEventProgressManager& streak = Services().LiveOps().WinStreakEvent().ProgressManager();
    Run({
        {"addStarRaceStars", "", [&] { EXPECT_EQ(stars, before + 10); }},
        {"addStarRaceStars -3", "", [&] { EXPECT_EQ(stars, before + 7); }},
        {"resetWinStreak"},
        {"addWinStreak 3", "", [&] { EXPECT_EQ(streak.GetCurrentStreak(), 3); }},
        {"addWinStreak", "", [&] { EXPECT_EQ(streak.GetCurrentStreak(), 4); }},
        {"addWinStreak -100", "", [&] { EXPECT_EQ(streak.GetCurrentStreak(), 0); }},
        {"addWinStreak 2"},
        {"resetWinStreak", "", [&] { EXPECT_EQ(streak.GetCurrentStreak(), 0); }},
        {"resetWinStreak now", "resetWinStreak takes exactly 0 arguments"},
        {"setProgressEventProgress 2", "", [&] { EXPECT_EQ(State().progressEventProgress.step, 2); }},
        {"setProgressEventProgress", "", [&] { EXPECT_EQ(State().progressEventProgress.step, 1); }},
        {"downloadProgressEventAll"},
    });

    // A streak whose popups have been seen: the new event's reset keeps what the player was taught, the whole reset
    // forgets it too.
    streak.SetCurrentStreak(2);
    streak.Progress().hasSeenHowToPlayPopup = true;
    streak.Progress().hasSeenStartIndicationTooltip = true;
    // The streak is raised again before the second reset, so that the return to 0 is that reset's
    // own doing.
    Run({
        {"resetWinStreakAsANewEvent", "",
         [&] {
             EXPECT_EQ(streak.GetCurrentStreak(), 0);
             EXPECT_FALSE(streak.Progress().hasSeenStartIndicationTooltip);
             EXPECT_TRUE(streak.Progress().hasSeenHowToPlayPopup);
         }},
        {"addWinStreak 3"},
        {"resetWinStreakAll", "",
         [&] {
             EXPECT_EQ(streak.GetCurrentStreak(), 0);
             EXPECT_FALSE(streak.Progress().hasSeenHowToPlayPopup);
         }},
    });
}

TEST_F(ConsoleFeaturesTest, AWonTropicalAdventureStopsOneLevelShortOfItsEnd) {
    auto& tropical = State().miniEpisodeProgress.current;
    // Lowered before the spawn, so that the row's minimum level cannot keep the event from the
    // player.
    RowsOf(Content().eventMiniEpisode).front()->minLevel = 1;
    ClearCalendar(Services().LiveOps().TropicalAdventure());
    // With no event running, the first command changes nothing. Afterwards it stops at 8, one
    // below the 9 that adding levels can reach.
    Run({{"winTropicalAdventure", "", [&] { EXPECT_EQ(tropical, 0); }},
         {"spawnTropicalAdventure 10"},
         {"winTropicalAdventure", "", [&] { EXPECT_EQ(tropical, 8); }}});
}

TEST_F(ConsoleFeaturesTest, FakePlayersAreMadeAndScoredOnTheLeagueServerUnlessItIsTheProductionOne) {
    EXPECT_EQ(Count("logFakeStarRacePlayerIds"), 0);
    Run({{"createStarRaceFakePlayer 3"},
         {"createGGPFakePlayer -2"},
         {"createGGPFakePlayer x", HasSubstr("Incorrect type")}});
    // The server makes the players in its own time. Reaching exactly 3 also shows that the count
    // of -2 added nobody.
    game.WaitUntil([&] { return Count("logFakeStarRacePlayerIds") == 3; }, "three fake players");
    const std::string listed = client.Console("logFakeStarRacePlayerIds");
    // The reply has to stay on one line, so the breaks in it are a backslash and an n, not real
    // line ends.
    EXPECT_THAT(listed, MatchesRegex(R"(\[Leaderboard\]\[FakePlayers\]  FakePlayers Count: 3(\\n[-0-9a-z]+){3}\\n)"));
    Run({{"setScoreForAllGGPFakePlayers 5", "setScoreForAllGGPFakePlayers takes exactly 2 arguments"},
         {"setScoreForAllGGPFakePlayers 5 5"}});
    ILeaderboardService& grandPrix = Services().GrandPrixLeaderboardService();
    // The requests below read the season number from this data, which is null until the league has
    // answered.
    game.WaitUntil([&] { return grandPrix.CurrentLeagueData() != nullptr; }, "the season");
    Settle();

    // Adding nothing answers each player's score.
    const auto scoreOf = [&](const std::string& id) {
        const std::string route = "/leagues/league/GoldenGrandPrix/players/" + id + "/addScore";
        // Goes straight to the server, past the game, so the score is the one really stored there.
        const HttpResponse answer = game.Platform().Http().SendBlocking(
            {.url = server.Address() + route,
             .method = "POST",
             .headers = {{"Authorization", kSecret}, {"Content-Type", "application/json"}},
             .body = fmt::format(R"({{"score": 0, "season": {}}})", grandPrix.CurrentLeagueData()->seasonNumber)});
        EXPECT_TRUE(answer.Ok()) << answer.status << answer.body;
        return answer.body;
    };
    std::vector<std::string> ids;
    // Turns the written-out breaks into real ones, then drops the heading and keeps the ids.
    for (const std::string& line : Split(ReplaceAll(listed, "\\n", "\n"), '\n')) {
        if (!line.empty() && !line.starts_with("[Leaderboard]")) ids.push_back(line);
    }
    ASSERT_EQ(ids.size(), 3U);
    // The ids were made by the star race command, yet the grand prix command has scored them: both
    // work on one list.
    for (const std::string& id : ids) EXPECT_EQ(scoreOf(id), "5") << id;

    // From here on the game's league address ends in the production path, and commands that make
    // or score fake players must do nothing.
    Services().Process().Get<GameConfig>().zebLeagueServiceUrl += "/PROD";
    Run({{"createGGPFakePlayer 2"}, {"postAdditiveScoreForAllGGPFakePlayers 1 2"}});
    // Gives a request sent by mistake the time to arrive, since otherwise the unchanged scores
    // would prove little.
    Settle();
    EXPECT_EQ(Count("logFakeStarRacePlayerIds"), 3);
    for (const std::string& id : ids) EXPECT_EQ(scoreOf(id), "5") << id;
    Run({{"clearStoredFakeStarRacePlayerIds"}});
    EXPECT_EQ(Count("logFakeStarRacePlayerIds"), 0);
}

TEST_F(ConsoleFeaturesTest, LeagueAnswersReachTheClientAsOneObjectOnOneLine) {
    Run({{"postStarRaceScore", "postStarRaceScore takes exactly 1 argument"},
         {"checkIfStarRaceLeagueOrSeasonHasChanged", MatchesRegex("seasonHasChanged: (True|False)")}});
    const JsonDocument data = JsonDocument::Parse(Pushed("getStarRaceLeagueData"));
    EXPECT_EQ(data.Root()["leagueId"].AsString(), "StarRace");
    EXPECT_FALSE(data.Root()["isStored"].AsBool());

    // Outside the league, the failure is an object too.
    const JsonDocument outside = JsonDocument::Parse(Pushed("getStarRacePlayersFromPlayerBucket -1"));
    EXPECT_THAT(outside.Root()["error"].AsString(), StartsWith("[Leaderboard] Gathering Players List Failed"));
    // Posting a score brings the player into the league, so the request that failed before now
    // succeeds.
    Run({{"postStarRaceScore 3"}});
    Settle();
    const JsonDocument players = JsonDocument::Parse(Pushed("getStarRacePlayersFromPlayerBucket -1"));
    EXPECT_EQ(players.Root()["currentUser"]["score"].AsInt(), 3);
    EXPECT_THAT(players.Root()["playersInBucket"].AsString(), StartsWith("[Leaderboard]--- League Players List ---"));
    const JsonDocument times = JsonDocument::Parse("{" + client.Console("getTimeLeftTillStarRaceSeasonEnd") + "}");
    EXPECT_THAT(times.Root()["currentSeasonEnds"].AsString(), MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
    // This clock runs from 01 to 12, while the time left above may have 00 for its hours.
    EXPECT_THAT(times.Root()["currentDeviceTime"].AsString(), MatchesRegex("(0[1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9]"));
    // The answer fetched earlier has been kept by now, whereas it was marked as not stored when it
    // came.
    EXPECT_THAT(client.Console("logStoredStarRaceLeagueData"), HasSubstr(R"("isStored":true)"));
}

TEST_F(ConsoleFeaturesTest, EnvironmentsAndTestsAreSwitchedOnlyToThoseThatExist) {
    EXPECT_THAT(client.Console("getEnv"),
                MatchesRegex(R"("environment":"car_local","contentSpreadsheet":"live","kestrelRageUrl":"[^"]*",)"
                             R"("kestrelRageGameId":"carpool","gameVer":"[^"]+","lang":"en","abTest":"-?[0-9]+")"));
    // Kept for comparison: services that are still the same object prove that none of the refused
    // commands restarted the game.
    ICarServices* first = &Services();
    Run({{"setEnv", "setEnv takes exactly 1 argument"},
         {"setEnv ../live", "An environment is named by letters, digits, _ and - alone"},
         {"setEnv nowhere"},
         {"setABTest 5"},
         {"setKR key car_nowhere", "No environment is called car_nowhere"}});
    // A restart begun by mistake would show within this second.
    game.Run(1);
    EXPECT_EQ(game.App().Services(), first);
    EXPECT_EQ(Env("contentSpreadsheet"), "live");

    // The content's second environment and its one test, and back to where the game started.
    const int test = JSON::Parse<std::vector<AbTest>>(ReadFile(Storage().content / StoragePaths::kTests)).at(0).id;
    // Notes the services before the command is sent, because a restart that finished first could
    // no longer be told from none.
    const auto restarts = [&](const std::string& line) {
        ICarServices* before = &Services();
        client.Console(line);
        WaitForRestart(before);
    };
    restarts("setEnv staging");
    EXPECT_EQ(Env("contentSpreadsheet"), "staging");
    EXPECT_EQ(Env("abTest"), "-1");
    // Choosing a test keeps the environment, while choosing an environment drops the test, as the
    // -1 after each setEnv shows.
    restarts(fmt::format("setABTest {}", test));
    EXPECT_EQ(Env("abTest"), std::to_string(test));
    EXPECT_EQ(client.Console("getABTest"), std::to_string(test));
    EXPECT_EQ(Env("contentSpreadsheet"), "staging");
    restarts("setEnv live");
    EXPECT_EQ(Env("contentSpreadsheet"), "live");
    EXPECT_EQ(Env("abTest"), "-1");
    EXPECT_EQ(Services().PlayerPrefs().GetString("debug_forced_environment"), "live");

    ICarServices* third = &Services();
    client.Console("setKR tester");
    WaitForRestart(third);
    EXPECT_EQ(Env("kestrelRageGameId"), "tester");
    EXPECT_EQ(Services().PlayerPrefs().GetString("debug_kestrel_key"), "tester");

    Run({{"turnOffInternetReachability", "",
          [&] { EXPECT_TRUE(Services().App().IsInternetReachabilityTurnedOffManually()); }},
         {"turnOffInternetReachability false", "",
          [&] { EXPECT_FALSE(Services().App().IsInternetReachabilityTurnedOffManually()); }},
         {"turnOffInternetReachability maybe", "Incorrect type for maybe, expected true or false"}});
}

TEST_F(ConsoleFeaturesTest, TheRemoteConfigurationIsComparedWithTheContent) {
    const auto clipboard = [&] { return Json::parse(game.Platform().Window().Clipboard()); };
    // Without a feature name the command compares them all, and a name is found whatever its
    // capitals. The result goes to the clipboard, not into the reply.
    Run({{"logSpreadsheetKestrelRageDiff", "",
          [&] {
              // For user 1 on the one platform, and for this version.
              const auto& requests = game.Platform().Http().Requests();
              const auto fetch = std::ranges::find_if(requests, [](const HttpRequest& request) {
                  return request.url.find("/carpool/1/") != std::string::npos;
              });
              // Stops here if no request was found, because the next lines read from it.
              ASSERT_NE(fetch, requests.end());
              EXPECT_EQ(fetch->url,
                        fmt::format("{}/features/carpool/1/4/configs?platformName=googlePlay&gameVersion={}",
                                    server.Address(), Services().App().Version()));
              EXPECT_THAT(fetch->headers,
                          testing::Contains(std::pair<std::string, std::string>("Authorization", kSecret)));
              const Json diff = clipboard();
              EXPECT_FALSE(diff.contains("Boards")) << diff.dump();
              for (const auto& [feature, sides] : diff.items()) EXPECT_TRUE(sides.is_object()) << feature;
          }},
         // Only the content sets it, so there is nothing to compare.
         {"logSpreadsheetKestrelRageDiff losingflow", "", [&] { EXPECT_TRUE(clipboard().contains("LosingFlow")); }},
         {"logKestrelRageResourcesFeatures", "",
          [&] { EXPECT_TRUE(Json::parse(game.Platform().Window().Clipboard()).is_object()); }}});
}

// The build tools' fetch: "no data found" is no failure, and every other failure says what went wrong.
TEST_F(ConsoleFeaturesTest, TheRemoteConfigurationFetchTellsNoDataFromAFailure) {
    // Answers each blocking request with the response set beforehand, so no server is needed. Send
    // never calls back, so code that waits for it would wait forever.
    struct AnsweringHttp final : IHttp {
        HttpResponse answer;
        void Send(LifetimeRef, HttpRequest, std::function<void(HttpResponse)>) override {}
        HttpResponse SendBlocking(HttpRequest) override { return answer; }
    } http;
    const auto fetch = [&](HttpResponse answer) {
        http.answer = std::move(answer);
        return KestrelCIUtils::FetchAllFeatureConfigs(http, Services().Framework().Configs(), Services().GameConfig(),
                                                      "3.0.0");
    };
    EXPECT_EQ(fetch({.status = 200, .body = "[]"}), "[]");
    // An empty body counts as no data, just like the 404 with that message, whereas an empty list
    // is a real answer and comes back as it is.
    EXPECT_EQ(fetch({.status = 200}), std::nullopt);
    EXPECT_EQ(fetch({.status = 404, .body = R"({"message": "no data found"})"}), std::nullopt);
    EXPECT_THROW(
        {
            try {
                fetch({.status = 500, .body = "broken"});
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), StartsWith("Failed to get Kestrel Rage configs: "));
                // Thrown on after its text has been checked, so that the outer EXPECT_THROW still
                // sees the exception and its type.
                throw;
            }
        },
        std::runtime_error);
    // No answer at all is another type of error than a bad status, so callers can tell the two
    // apart.
    EXPECT_THROW(fetch({.error = "Connection refused"}), std::logic_error);
}

TEST_F(ConsoleFeaturesTest, EveryCommandSaysWhatItDoes) {
    for (const std::string& line : Split(client.Console("help"), ';')) {
        EXPECT_THAT(line, testing::Not(HasSubstr("???")));
    }
    EXPECT_THAT(client.Console("help set"), HasSubstr("setStarRaceToFinish: Makes the running star race end"));
}

// Every command with arguments that it does not expect, over the automation server: each one answers, and none leaves
// the player with fewer than no coins or boosters.
TEST_F(ConsoleFeaturesTest, EveryCommandAnswersWhateverItIsGiven) {
    // Those that end the program, restart the game, hold the memory asked for or fail on purpose are tried where
    // they are tested.
    const std::set<std::string> skipped{"crash",          "clearCache",  "ramFill",     "restartGame",
                                        "useDemoContent", "setLanguage", "setEnv",      "setKR",
                                        "setABTest",      "help",        "throwNullRef"};
    std::vector<std::string> names;
    for (const std::string& line : Split(client.Console("help"), ';')) {
        // The names come from the help itself, so a new command is tried here without being
        // listed. Entries without a colon are taken whole, and those with a space in the name are
        // passed over.
        const std::string name = line.substr(0, line.find(':'));
        if (!name.empty() && name.find(' ') == std::string::npos && !skipped.contains(name)) names.push_back(name);
    }
    // Guards against a changed help format, which could leave the loops below with nothing to try.
    ASSERT_GT(names.size(), 100U);

    for (const std::string& name : names) {
        // In turn: nothing, a word, a negative number, one too large for 64 bits, and more
        // arguments than a command should take.
        for (const char* arguments : {"", " x", " -1", " 99999999999999999999", " 1 2 3 4 5 6 7"}) {
            const std::string line = name + arguments;
            // An answer pushed meanwhile may stand before the reply.
            EXPECT_THAT(client.Ask("consoleCommand@" + line), HasSubstr("Terminal command \"" + line + "\" executed"));
            game.Step();
            // Asked after a step, so that what a command leaves for the next frame counts too. Ask
            // is used instead of Console, which throws when pushed text stands before the reply.
            EXPECT_THAT(client.Ask("consoleCommand@getCoinsAmount"), testing::Not(HasSubstr("coins: -"))) << line;
            for (const auto& [type, boost] : State().boosts.boosts) EXPECT_GE(boost.quantity, 0) << line;
        }
    }
    // After all those commands the server must still answer one that is not a console command.
    EXPECT_THAT(client.Ask("getLastError"), testing::StartsWith("{"));
}

// The signing record comes from the build machine alone: a variable over the file, nothing without either.
TEST(JenkinsSettingsTest, ComeFromTheMachinesVariablesOverItsFile) {
    const std::array<const char*, 4> variables{"CARPOOL_SIGNING_FILE", "CARPOOL_KEYALIAS_NAME", "CARPOOL_KEYALIAS_PASS",
                                               "CARPOOL_KEYSTORE_PASS"};
    // Cleared first, so that values set on the machine running the test cannot slip in.
    for (const char* variable : variables) unsetenv(variable);
    const JenkinsSettings none = JenkinsSettings::Read();
    // The joined text is empty only if each of the three is.
    EXPECT_EQ(none.keyaliasName + none.keyaliasPass + none.keystorePass, "");

    Jastrel::Shared::TemporaryFolder folder;
    const std::string file = (folder / "signing.json").string();
    WriteFile(file, R"({"keyaliasName": "alias", "keyaliasPass": "from file", "keystorePass": "store"})");
    setenv("CARPOOL_SIGNING_FILE", file.c_str(), 1);
    setenv("CARPOOL_KEYALIAS_PASS", "from variable", 1);
    const JenkinsSettings read = JenkinsSettings::Read();
    // Removed before the checks, so that no later test inherits them. What was read stays in the
    // record.
    for (const char* variable : variables) unsetenv(variable);
    EXPECT_EQ(read.keyaliasName, "alias");
    EXPECT_EQ(read.keyaliasPass, "from variable");
    EXPECT_EQ(read.keystorePass, "store");
}

// The counts of one pool as "logPools" reports them: total, in use, waiting.
std::array<int, 3> PoolCounts(const std::string& report, const std::string& pool) {
    // The semicolon and the label around the name keep a pool from being taken for one whose name
    // merely contains it. From ";A:total:3:inUse:2:inStack:1" the counts for "A" are 3, 2 and 1.
    const std::string head = ";" + pool + ":total:";
    const std::size_t at = report.find(head);
    // A pool that is not listed gives -1, which keeps it apart from one that is listed with 0.
    if (at == std::string::npos) return {-1, -1, -1};
    std::array<int, 3> counts{};
    if (std::sscanf(report.c_str() + at + head.size(), "%d:inUse:%d:inStack:%d", &counts[0], &counts[1], &counts[2]) !=
        3)
        throw std::runtime_error("Odd pool line: " + report.substr(at));
    return counts;
}

TEST_F(ConsoleFeaturesTest, EveryPoolReportsWhatIsOutAndWhatWaits) {
    PrefabService& prefabs = Services().PrefabService();
    const std::string kPool = "CircleCutOff";
    const auto counts = [&] { return PoolCounts(client.Console("logPools"), kPool); };
    EXPECT_EQ(PoolCounts(client.Console("logPools"), "Nothing"), (std::array{-1, -1, -1}));
    const Node first = prefabs.GetActive(kPooledPrefab, kPool);
    prefabs.Return(first);
    ASSERT_EQ(counts()[2], 1) << "a returned instance waits";
    // Whatever the game itself has out of this pool; the counts below are relative to it.
    const int out = counts()[1];

    const Node again = prefabs.GetActive(kPooledPrefab, kPool);
    const Node second = prefabs.GetActive(kPooledPrefab, kPool);
    EXPECT_EQ(again, first);
    // The waiting instance is used up before a new one is made, so two requests add only one
    // instance: the total is out + 2 and none waits.
    EXPECT_EQ(counts(), (std::array{out + 2, out + 2, 0}));
    prefabs.Return(second);
    prefabs.Return(second);  // a second return changes nothing
    EXPECT_EQ(counts(), (std::array{out + 2, out + 1, 1}));

    // One of the two is out and the other is waiting in the pool. After the step neither is
    // counted any longer, so a destroyed instance cannot be handed out again.
    again.Destroy();
    second.Destroy();
    game.Step();
    EXPECT_EQ(counts(), (std::array{out, out, 0}));
}

TEST_F(ConsoleFeaturesTest, ScreenMemoryAndPopupCommandsAnswerInJsonWithPoints) {
    // The steps lean on each other. Memory goes from 3 MB to 2 and then to 0, and a refused count
    // changes nothing. The frame rate rises from 58 to 60 and stays there; it falls from 8 to 5
    // and stays there, which also shows that the refused 0 and -10 left the 8 alone.
    Run({
        {"getScreenSafeArea",
         MatchesRegex(R"(\{"x":"[0-9]+(\.[0-9]+)?","y":[0-9.]+,"width":[0-9.]+,"height":[0-9.]+\})")},
        {"getScreenDimensions", MatchesRegex(R"(\{"width":"[0-9]+","height":[0-9]+\})")},
        {"getIsFullScreen", MatchesRegex(R"(\{"fullScreen":(true|false)\})")},
        {"getScreenCutouts", "[]"},
        {"listPopups",
         "personalizedads, rateus, starraceintro, rewardrushextendedintro, rewardrushintro, "
         "rewardrushhowtoplay, tropicaladventureintro"},
        {"showPopup", "Popup name is required."},
        {"showPopup Nothing", "Can't find popup of given name."},
        {"spawnDailyCalendar", "absent"},
        {"showPopup RateUs", "", [&] { EXPECT_NE(Services().Views().Popups().Manager().Active(), nullptr); }},
        {"ramClean", "Held: 0 MB"},
        {"ramFill -5", "Held: 0 MB"},
        {"ramFill 3", "Held: 3 MB"},
        {"ramClean 1", "Held: 2 MB"},
        {"ramClean -1", "A count is never below 0"},
        {"ramClean", "Held: 0 MB"},
        {"setFPS 58"},
        {"increaseFPS", "Target frame rate: 60"},
        {"increaseFPS", "Target frame rate: 60"},
        {"setFPS 8"},
        {"setFPS 0", "A frame rate is at least 1"},
        {"setFPS -10", "A frame rate is at least 1"},
        {"decreaseFPS", "Target frame rate: 5"},
        {"decreaseFPS", "Target frame rate: 5"},
        {"crash 6", "The method or operation is not implemented."},
        {"ShowAd 11", "parameter needs to be [0-10] integer"},
        {"ShowAd -1", "parameter needs to be [0-10] integer"},
        {"ShowAd"},
        {"CmpRequired", "", [&] { EXPECT_EQ(Services().PlayerPrefs().GetInt("UMP_TEST_MODE"), 1); }},
        {"CmpReset", "", [&] { EXPECT_FALSE(Services().PlayerPrefs().HasKey("UMP_TEST_MODE")); }},
    });
    const PixelSize start = game.Platform().Window().Size();
    for (const char* factor : {"0", "-20", "x"}) {
        // A factor that cannot be used must be answered with a message, not merely ignored.
        EXPECT_NE(client.Console(std::string("setResolutionFactor ") + factor), "") << factor;
        EXPECT_EQ(game.Platform().Window().Size(), start) << factor;
    }
    // The second run shows that the factor applies to the starting size: taken from the current
    // size, 50 would leave a quarter of each side.
    for (int run = 0; run < 2; ++run) {
        client.Console("setResolutionFactor 50");
        EXPECT_EQ(game.Platform().Window().Size(), (PixelSize{start.x / 2, start.y / 2}));
        EXPECT_FALSE(game.Platform().Window().IsFullScreen());
    }
}

}  // namespace
}  // namespace Vantor
