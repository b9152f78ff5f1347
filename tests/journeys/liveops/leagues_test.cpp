#include <functional>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/input_service.h"
#include "app/framework/server/z_game_server_messaging.h"
#include "app/framework/z_analytics.h"
#include "app/liveops/contracts/i_churn_return_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_mass_compensation_service.h"
#include "app/liveops/contracts/i_star_race_service.h"
#include "app/liveops/leagues/leaderboard_service.h"
#include "app/liveops/leagues/mass_compensation_service.h"
#include "app/play/contracts/i_item_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/social/model/compensation_message.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"
#include "engine/ui/label.h"
#include "engine/ui/masks.h"
#include "server/http_server.h"
#include "shared/storage/files.h"
#include "tests/app/support/absent/empty_analytics.h"
#include "tests/journeys/social/one_server.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/finish.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {

namespace {

constexpr std::int64_t kSeason = 600;            // seconds
constexpr std::int64_t kLaunch = 1'767'614'400;  // the headless calendar's first second, a season's start
constexpr int kStars = 100;

/// A league server whose seasons last ten minutes, on the clock of whichever game runs.
struct League {
    League() {
        Server::BackendOptions options = folder.Options();
        options.leagues.seasonSeconds = kSeason;
        options.clock = [this] { return clock ? clock->UtcMilliseconds() / 1000 : kLaunch; };
        backend.emplace(options);
    }

    /// The game on `device`, with its calendar at `seconds` after the first launch. `prepare` runs before the first
    /// frame, as to add doubles.
    std::unique_ptr<Launched> Launch(const Device& device, std::int64_t seconds = 0,
                                     const Launched::Prepare& prepare = {}) {
        return std::make_unique<Launched>(device, Online(), [this, seconds, prepare](Launched& game) {
            game.Platform().Clock().SetUtcMilliseconds((kLaunch + seconds) * 1000);
            clock = &game.Platform().Clock();
            game.Serve(*backend);
            if (prepare) prepare(game);
        });
    }

    ServerFolder folder;
    const IClock* clock = nullptr;
    std::optional<Server::Backend> backend;
};

IStarRace& Race(Launched& game) {
    return game.Services().LiveOps().StarRace();
}

void Join(Launched& game) {
    game.State().name = "Ann";
    IStarRace& race = Race(game);
    race.GainStars(kStars);  // more than any bot makes in a season
    ASSERT_TRUE(race.Qualifier().IsQualificationPossible());
    race.Qualifier().Qualify();
    bool joined = false;
    race.Qualifier().ShowSetName(game.ApplicationServices().Life(), [&] { joined = true; }, {});
    game.WaitUntil([&] { return joined; }, "the join");
}

/// The race's prizes are paid as their popup opens; the race starts over once the player has closed it.
void ClosePrizes(Launched& game) {
    game.Tap("StarRaceFinalRewards/MainWindow/OkButton");
    game.WaitUntilGone("StarRaceFinalRewards");
}

template <class Game>
int Coins(Game& game) {
    return game.State().stats.coins;
}

/// The compensation's analytics, as names and rewards.
/// The built reports until `on`, then a record of them.
struct CompensationReports final : IMassCompensationAnalytics {
    explicit CompensationReports(IMassCompensationAnalytics& built) : built(built) {}

    void SendOnShowDisplayEvent(bool isReward) override {
        if (!on) built.SendOnShowDisplayEvent(isReward);
    }
    void SendCloseEvent() override {
        if (!on) built.SendCloseEvent();
    }
    void SendCtaPerformedEvent() override {
        if (!on) built.SendCtaPerformedEvent();
    }
    void SendFailedEvent() override { on ? sent.push_back("failed") : built.SendFailedEvent(); }
    void SendNotInitializedEvent() override {
        on ? sent.push_back("not_initialized") : built.SendNotInitializedEvent();
    }
    void SendAddRewardEvent(RewardType type, int value) override {
        on ? sent.push_back(fmt::format("received {} {}", EnumName(type), value))
           : built.SendAddRewardEvent(type, value);
    }

    IMassCompensationAnalytics& built;
    bool on = false;
    std::vector<std::string> sent;
};

}  // namespace

TEST(Leagues, TheStarRaceRunsOnTheSeasonAndPaysItsPlaceOnceAfterTheRolloverWithTheGameClosed) {
    League league;
    const Device device;
    int coinsBefore = 0;
    {
        const auto game = league.Launch(device);
        const auto entity = Race(*game).Entity();
        ASSERT_FALSE(entity.IsEmpty());
        EXPECT_EQ(entity.duration.startTime, kLaunch * 1000);
        EXPECT_EQ(entity.duration.duration, kSeason * 1000);
        Join(*game);
        const StarRaceProgress& progress = game->State().starRaceProgress;
        EXPECT_EQ(progress.state, TimedContestState::Compete);
        EXPECT_TRUE(progress.isScoreSynced);
        EXPECT_GE(progress.currentPlayerPosition, 1);
        coinsBefore = Coins(*game);
    }
    const auto game = league.Launch(device, kSeason + 60);
    IStarRaceService& seasons = game->Services().StarRaceService();
    game->Step(3);  // the race is given its old season's window again, which has ended
    EXPECT_TRUE(Race(*game).Entity().IsEmpty());
    game->Run(20);
    EXPECT_EQ(seasons.ArchivedPlayerList(), nullptr);  // asked at the first 30 s poll, not at once
    game->Run(12);
    ASSERT_NE(seasons.ArchivedPlayerList(), nullptr);
    EXPECT_EQ(seasons.ArchivedPlayerList()->currentUser->position, 1);

    EntranceRegisterActionService& entrance = game->Services().EntranceRegisterActionsService();
    const int firstPrize = 500;
    for (int visit = 0; visit < 2; ++visit) {
        entrance.TryCallAction();
        game->Step(3);
        if (visit == 0) {
            EXPECT_EQ(Coins(*game), coinsBefore) << "paid as the result is closed";
            EXPECT_EQ(game->Text("StarRaceResultPopup/PlayerContainer/Count"), "1.");
            game->Tap("StarRaceResultPopup/OkButton");
            game->WaitUntilGone("StarRaceResultPopup");
        }
        EXPECT_EQ(Coins(*game), coinsBefore + firstPrize) << visit;
        if (visit == 0) ClosePrizes(*game);
    }
    const StarRaceProgress& progress = game->State().starRaceProgress;
    EXPECT_EQ(progress.state, TimedContestState::Qualification);
    EXPECT_EQ(progress.score, 0);
    EXPECT_EQ(seasons.StoredSeasonData(), nullptr);

    game->Run(31);  // the next season is taken at the next poll
    const auto next = Race(*game).Entity();
    ASSERT_FALSE(next.IsEmpty());
    EXPECT_EQ(next.duration.startTime, (kLaunch + kSeason) * 1000);
    EXPECT_EQ(game->State().seasonData.seasonId, game->State().starRaceLeagueData.seasonNumber);
    EXPECT_EQ(game->State().starRaceProgress.score, 0);
}

TEST(Leagues, ARolloverInTheBackgroundEndsTheRaceAndAFailedPollIsAskedAgain) {
    League league;
    const Device device;
    const auto game = league.Launch(device);
    Join(*game);
    // Timers stand still in the background, so the race ends when the game comes back and chooses again.
    game->SetFocus(false);
    game->SkipTime(kSeason);
    game->Step(2);
    game->SetFocus(true);
    game->Step(3);
    EXPECT_TRUE(Race(*game).Entity().IsEmpty());

    game->Platform().Http().Serve([](const Engine::HttpRequest&) { return HttpResponse{.status = 404, .body = "{}"}; });
    game->Run(31);
    IStarRaceService& seasons = game->Services().StarRaceService();
    EXPECT_EQ(seasons.ArchivedPlayerList(), nullptr);
    game->Serve(*league.backend);
    game->Run(30);
    ASSERT_NE(seasons.ArchivedPlayerList(), nullptr);
    EXPECT_EQ(seasons.ArchivedPlayerList()->currentUser->score, kStars);

    game->Services().EntranceRegisterActionsService().TryCallAction();
    game->Tap("StarRaceResultPopup/Close");
    game->WaitUntilGone("StarRaceResultPopup");
    game->Step(3);
    ClosePrizes(*game);
    EXPECT_EQ(game->State().starRaceProgress.state, TimedContestState::Qualification);
    game->Run(31);
    EXPECT_FALSE(Race(*game).Entity().IsEmpty());
}

TEST(Leagues, AScoreThatIsRefusedLateOrGarbledSavesNothingAndIsPostedAgain) {
    League league;
    const Device device;
    const auto game = league.Launch(device);
    Join(*game);
    const StarRaceProgress& progress = game->State().starRaceProgress;
    const LeagueData stored = game->State().starRaceLeagueData;
    const auto players = progress.contestModels;
    const struct {
        const char* what;
        int status;
        const char* body;
        double seconds;  // how long the answer takes
    } faults[] = {{"refused", 403, "{}", 0}, {"garbled", 200, "[1, ", 0}, {"late", 200, "101", 60}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        game->Platform().Http().SetLatency(fault.seconds);
        game->Platform().Http().Serve(
            [&](const Engine::HttpRequest&) { return HttpResponse{.status = fault.status, .body = fault.body}; });
        Race(*game).GainStars(1);
        game->WaitUntil([&] { return !progress.isScoreSynced; }, "the failure");
        game->Step(3);
        EXPECT_EQ(game->State().starRaceLeagueData.seasonNumber, stored.seasonNumber);
        EXPECT_EQ(progress.contestModels->size(), players->size());

        game->Platform().Http().SetLatency(0);
        game->Serve(*league.backend);
        Race(*game).PostScore();
        game->WaitUntil([&] { return progress.isScoreSynced; }, "the post");
    }
    game->Run(31);  // past the bucket's cooldown
    bool fetched = false;
    Race(*game).GetPlayers(game->Services().Life(), [&] { fetched = true; }, {});
    game->WaitUntil([&] { return fetched; }, "the bucket");
    EXPECT_EQ(game->Services().StarRaceLeaderboardService().CurrentPlayer()->score, kStars + 3);
}

TEST(Leagues, ACompensationIsGrantedOnceAsItIsConfirmedWithAtMostFourKindsAndThenAcknowledged) {
    League league;
    const Device device;
    CompensationReports* latest = nullptr;
    const auto game = league.Launch(device, 0, [&](Launched& game) {
        MakeDouble<IMassCompensationAnalytics, CompensationReports>(game.ServiceDoubles(), &latest);
    });
    const std::string player = game->Services().Framework().AnalyticsVDA().UserId();
    const CompensationMessage gift{.infLives = 60000,
                                   .boosterJoker = 1,
                                   .boosterClown = 2,
                                   .boosterPolice = 3,
                                   .boosterSprayer = 4,
                                   .atEnergy = 5,
                                   .coins = 500};
    ZMessagingService* channel = game->Services().Framework().Messaging().AddChannel(player);
    bool sent = false;
    channel->SendMessage(game->Services().Life(), "Reward", "$Rewards", gift,
                         [&](const ServerResponse&) { sent = true; });
    game->WaitUntil([&] { return sent; }, "the message");

    // An in-app restart finds the channel of the earlier run, takes it over and pulls.
    // (The new run's services may take the old ones' address: wait for the scene to load instead.)
    game->Services().RestartService().RestartGame();
    game->Step(2);
    bool loaded = false;
    game->Services().UpdateService().OnComplete().Subscribe(game->Services().Life(), [&] { loaded = true; });
    game->WaitUntil([&] { return loaded; }, "the loading");
    CompensationReports& reports = *latest;
    reports.on = true;
    const Boosts before = game->State().boosts;
    const int coins = Coins(*game);
    game->Services().EntranceRegisterActionsService().TryCallAction();
    game->Step(5);
    EXPECT_EQ(game->State().boosts.GetBoostCount(BoostType::JOKER), before.GetBoostCount(BoostType::JOKER))
        << "nothing before the popup confirms it";

    const auto acknowledge = [&] {
        game->Services().MassCompensation().RemoveRewardsFromServer("1", gift);
        game->Step(5);
    };
    // Granted and saved before the server hears of it, so that a refused acknowledgement keeps it for the next one.
    game->Platform().Http().Serve([](const Engine::HttpRequest&) { return HttpResponse{.status = 403, .body = "{}"}; });
    acknowledge();
    const auto granted = [&] {
        const Boosts& after = game->State().boosts;
        EXPECT_EQ(after.GetBoostCount(BoostType::JOKER), before.GetBoostCount(BoostType::JOKER) + 1);
        EXPECT_EQ(after.GetBoostCount(BoostType::CLOWN), before.GetBoostCount(BoostType::CLOWN) + 2);
        EXPECT_EQ(after.GetBoostCount(BoostType::POLICE), before.GetBoostCount(BoostType::POLICE) + 3);
        EXPECT_EQ(after.GetBoostCount(BoostType::TOWTRUCK), before.GetBoostCount(BoostType::TOWTRUCK));
        EXPECT_EQ(Coins(*game), coins);
    };
    granted();
    EXPECT_THAT(reports.sent, testing::ElementsAre("received LIVES_NOLIMIT 60000", "received REWIND 1",
                                                   "received CLEAN 2", "received POLICE 3", "failed"));
    EXPECT_THAT(game->State().grantedCompensations, testing::ElementsAre("1"));

    game->Serve(*league.backend);
    acknowledge();
    granted();
    EXPECT_EQ(reports.sent.size(), 5U) << "acknowledged again, granted no more";
    EXPECT_THAT(game->State().grantedCompensations, testing::IsEmpty());
    acknowledge();
    granted();
}

namespace {

/// What takes over the map's visits from a start on, seen through by taps until the map is the player's again.
struct Takeover {
    const char* what;
    int level;
    std::function<void(PlayingGame&)> seeThrough;
};

void CloseTheWinStreaksHowToPlay(PlayingGame& game) {
    game.WaitFor("WinStreakHowToPlayPopup/Close");
    EXPECT_FALSE(game.IsShown("MassCompensationPopup"));
    game.Tap("WinStreakHowToPlayPopup/Close");
    game.WaitFor("WinStreakEventPopup/Close", 2000);
}

const Takeover kTakeovers[] = {
    {"the win streak's introduction", 20,
     [](PlayingGame& game) {
         CloseTheWinStreaksHowToPlay(game);
         game.Tap("WinStreakEventPopup/Close");
     }},
    // The streak's popup leads into a level, and the visit after its win is the reward rush's lesson, which ends on
    // the rush's screen.
    {"the win streak's introduction, then the reward rush's lesson", 22,
     [](PlayingGame& game) {
         CloseTheWinStreaksHowToPlay(game);
         game.Tap("WinStreakEventPopup/ButtonPlay");
         game.WinFromItsStartPopup(22);
         EXPECT_EQ(game.WaitForResult(), GameResult::Won);
         EXPECT_FALSE(game.IsShown("MassCompensationPopup")) << "never over a level";
         game.Tap("LevelWonPopup/NextButton");
         game.Tap("RewardRushIntroPopup/OkButton");
         game.Tap("TutorialLayer/Target");
         game.Tap("RewardRushHowToPlayPopup/TapToContinueButton");
         game.WaitUntilGone("RewardRushHowToPlayPopup");
         game.WaitFor("TutorialLayer/Bubble");
         EXPECT_FALSE(game.IsShown("MassCompensationPopup"));
         game.Tap("TutorialLayer/Target");
         game.WaitUntilGone("TutorialLayer");
         game.WaitUntil([&] { return game.CanTap(game.At("EventWindow2/Back")); }, "the rush's buttons");
         EXPECT_FALSE(game.IsShown("MassCompensationPopup")) << "never over the rush's screen";
         game.Tap("EventWindow2/Back");
     }},
    // The level that the streak's popup leads into brings the star race's last stars: the visit after its win pays the
    // qualification prize, asks the name and shows the ranking, and then hands the map back.
    {"the win streak's introduction, then the star race's qualification", 20,
     [](PlayingGame& game) {
         CloseTheWinStreaksHowToPlay(game);
         IStarRace& race = game.Services().LiveOps().StarRace();
         ASSERT_TRUE(race.IsActive());
         race.GainStars(9);  // earlier wins
         race.ResetGainedStars();
         game.Tap("WinStreakEventPopup/ButtonPlay");
         game.WinFromItsStartPopup(20);
         EXPECT_EQ(game.WaitForResult(), GameResult::Won);
         game.Tap("LevelWonPopup/Close");
         game.Tap("StarRaceQualificationRewards/MainWindow/OkButton");
         game.WaitFor("TimedEventSetNamePopup/InputField");
         game.Run(0.6F);
         game.Type("Ann");
         game.Tap("TimedEventSetNamePopup/OkButton");
         game.WaitFor("StarRaceRankingPopup/Close");
         EXPECT_FALSE(game.IsShown("MassCompensationPopup"));
         game.Tap("StarRaceRankingPopup/Close");
     }},
};

}  // namespace

// As the operator's command queues it, while the game is closed. The next start's first map visit is the win streak's
// introduction, whose popup may lead into a level, and the visit after that level may be taken over again. The
// compensation waits through them, never over a level or a screen, follows as soon as the map is the player's again,
// and is granted once.
TEST(Leagues, ACompensationComesAtTheFirstMapVisitThatNothingElseTakesOverAndOnce) {
    constexpr int kCoins = 500;
    for (const Takeover& takeover : kTakeovers) {
        SCOPED_TRACE(takeover.what);
        const OneServer one;
        std::optional<PlayingGame> game(std::in_place, takeover.level, PlayingGame::Edit{}, HeadlessOptions().size,
                                        one.launch);
        const SavedPlayer device = *game;
        const std::string player = game->Services().Framework().AnalyticsVDA().UserId();
        WinStreakEventProgress& streak = game->State().winStreakEventProgress;
        streak.hasSeenHowToPlayPopup = streak.hasSeenStartIndicationTooltip = false;
        game->Services().GameStateService().Save();
        game.reset();
        // The first operator types the header rather than naming a text; the others leave it to the game.
        const bool typed = &takeover == &kTakeovers[0];
        one.Operate([&](Server::Sql& db) {
            Server::QueueMessage(db, player, "Reward", "$Rewards",
                                 fmt::format(R"({{"name": "Sorry", "coins": {}, "inf_lives": 3600000{}}})", kCoins,
                                             typed ? R"(, "ingame_header": "Sorry!")" : ""));
        });
        const auto launch = [&] {
            game.emplace(
                device, [](PlayingGame& next) { next.MeetEventPopupsFromTheStart(); }, HeadlessOptions().size,
                one.launch);
        };

        launch();
        takeover.seeThrough(*game);
        const int coins = Coins(*game);
        game->WaitFor("MassCompensationPopup/MainWindow/Confirm");
        EXPECT_EQ(game->Text("MassCompensationPopup/MainWindow/Ribbon/Title"), typed ? "Sorry!" : "A Gift for You");
        if (typed) {
            game->Run(1);
            game->SaveScreenshot(Testing::BuildFolder() / "screenshots/leagues_compensation_typed.png");
        }
        EXPECT_EQ(Coins(*game), coins) << "granted as it is confirmed";
        game->Tap("MassCompensationPopup/MainWindow/Confirm");
        game->WaitUntilGone("MassCompensationPopup");
        EXPECT_EQ(Coins(*game), coins + kCoins);
        game->WaitUntil([&] { return game->State().grantedCompensations.empty(); }, "the acknowledgement");
        std::int64_t left = -1;
        one.Operate([&](Server::Sql& db) { left = db.Query("SELECT COUNT(*) FROM messages", {})[0].Integer(0); });
        EXPECT_EQ(left, 0);

        // Neither the next visit nor the next start shows it again.
        const int next = game->State().Level();
        game->WinFromTheMap(next);
        game->Tap("LevelWonPopup/Close");
        game->Run(4);
        EXPECT_FALSE(game->IsShown("MassCompensationPopup"));
        const int after = Coins(*game);
        game.reset();
        launch();
        game->Run(4);
        EXPECT_FALSE(game->IsShown("MassCompensationPopup"));
        EXPECT_EQ(Coins(*game), after);
    }
}

TEST(Leagues, TheGrandPrixLeagueIsAskedAtStartUpOnlyWhenItIsOnAndAJoinNeedsItsSeason) {
    constexpr char kOn[] = R"([{"startDate": "2026-01-01", "endDate": "2027-01-01",
        "activationDates": [{"fromDate": "2026-01-01", "toDate": "2027-01-01"}]},
        {"enable": true, "leagueId": "GoldenGrandPrix", "minimumLevel": 1,
         "chestSettings": [{"segmentId": 1, "minRank": 1, "maxRank": 20, "rewards": [{"type": "COIN", "quantity": 5}]}],
         "rewardsSettings": [{"segmentId": 1, "minRank": 1, "maxRank": 3, "rewards": [{"type": "COIN", "quantity": 9}]},
                             {"segmentId": 1, "minRank": 4, "maxRank": 10, "rewards": []}]}])";
    {
        League league;
        league.folder.SetFeature("GoldenGrandPrix", kOn);
        const auto game = league.Launch(Device());
        auto& grandPrix = dynamic_cast<GrandPrixLeaderboardService&>(game->Services().GrandPrixLeaderboardService());
        ASSERT_NE(grandPrix.CurrentLeagueData(), nullptr);
        EXPECT_NE(grandPrix.PlayerInfo(), nullptr);
        EXPECT_EQ(grandPrix.GetRewardByPosition(3)->front().quantity, 9);
        EXPECT_TRUE(grandPrix.GetRewardByPosition(4)->empty());
        EXPECT_FALSE(grandPrix.GetRewardByPosition(11));
        bool joined = false;
        grandPrix.JoinLeague(game->Services().Life(), {[&](int) { joined = true; }, {}});
        game->WaitUntil([&] { return joined; }, "the join");
        EXPECT_EQ(game->State().grandPrixLeagueData.seasonNumber, grandPrix.CurrentLeagueData()->seasonNumber);
        ASSERT_NE(grandPrix.CurrentPlayer(), nullptr) << "the bucket is fetched again after the join";
        EXPECT_EQ(grandPrix.CurrentPlayer()->score, 0);
    }

    // Switched off, it is not asked; a join then fetches the season first, and one that is refused stores nothing.
    League league;
    const auto game = league.Launch(Device());
    ILeaderboardService& grandPrix = game->Services().GrandPrixLeaderboardService();
    EXPECT_EQ(grandPrix.CurrentLeagueData(), nullptr);
    EXPECT_EQ(game->RequestsFor("GoldenGrandPrix"), 0);
    game->Platform().Http().Serve([](const Engine::HttpRequest&) { return HttpResponse{.status = 403, .body = "{}"}; });
    bool failed = false;
    grandPrix.JoinLeague(game->Services().Life(), {{}, [&] { failed = true; }});
    game->WaitUntil([&] { return failed; }, "the refusal");
    EXPECT_EQ(game->RequestsFor("addScore"), 0) << "no post to season 0";
    EXPECT_TRUE(game->State().grandPrixLeagueData.leagueId.empty());
    game->Serve(*league.backend);
    bool joined = false;
    grandPrix.JoinLeague(game->Services().Life(), {[&](int) { joined = true; }, {}});
    game->WaitUntil([&] { return joined; }, "the join");
    EXPECT_GT(game->State().grandPrixLeagueData.seasonNumber, 0);
}

TEST(Leagues, ACompensationMovesThePlayerUpToTheHighestLevelOnlyAndNeverDown) {
    const struct {
        int from;
        std::vector<int> levels;
        int to;
    } cases[] = {{1, {12, 8, 5}, 12}, {20, {12}, 20}, {1, {100000}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        League league;
        const Device device;
        auto game = league.Launch(device);
        const std::string player = game->Services().Framework().AnalyticsVDA().UserId();
        ZMessagingService* channel = game->Services().Framework().Messaging().AddChannel(player);
        int sent = 0;
        for (const int level : c.levels) {
            const CompensationMessage gift{.coins = 1, .playerLevel = level};
            channel->SendMessage(game->Services().Life(), "Reward", "$Rewards", gift,
                                 [&](const ServerResponse&) { ++sent; });
        }
        game->WaitUntil([&] { return sent == static_cast<int>(c.levels.size()); }, "the messages");
        if (c.from > 1) game->Services().LevelService().UnlockLevelsAndSetStars(c.from, 3);
        game->State().stats.coins = 0;
        game->Services().GameStateService().Save();
        game.reset();
        game = league.Launch(device);
        const int maxLevel = game->Services().EpisodeService().MaxLevel();
        auto& compensation = dynamic_cast<MassCompensationService&>(game->Services().MassCompensation());
        ASSERT_TRUE(compensation.TryShowPopup());
        // One message at a time, each confirmed by its own tap; the back key skips none.
        for (std::size_t shown = 0; shown < c.levels.size(); ++shown) {
            game->WaitFor("MassCompensationPopup/Confirm");
            EXPECT_EQ(game->Text("MassCompensationPopup/Item1/Count"), "×1");
            EXPECT_FALSE(game->IsShown("MassCompensationPopup/Item2"));
            game->Press(Key::Escape);
            game->Step(2);
            EXPECT_EQ(Coins(*game), static_cast<int>(shown));
            game->Tap("MassCompensationPopup/Confirm");
            game->Step(5);
        }
        game->WaitUntilGone("MassCompensationPopup");
        EXPECT_EQ(Coins(*game), static_cast<int>(c.levels.size()));
        EXPECT_EQ(game->State().Level(), c.to < 0 ? maxLevel : c.to);
    }
}

TEST(Leagues, APlayerAwayForLongerThanTheChurnTimeIsWelcomedBack) {
    constexpr std::int64_t kWeek = 7LL * 24 * 3600 * 1000;
    const struct {
        std::int64_t away;  // ms
        bool rewarded;
    } cases[] = {{kWeek + 1, true}, {kWeek, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        std::optional<PlayingGame> game(std::in_place, 24);
        const SavedPlayer device = *game;
        EXPECT_GT(game->State().stats.lastSeenTime, 0);
        EXPECT_TRUE(game->Services().ChurnReturnService().Rewards().empty());
        const int coins = Coins(*game);
        game.reset();

        // The device's clock is that long past the last moment the game saw, and stands still from the moment the
        // saved state is read until the check, so the absence is exact.
        const Lifetime watching;
        game.emplace(device, [&](PlayingGame& back) {
            back.App().OnServicesReady().Once(watching, [&](ICarServices& services) {
                services.GameStateService().OnGameStateSet().Once(watching, [&] {
                    auto& clock = back.Platform().Clock();
                    clock.SetFrameSeconds(0);
                    clock.SetUtcMilliseconds(services.GameStateService().GameState().stats.lastSeenTime + c.away);
                });
                services.UpdateService().OnComplete().Once(watching,
                                                           [&] { back.Platform().Clock().SetFrameSeconds(1.0F / 60); });
            });
        });
        EXPECT_EQ(!game->Services().ChurnReturnService().Rewards().empty(), c.rewarded);
        EXPECT_EQ(game->State().stats.churnEasingLeft, c.rewarded ? 3 : 0);
        if (!c.rewarded) {
            game->Run(2);
            EXPECT_FALSE(game->IsShown("ChurnReturnPopup"));
            EXPECT_EQ(Coins(*game), coins);
            continue;
        }
        // The first visit of the map shows what was given, and a tap takes it.
        game->WaitFor("ChurnReturnPopup/BuyButton");
        game->Run(1);
        game->SaveScreenshot(Testing::BuildFolder() / "screenshots" / "leagues_churn_return.png");
        game->Tap("ChurnReturnPopup/BuyButton");
        game->WaitUntilGone("ChurnReturnPopup");
        EXPECT_EQ(Coins(*game), coins + 100);
        EXPECT_GT(game->Services().ItemService().Items().GetTime(ItemType::BuffLivesNoLimit), 0);
        game->Services().RestartService().RestartGame();
        game->Step(2);
        game->SetEventPopupsAside();
        Load(*game);
        game->Run(2);
        EXPECT_FALSE(game->IsShown("ChurnReturnPopup")) << "once";
        EXPECT_EQ(Coins(*game), coins + 100);
    }
}

namespace {

/// For the game's own server on this machine: its star race season is the first hour.
Server::BackendOptions LeagueOptions(const ServerFolder& folder) {
    Server::BackendOptions options = folder.Options();
    options.leagues.seasonSeconds = 6 * kSeason;
    options.clock = [] { return kLaunch; };
    return options;
}

/// A player at the map, with such a server.
class RacingGame : public testing::Test {
protected:
    /// The race's intro greets the player on the map first.
    void ShowMap() {
        game.Views().Screens().ShowMenu(SubScreenType::Map);
        game.WaitFor("StarRaceIntroPopup/Close");
        EXPECT_EQ(game.Text("StarRaceIntroPopup/Stars/Count"), "0/10");
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntil([this] { return game.Services().InputService().IsActive(); }, "the map's input");
        game.Run(0.5F);
    }
    /// The player's level, won as its stored solution does, and left by the won popup's close button.
    void Win() {
        game.PlaySolution(game.State().Level());
        game.Tap("LevelWonPopup/Close");
    }
    /// Reaching the target pays the qualification prize before the name is asked.
    void TakeQualificationPrize() {
        game.Tap("StarRaceQualificationRewards/MainWindow/OkButton");
        game.WaitUntilGone("StarRaceQualificationRewards");
    }
    std::string IconTitle() { return game.Text("IconStarEvent_2.0/TitleText"); }

    ServerFolder folder;
    Server::HttpServer server{LeagueOptions(folder), {}};
    // Past the spin's unlock, whose lesson would come between the race's stars and its name.
    PlayingGame game{14, {}, HeadlessOptions().size, {server.Address(), Online().serverSecret, ""}};
};

}  // namespace

TEST_F(RacingGame, StarsFromTheMapQualifyThePlayerWhoIsNamedOnceAndRankedWithTheBots) {
    ShowMap();
    game.WaitFor("IconStarEvent_2.0/Button");
    EXPECT_EQ(IconTitle(), "0/10");
    IStarRace& race = game.Services().LiveOps().StarRace();

    // Earlier wins: the intro counts their stars, and closing it starts no level.
    race.GainStars(7);
    race.ResetGainedStars();
    game.Tap("IconStarEvent_2.0/Button");
    game.WaitFor("StarRaceIntroPopup/Close");
    EXPECT_EQ(game.Text("StarRaceIntroPopup/Stars/Count"), "7/10");
    game.Tap("StarRaceIntroPopup/Close");
    game.WaitUntilGone("StarRaceIntroPopup");
    game.Run(0.5F);
    EXPECT_FALSE(game.IsShown("PreLevelPopup"));

    race.GainStars(2);
    race.ResetGainedStars();
    Win();  // its stars fly to the icon and reach the target
    TakeQualificationPrize();
    game.WaitFor("TimedEventSetNamePopup/InputField");
    const StarRaceProgress& progress = game.State().starRaceProgress;
    EXPECT_EQ(progress.state, TimedContestState::Qualified);
    EXPECT_EQ(IconTitle(), std::to_string(progress.score) + "/10");
    EXPECT_GE(progress.score, 10);

    // A long name full of markup: the field keeps twelve characters, and one tap confirms once.
    game.Run(0.6F);
    for (int i = 0; i < 12; ++i) game.Press(Key::Backspace);  // the proposed name
    game.Type("<color=#ff0000>" + std::string(85, 'z'));
    EXPECT_EQ(game.Text("TimedEventSetNamePopup/InputField/Text"), "<color=#ff00");
    game.Tap("TimedEventSetNamePopup/OkButton");
    EXPECT_FALSE(game.CanTap(game.At("TimedEventSetNamePopup/OkButton")));
    game.WaitFor("StarRaceRankingPopup/Close");
    EXPECT_EQ(progress.state, TimedContestState::Compete);
    const auto& requests = game.Platform().Http().Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const HttpRequest& request) { return Contains(request.url, "setScore"); }),
              1)
        << "one join";

    ASSERT_TRUE(progress.contestModels);
    const std::size_t players = progress.contestModels->size();
    EXPECT_GT(players, 1U) << "the bots";
    const Node list = game.At("StarRaceRankingPopup/RankingTab/List/Content");
    EXPECT_EQ(list.Children().size(), players);
    EXPECT_TRUE(list.Children().front().Name().starts_with("BGBoxWhiteSlot_Gold"));
    EXPECT_EQ(game.Text("StarRaceRankingPopup/PlayerContainer/Count"),
              std::to_string(progress.currentPlayerPosition) + ".");
    game.Tap("StarRaceRankingPopup/RewardsButton");
    EXPECT_EQ(game.At("StarRaceRankingPopup/RewardsTab/List/Content").Children().size(), 3U);
    game.Tap("StarRaceRankingPopup/RankingButton");
    game.Tap("StarRaceRankingPopup/Close");
    game.WaitUntilGone("StarRaceRankingPopup");
    EXPECT_EQ(IconTitle(), "#" + std::to_string(progress.currentPlayerPosition));

    // Competing, the icon opens the ranking; once the bucket is due again and the league does not answer, it says so.
    game.Tap("IconStarEvent_2.0/Button");
    game.WaitFor("StarRaceRankingPopup/Close");
    game.Tap("StarRaceRankingPopup/Close");
    game.WaitUntilGone("StarRaceRankingPopup");
    game.Run(31);
    game.Platform().Http().SetLatency(1e6);
    game.Tap("IconStarEvent_2.0/Button");
    game.WaitFor("ConnectScreen/OkButton", 60 * 200);
    game.Tap("ConnectScreen/OkButton");
    game.WaitUntilGone("ConnectScreen");
    EXPECT_TRUE(game.Services().InputService().IsActive());
}

TEST_F(RacingGame, ALeagueThatNeverAnswersLeavesTheMapUsable) {
    ShowMap();
    IStarRace& race = game.Services().LiveOps().StarRace();
    race.GainStars(12);
    race.ResetGainedStars();
    game.Platform().Http().SetLatency(1e6);
    game.Tap("IconStarEvent_2.0/Button");  // qualifies, and asks for a name
    game.Run(0.6F);
    game.Tap("TimedEventSetNamePopup/OkButton");
    game.WaitUntilGone("TimedEventSetNamePopup");
    EXPECT_TRUE(race.Qualifier().IsJoining());
    EXPECT_TRUE(game.Views().Elements().Throbber().IsActive());

    // The join gives up in time, and the map comes back; the next tap asks for the name again.
    game.WaitUntil([&] { return !race.Qualifier().IsJoining(); }, "the join to give up", 60 * 200);
    game.Run(1);
    EXPECT_TRUE(game.Services().InputService().IsActive());
    EXPECT_FALSE(game.Views().Elements().Throbber().IsActive());
    EXPECT_EQ(game.State().starRaceProgress.state, TimedContestState::Qualified);
    game.Tap("IconStarEvent_2.0/Button");
    game.Tap("TimedEventSetNamePopup/Close");  // closed without a name, it joins nothing
    game.WaitUntilGone("TimedEventSetNamePopup");
    game.Run(1);
    EXPECT_FALSE(race.Qualifier().IsJoining());
    EXPECT_TRUE(game.Services().InputService().IsActive());
}

TEST_F(RacingGame, ANameRefusedOnTheWayFromAWonLevelGivesTheMapBackAndTheIconAsksAgain) {
    ShowMap();
    IStarRace& race = game.Services().LiveOps().StarRace();
    race.GainStars(9);
    race.ResetGainedStars();
    Win();
    TakeQualificationPrize();
    game.WaitFor("TimedEventSetNamePopup/OkButton");
    game.Press(Key::Escape);
    game.WaitUntilGone("TimedEventSetNamePopup");
    game.WaitUntil([this] { return game.Services().InputService().IsActive(); }, "the map's input");
    EXPECT_FALSE(race.Qualifier().IsJoining());
    const StarRaceProgress& progress = game.State().starRaceProgress;
    EXPECT_EQ(progress.state, TimedContestState::Qualified);

    // A later visit, past the intro's interval: a qualified player is not sent to collect stars again. A level left
    // unplayed brings the player back to the map.
    game.ApplicationServices().PlayerPrefs().DeleteKey("starrace_intro_last_show");
    game.StartLevel(game.State().Level());
    game.Views().Screens().ShowMenu(SubScreenType::Map);
    // Whatever else the visit brings is answered, until the map takes taps again.
    PopupsManager& popups = game.Views().Popups().Manager();
    std::vector<std::string> shown;
    const auto answers = [this] {
        return game.IsShown("IconStarEvent_2.0/Button") && game.CanTap(game.At("IconStarEvent_2.0/Button"));
    };
    for (int tries = 0; tries < 30 && !answers(); ++tries) {
        if (const PopupPtr popup = popups.Active()) {
            shown.push_back(popup->Go().Name());
            popup->Close();
        }
        game.Run(1);
    }
    ASSERT_TRUE(answers());
    EXPECT_EQ(
        std::count_if(shown.begin(), shown.end(), [](const std::string& name) { return name.starts_with("StarRace"); }),
        0);
    EXPECT_EQ(IconTitle(), std::to_string(progress.score) + "/10");

    // The icon asks for the name, which joins the race.
    game.Tap("IconStarEvent_2.0/Button");
    game.WaitFor("TimedEventSetNamePopup/OkButton");
    game.Run(0.6F);
    game.Tap("TimedEventSetNamePopup/OkButton");
    game.WaitUntil([&] { return progress.state == TimedContestState::Compete; }, "the join");
    game.WaitUntil([this] { return game.Services().InputService().IsActive(); }, "the map's input");
    EXPECT_EQ(IconTitle(), "#" + std::to_string(progress.currentPlayerPosition));
}

namespace {

/// A row of a list that scrolls may lie outside the list's window, and then outside the screen.
bool IsScrolledAway(Node node) {
    const Rect place = node.WorldRect();
    for (Node above = node.Parent(); above; above = above.Parent()) {
        if (!above.Get<RectMask>()) continue;
        const Rect window = above.WorldRect();
        return place.max.y < window.min.y || place.min.y > window.max.y;
    }
    return false;
}

/// Leaves a picture of the popup on top, and holds that each of its texts is translated and on the screen.
void LookAtPopup(PlayingGame& game, std::string_view name) {
    game.Run(1.1F);
    const PopupPtr popup = game.Views().Popups().Manager().Active();
    ASSERT_NE(popup, nullptr) << name;
    const Rect screen = popup->Go().WorldRect();
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("leagues_{}.png", name));
    for (const Ref<Label>& label : popup->Go().GetAllInChildren<Label>()) {
        const Rect place = label->GetNode().WorldRect();
        if (IsScrolledAway(label->GetNode())) continue;
        EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max)) << name << ": " << label->Text();
        EXPECT_EQ(label->Text().find('_'), std::string::npos) << name << ": " << label->Text();
    }
}

void HidePopup(PlayingGame& game) {
    PopupsManager& popups = game.Views().Popups().Manager();
    popups.Hide(popups.Active().get());
    game.Step(2);
}

std::vector<ContestModel> Bucket() {
    const char* names[] = {
        "Maja", "<b>Tom</b>", "Olivia Longname-Smith", "Kenji", "Ann", "Rosa", "Piet", "Lena", "Omar", "Zoë",
        "Ivan", "Bea"};
    std::vector<ContestModel> bucket;
    bucket.reserve(std::size(names));
    for (int i = 0; i < 12; ++i)
        bucket.push_back({.playerId = fmt::format("p{}", i), .score = 120 - 9 * i, .name = names[i]});
    return bucket;
}

}  // namespace

TEST(LeaguesLook, EveryPopupIsTranslatedAndOnScreen) {
    for (const int height : {800, 1000}) {
        SCOPED_TRACE(height);
        ServerFolder folder;
        Server::HttpServer server{LeagueOptions(folder), {}};
        PlayingGame game(24, {}, {450, height}, {server.Address(), Online().serverSecret, ""});
        game.Views().Screens().ShowMenu(SubScreenType::Map);
        game.WaitFor("StarRaceIntroPopup/Close");
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntilGone("StarRaceIntroPopup");
        ILiveOpsPopups& popups = game.Views().Popups().LiveOps();
        game.State().starRaceProgress.score = 7;
        const auto look = [&](std::string_view name) { LookAtPopup(game, fmt::format("{}_{}", height, name)); };

        popups.ShowStarRaceIntro();
        look("intro");
        EXPECT_EQ(game.Text("StarRaceIntroPopup/Stars/Count"), "7/10");
        HidePopup(game);

        StarRaceProgress& progress = game.State().starRaceProgress;
        progress.contestModels = Bucket();
        progress.currentPlayerId = "p4";
        popups.ShowStarRaceRanking({});
        look("ranking");
        game.Tap("StarRaceRankingPopup/RewardsButton");
        look("ranking_rewards");
        EXPECT_EQ(game.At("StarRaceRankingPopup/RewardsTab/List/Content").Children().size(), 3U);
        HidePopup(game);

        LeaguePlayersList results;
        for (const ContestModel& player : Bucket())
            results.list.push_back({.playerId = player.playerId, .playerName = player.name, .score = player.score});
        results.currentUser = LeaguePlayerData{.playerId = "p6", .position = 7, .score = 66};
        popups.ShowStarRaceResults({}, {}, results);
        look("result");
        EXPECT_EQ(game.At("StarRaceResultPopup/List/Content").Children().size(), 3U);
        EXPECT_EQ(game.Text("StarRaceResultPopup/PlayerContainer/Count"), "7.");
        EXPECT_EQ(game.Text("StarRaceResultPopup/OkButton/Text"), "OK") << "a place without a prize collects nothing";
        HidePopup(game);

        popups.ShowSetName({}, {});
        look("set_name");
        HidePopup(game);

        popups.ShowStarRaceUnlockPopup({});
        look("unlock");
        HidePopup(game);

        popups.ShowMassCompensationPopup(
            {{"1", CompensationMessage{.infLives = 7200000, .boosterJoker = 5, .boosterPolice = 2, .coins = 300}}}, {});
        look("compensation");
        EXPECT_EQ(game.Text("MassCompensationPopup/Item1/Count"), "2h");
        EXPECT_EQ(game.Text("MassCompensationPopup/Item2/Count"), "×5");
        HidePopup(game);

        popups.ShowChurnReturn(MakeRewards({"COIN", "REWIND", "LIVES_NOLIMIT", "FUEL"}, {500, 2, 3600000, 3}));
        look("churn");
        EXPECT_TRUE(game.IsShown("ChurnReturnPopup/Row2/Slot1"));
        EXPECT_FALSE(game.IsShown("ChurnReturnPopup/Row2/Slot2"));
        game.Tap("ChurnReturnPopup/BuyButton");
        game.WaitUntilGone("ChurnReturnPopup");
    }
}

/// The race's prizes stand on tiles, a picture and its count each: the rewards page of its ranking, where the first
/// places win up to four, and the popup that pays them, in every language and at a phone's and a tall phone's height.
/// The ranking's time left and description stand whole above either of its pages.
class PrizesLook : public testing::TestWithParam<const char*> {};

TEST_P(PrizesLook, EachPrizesWordsStandOnItsTile) {
    const char* const language = GetParam();
    for (const int height : {800, 1000}) {
        SCOPED_TRACE(height);
        ServerFolder folder;
        Server::HttpServer server{LeagueOptions(folder), {}};
        PlayingGame game(SavedPlayer(24, {}), Speaking(language), {450, height},
                         {server.Address(), Online().serverSecret, ""});
        game.WaitFor("StarRaceIntroPopup/Close");
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntilGone("StarRaceIntroPopup");
        StarRaceProgress& progress = game.State().starRaceProgress;
        progress.contestModels = Bucket();
        progress.currentPlayerId = "p4";
        game.Views().Popups().LiveOps().ShowStarRaceRanking({});
        game.Run(1.1F);
        // The popup whole, its time left and description above either page.
        ExpectFinished(game, game.At("StarRaceRankingPopup"), fmt::format("ranking_{}_{}", language, height));
        game.Tap("StarRaceRankingPopup/RewardsButton");
        game.Run(0.5F);
        const std::string name = fmt::format("ranking_rewards_{}_{}", language, height);
        Jastrel::Shared::WriteFile(Testing::BuildFolder() / "screenshots" / fmt::format("leagues_{}.png", name),
                                   game.Platform().Images().EncodePng(game.GetRuntime().Screenshot()));
        ExpectFinished(game, game.At("StarRaceRankingPopup"), name);
        int prizes = 0;
        for (const Node row : game.At("StarRaceRankingPopup/RewardsTab/List/Content").Children()) {
            for (const Node prize : row.At("Container").Children()) {
                const Ref<Label> count = prize.At("Count").Get<Label>();
                ExpectOnItsTile(game, *count, fmt::format("{}: {} \"{}\"", name, prize.Path(), count->Text()));
                ++prizes;
            }
        }
        EXPECT_EQ(prizes, 9) << name;
        HidePopup(game);

        // The second place's prizes as they are paid, the shortest unlimited lives among them.
        const PopupPtr paid = game.Views().Popups().Shop().ShowReward(
            MakeRewards({"COIN", "REWIND", "LIVES_NOLIMIT"}, {300, 1, 1800000}), {}, "StarRaceFinalRewards");
        ASSERT_NE(paid, nullptr);
        game.Run(1.1F);
        Jastrel::Shared::WriteFile(Testing::BuildFolder() / "screenshots" / fmt::format("leagues_{}_paid.png", name),
                                   game.Platform().Images().EncodePng(game.GetRuntime().Screenshot()));
        ExpectFinished(game, paid->Go(), name + "_paid");
        for (const Ref<Label>& count : paid->Go().GetAllInChildren<Label>()) {
            const Node node = count->GetNode();
            if (node.Name() != "Count" || !node.Parent().Name().starts_with("Slot") || !node.ActiveInHierarchy())
                continue;
            ExpectOnItsTile(game, *count, fmt::format("{}_paid: {} \"{}\"", name, node.Path(), count->Text()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, PrizesLook, testing::ValuesIn(kEveryLanguage),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace Vantor
