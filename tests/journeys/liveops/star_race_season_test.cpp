#include <algorithm>
#include <atomic>
#include <mutex>

#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/framework/z_analytics.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_star_race_service.h"
#include "app/liveops/progress/kestrel_live_op_activator.h"
#include "app/state/model/game_state.h"
#include "server/http_server.h"
#include "tests/app/support/test_framework.h"
#include "tests/journeys/liveops/remote_events.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/dev_console.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr std::int64_t kLaunch = 1'767'614'400;  // the headless clock's first second, a season's start
constexpr std::int64_t kSeason = 3600;           // seconds
constexpr int kLevel = 35;  // past the lessons and the rating question, and far from an episode's end
constexpr int kStarsToQualify = 10;

/// The game's own server on this machine, whose seasons last an hour of a clock that the test moves. Its buckets are
/// small, so that a player who has won a few levels ends the season among the prizes.
struct LeagueServer {
    Server::BackendOptions Options() {
        Server::BackendOptions options = folder.Options();
        options.leagues.seasonSeconds = kSeason;
        options.leagues.bucketSize = 4;
        options.clock = [this] { return now.load(); };
        return options;
    }
    LaunchSettings Launch() const { return {server.Address(), Online().serverSecret, ""}; }
    /// How many requests the server has answered on a route whose pattern holds `route`.
    std::size_t Answered(std::string_view route) {
        const std::lock_guard lock(linesMutex);
        return std::count_if(lines.begin(), lines.end(),
                             [route](const std::string& line) { return line.find(route) != std::string::npos; });
    }

    ServerFolder folder;
    std::atomic<std::int64_t> now{kLaunch};
    std::mutex linesMutex;
    std::vector<std::string> lines;
    Server::HttpServer server{Options(), {.log = [this](const std::string& line) {
                                  const std::lock_guard lock(linesMutex);
                                  lines.push_back(line);
                              }}};
};

int Coins(PlayingGame& game) {
    return game.State().stats.coins;
}

/// Qualifies by wins from the map, and takes the race under the name Ann.
void QualifyAndJoin(PlayingGame& game, int& wins) {
    while (!game.IsShown("StarRaceQualificationRewards")) {
        if (wins >= kStarsToQualify) throw std::runtime_error("every win brings a star");
        game.WinFromTheMap(kLevel + wins++);
        game.Tap("LevelWonPopup/Close");
        game.Run(4);
    }
    game.Tap("StarRaceQualificationRewards/MainWindow/OkButton");
    game.WaitFor("TimedEventSetNamePopup/InputField");
    game.Run(0.6F);
    for (int i = 0; i < 12; ++i) game.Press(Key::Backspace);  // the proposed name
    game.Type("Ann");
    game.Tap("TimedEventSetNamePopup/OkButton");
    game.WaitFor("StarRaceRankingPopup/Close");
    game.Tap("StarRaceRankingPopup/Close");
    game.WaitUntilGone("StarRaceRankingPopup");
    game.Run(1);
}

void Picture(PlayingGame& game, std::string_view name) {
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("star_race_season_{}.png", name));
}

}  // namespace

TEST(StarRaceSeason, WinsFromTheMapQualifyAndTheResultOfTheSeasonIsPaidOnceAtTheVisitAfterARollover) {
    LeagueServer league;
    std::optional<PlayingGame> game(std::in_place, kLevel, PlayingGame::Edit{}, HeadlessOptions().size,
                                    league.Launch());
    const SavedPlayer device = *game;
    // The progress event of the game's own content would pay its steps on the way: this player meets none.
    Schedule(game->Services(), &Settings::progressEvent, {});
    ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(game->Services().LiveOps().ProgressEvent());
    game->WaitFor("StarRaceIntroPopup/Close");
    game->Tap("StarRaceIntroPopup/Close");
    game->WaitUntilGone("StarRaceIntroPopup");

    // Each won level's stars fly to the icon; the one that reaches the target pays the qualification prize.
    const auto progress = [&]() -> const StarRaceProgress& { return game->State().starRaceProgress; };
    int wins = 0;
    while (!game->IsShown("StarRaceQualificationRewards")) {
        ASSERT_LT(wins, kStarsToQualify) << "every win brings a star";
        game->WinFromTheMap(kLevel + wins++);
        game->Tap("LevelWonPopup/Close");
        game->Run(4);
        if (!game->IsShown("StarRaceQualificationRewards")) {
            EXPECT_EQ(game->Text("IconStarEvent_2.0/TitleText"), fmt::format("{}/10", progress().score));
        }
    }
    EXPECT_GE(progress().score, kStarsToQualify);
    const int coinsBefore = Coins(*game);
    game->Tap("StarRaceQualificationRewards/MainWindow/OkButton");
    game->WaitUntilGone("StarRaceQualificationRewards");
    EXPECT_EQ(Coins(*game), coinsBefore) << "paid as the prize showed";

    game->WaitFor("TimedEventSetNamePopup/InputField");
    game->Run(0.6F);
    for (int i = 0; i < 12; ++i) game->Press(Key::Backspace);  // the proposed name
    game->Type("Ann");
    game->Tap("TimedEventSetNamePopup/OkButton");
    game->WaitFor("StarRaceRankingPopup/Close");
    EXPECT_EQ(progress().state, TimedContestState::Compete);
    ASSERT_TRUE(progress().contestModels);
    EXPECT_EQ(progress().contestModels->size(), 4U) << "the player and three bots";
    EXPECT_EQ(game->At("StarRaceRankingPopup/RankingTab/List/Content").Children().size(), 4U);
    game->Run(1);
    Picture(*game, "ranking");
    game->Tap("StarRaceRankingPopup/Close");
    game->WaitUntilGone("StarRaceRankingPopup");
    game->Run(1);
    const int score = progress().score;
    const int season = game->State().seasonData.seasonId;
    const int coins = Coins(*game);

    // The game is closed over the season's end, and opened again a minute into the next season.
    game.reset();
    league.now = kLaunch + kSeason + 60;
    game.emplace(
        device, [&](PlayingGame& next) { next.Platform().Clock().SetUtcMilliseconds((kLaunch + kSeason + 60) * 1000); },
        HeadlessOptions().size, league.Launch());
    IStarRaceService& seasons = game->Services().StarRaceService();
    game->Run(32);  // the final ranking is asked at the first poll
    ASSERT_NE(seasons.ArchivedPlayerList(), nullptr);
    const LeaguePlayerData& result = *seasons.ArchivedPlayerList()->currentUser;
    EXPECT_EQ(result.score, score);
    ASSERT_LE(result.position, 3) << "among the prizes";
    EXPECT_EQ(Coins(*game), coins);

    // The next level's way back to the map shows the result, whose prize is paid as it closes.
    game->WinFromTheMap(kLevel + wins);
    game->Tap("LevelWonPopup/Close");
    game->WaitFor("StarRaceResultPopup/OkButton");
    EXPECT_EQ(game->Text("StarRaceResultPopup/PlayerContainer/Count"), fmt::format("{}.", result.position));
    EXPECT_EQ(game->Text("StarRaceResultPopup/OkButton/Text"), "Collect");
    game->Run(1);
    Picture(*game, "result");
    const int levelCoins = Coins(*game) - coins;
    game->Tap("StarRaceResultPopup/OkButton");
    game->WaitFor("StarRaceFinalRewards/MainWindow/OkButton");
    const int prizes[] = {500, 300, 150};
    const int paid = coins + levelCoins + prizes[result.position - 1];
    EXPECT_EQ(Coins(*game), paid);
    game->Tap("StarRaceFinalRewards/MainWindow/OkButton");
    game->WaitUntilGone("StarRaceFinalRewards");
    const auto reports = SinkEvents(game->Services().Framework(), kVdaSink);
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                            [&](const std::string& event) {
                                return event.starts_with(R"({"name":"game_finished")") &&
                                       event.find(R"("st2":"star_race")") != std::string::npos &&
                                       event.find(fmt::format(R"("stars_received":{})", score)) != std::string::npos;
                            }),
              1)
        << "the race's end, with the stars it counted";
    EXPECT_EQ(progress().state, TimedContestState::Qualification);
    EXPECT_EQ(progress().score, 0);

    // Closed and opened again, the game shows and pays nothing more.
    game.reset();
    game.emplace(
        device,
        [&](PlayingGame& next) { next.Platform().Clock().SetUtcMilliseconds((kLaunch + kSeason + 120) * 1000); },
        HeadlessOptions().size, league.Launch());
    game->Run(35);
    EXPECT_FALSE(game->IsShown("StarRaceResultPopup"));
    EXPECT_EQ(Coins(*game), paid);
    // The next season has begun from nothing.
    EXPECT_EQ(game->State().seasonData.seasonId, season + 1);
    EXPECT_EQ(game->Text("IconStarEvent_2.0/TitleText"), "0/10");
}

// The console ends the race within a minute and leaves none after it in the content, as an operator who stops the
// race does. Once its result is collected the game has no league to ask about, and says nothing of a connection.
TEST(StarRaceSeason, ARaceThatEndsWithNoneAfterItLeavesTheMapQuietOnceItsResultIsCollected) {
    LeagueServer league;
    PlayingGame game(kLevel, PlayingGame::Edit{}, HeadlessOptions().size, league.Launch());
    DevConsole console(game);
    Schedule(game.Services(), &Settings::progressEvent, {});
    ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(game.Services().LiveOps().ProgressEvent());
    game.WaitFor("StarRaceIntroPopup/Close");
    game.Tap("StarRaceIntroPopup/Close");
    game.WaitUntilGone("StarRaceIntroPopup");
    int wins = 0;
    QualifyAndJoin(game, wins);

    // Until its end the race is that of its league's season, which the content no longer names: its icon still shows
    // the ranking, which the server is asked for.
    console.Send("setStarRaceToFinish");
    game.Run(31);
    const std::size_t asked = league.Answered("/bucket");
    game.Tap("IconStarEvent_2.0/Button");
    game.WaitFor("StarRaceRankingPopup/Close");
    EXPECT_FALSE(game.IsShown("ConnectScreen"));
    EXPECT_GT(league.Answered("/bucket"), asked) << "the tap asks the server for the ranking";
    game.Run(1);
    Picture(game, "ranking_at_the_end");
    game.Tap("StarRaceRankingPopup/Close");
    game.WaitUntilGone("StarRaceRankingPopup");
    game.Run(62);  // past its end, and the first poll of its final ranking
    game.WinFromTheMap(kLevel + wins++);
    game.Tap("LevelWonPopup/Close");
    game.WaitFor("StarRaceResultPopup/OkButton");
    game.Tap("StarRaceResultPopup/OkButton");
    game.WaitFor("StarRaceFinalRewards/MainWindow/OkButton");
    game.Tap("StarRaceFinalRewards/MainWindow/OkButton");
    game.WaitUntilGone("StarRaceFinalRewards");
    game.WinFromTheMap(kLevel + wins++);
    game.Tap("LevelWonPopup/Close");
    for (int second = 0; second < 100; ++second) {
        game.Run(1);
        ASSERT_FALSE(game.IsShown("ConnectScreen")) << "after " << second << " s";
    }
}

}  // namespace Vantor
