/*
 * Follows live-op events from the call that causes them to the text that reaches the analytics
 * sink. Each test starts the live ops with analytics through the fixture, discards what start-up
 * sent, triggers an action and reads events back. `Take` and `TakeAll` share one count of events
 * already read, so a read through either moves the point from which the next `Take` begins.
 */
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/framework/z_analytics.h"
#include "app/liveops/contracts/i_star_race.h"
#include "tests/app/liveops/live_ops_fixture.h"
#include "tests/app/support/analytics_services.h"

namespace Vantor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class LiveOpsAnalytics : public LiveOpsFixture {
protected:
    // Steps the driver before the read so that start-up events can reach the sink, then drops
    // them; a test's first `Take` begins after them.
    void StartWithAnalytics(const EditSettings& edit = {}) {
        Start(edit, {.analytics = true});
        Driver().Step(2);
        Take();
    }

    /// The own parts of the events sent since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> events = SinkEvents(Services().Framework(), kVdaSink);
        // The sink's list still holds the events read earlier, so they are cut from its front.
        // With 5 read before and 8 now, `exchange` stores 8 and yields 5, leaving the last 3. The
        // size is taken before the erase shortens the vector, and the sink's list must not shrink
        // between calls.
        events.erase(events.begin(), events.begin() + std::exchange(taken_, std::ssize(events)));
        for (std::string& event : events) event = OwnPart(event);
        return events;
    }

    // Unlike `Take`, returns the whole list with full texts, for checks on more than an event's
    // own part.
    std::vector<std::string> TakeAll() {
        std::vector<std::string> events = SinkEvents(Services().Framework(), kVdaSink);
        taken_ = std::ssize(events);
        return events;
    }

private:
    std::ptrdiff_t taken_ = 0;
};

TEST_F(LiveOpsAnalytics, EveryEventCarriesTheRunningBoardEventsAndEachPrizeItsLevel) {
    StartWithAnalytics();
    LiveOps().RewardRushExtended().Win();
    LiveOps().RewardRushExtended().Shown();
    TakeAll();
    Services().AnalyticsService().Helper().TempEvents().Event(LiveOpsEvent::open, LiveOpsName::reward_rush);
    const std::vector<std::string> events = TakeAll();
    const auto open = std::find_if(events.begin(), events.end(),
                                   [](const std::string& event) { return event.starts_with(R"({"name":"open")"); });
    ASSERT_NE(open, events.end());
    const std::string& event = *open;
    // An absent key gives `npos`, the largest position, so the `EXPECT_LT` lines fail when their
    // first key is absent. They also fix the order of the board events: `err`, `rr`, `ta`.
    const auto at = [&](std::string_view key) { return event.find(key); };
    EXPECT_LT(at("\"err_event_board\":2"), at("\"rr_event_id\""));
    EXPECT_LT(at("\"rr_event_board\":1"), at("\"ta_event_id\""));
    EXPECT_NE(at("\"ta_event_board\":1"), std::string::npos);

    for (int i = 0; i < 7; ++i) {
        LiveOps().RewardRushExtended().Win();
        LiveOps().RewardRushExtended().Shown();
        LiveOps().TropicalAdventure().Win();
        LiveOps().TropicalAdventure().Shown();
    }
    // The prize's own level replaces the running event's, in the place of the default parameters.
    const auto prizes = TakeAll();
    EXPECT_THAT(prizes, Contains(AllOf(HasSubstr(R"("name":"prize_granted")"), HasSubstr(R"("err_event_board":8)"),
                                       HasSubstr(R"("st3":"extended_reward_rush")"))));
    EXPECT_THAT(prizes, Contains(AllOf(HasSubstr(R"("name":"prize_granted")"), HasSubstr(R"("ta_event_board":6)"),
                                       HasSubstr(R"("st3":"tropical_adventure")"))));
}

TEST_F(LiveOpsAnalytics, RemoteFeaturesAreReportedPerSegmentAndALiveOneOnlyWhenItRuns) {
    StartWithAnalytics([](Settings& settings) {
        auto remote = [](std::int64_t identifier, std::optional<std::vector<std::int64_t>> segments) {
            auto config = std::make_shared<KestrelBaseConfig>();
            config->identifier = identifier;
            config->segmentIds = std::move(segments);
            return config;
        };
        // Two segments must give two events, and a missing segment list one event with segment 0.
        // The reward rush configuration goes on every occurrence in the settings, yet one event is
        // expected, so reporting has to follow the running one.
        settings.gatekeeper->front()->kestrelBaseConfig = remote(71, std::vector<std::int64_t>{5, 9});
        settings.parameters->front()->kestrelBaseConfig = remote(72, std::nullopt);
        for (auto& model : *settings.rewardRush) model->kestrelBaseConfig = remote(73, std::vector<std::int64_t>{3});
    });
    // Set before the synchronisation, whose events carry this reason as `st2`.
    Services().AnalyticsService().Helper().KestrelRage().SetConfigChangeReason(ConfigChangeReason::FbConnect);
    Synchronise();
    const auto events = Take();
    const auto updated = [](const char* feature, int segment) {
        return AllOf(HasSubstr("updated"), HasSubstr("st2=\"FbConnect\""),
                     HasSubstr(std::string("st3=\"") + feature + "\""),
                     HasSubstr("segment=" + std::to_string(segment)));
    };
    EXPECT_THAT(events, Contains(updated("Gatekeeper", 5)));
    EXPECT_THAT(events, Contains(updated("Gatekeeper", 9)));
    EXPECT_THAT(events, Contains(updated("Parameters", 0)));
    EXPECT_THAT(events, Contains(updated("RewardRush", 3)).Times(1)) << "once, by its running occurrence";
}

TEST_F(LiveOpsAnalytics, AFeatureThatCouldNotBeReadIsReportedOnceAtTheNextState) {
    StartWithAnalytics();
    Services().AnalyticsService().Helper().KestrelRage().SendEventOnGameStateSet("WinStreakEvent");
    // Three loads follow one notice: once sent it must be forgotten, or it would be reported again
    // by the later loads.
    for (int i = 0; i < 3; ++i) Services().GameStateService().Load();
    Driver().Step(2);
    EXPECT_THAT(Take(), Contains(HasSubstr("st2=\"WinStreakEvent\"")).Times(1));
}

TEST_F(LiveOpsAnalytics, APopupsEventsShareOneFunnelIdAndTheNextPopupHasANewOne) {
    StartWithAnalytics();
    const auto funnelOf = [](const std::string& event) {
        // The key with its `=` is 19 characters and a quote follows, so the id starts at offset
        // 20. Its 36 characters are 32 hex digits and 4 hyphens.
        const std::size_t at = event.find("funnel_instance_id=");
        return at == std::string::npos ? std::string() : event.substr(at + 20, 36);
    };
    IWinStreakAnalytics& streak = Services().AnalyticsService().Helper().WinStreak();
    IMassCompensationAnalytics& compensation = Services().Get<IMassCompensationAnalytics>();
    streak.StreakStarted();
    compensation.SendCloseEvent();
    for (const std::string& event : Take()) EXPECT_EQ(funnelOf(event), "") << event;

    // The same object twice, one pass per popup. A pass sends four events, two from each source,
    // so 0 to 3 belong to the first popups and 4 to 7 to the second.
    for (auto* opened : {&streak, &streak}) {
        opened->PopupOpened("how_to_play");
        opened->PopupClicks("how_to_play", "go");
        compensation.SendOnShowDisplayEvent(false);
        compensation.SendCtaPerformedEvent();
    }
    const auto events = Take();
    ASSERT_EQ(events.size(), 8U);
    EXPECT_EQ(funnelOf(events[0]), funnelOf(events[1]));
    EXPECT_EQ(funnelOf(events[2]), funnelOf(events[3]));
    EXPECT_NE(funnelOf(events[0]), funnelOf(events[4]));
    EXPECT_NE(funnelOf(events[2]), funnelOf(events[6]));
    EXPECT_THAT(funnelOf(events[0]),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_THAT(events[2], testing::Not(HasSubstr("st3=")));
}

TEST_F(LiveOpsAnalytics, StarRaceEventsNameTheLeagueAndTheRankOnceItIsKnown) {
    StartWithAnalytics();
    IStarRaceAnalytics& race = Services().AnalyticsService().Helper().TempEvents().StarRace();
    State().starRaceLeagueData.leagueId = "StarRace";
    // -1 means that the rank is not known yet, and it is left out of the event; 0 is a rank and is
    // sent, so a check for non-zero would wrongly drop it.
    State().starRaceProgress.currentPlayerPosition = -1;
    race.PopupOpened("qualification_popup");
    State().starRaceProgress.currentPlayerPosition = 0;
    race.NameSelected();
    const auto events = Take();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_THAT(events[0], AllOf(HasSubstr(R"(sr_league="StarRace")"), testing::Not(HasSubstr("sr_rank")),
                                 HasSubstr(R"(popup_name="qualification_popup")")));
    EXPECT_THAT(events[1], HasSubstr(R"(sr_rank="0")"));
}

TEST_F(LiveOpsAnalytics, QualifyingForTheStarRaceIsReportedOnce) {
    StartWithAnalytics();
    IStarRace& race = LiveOps().StarRace();
    ASSERT_TRUE(race.IsActive());
    // Reaching the threshold exactly is enough to make qualification possible; `Qualify` then
    // moves the state on and sends the one event.
    State().starRaceProgress.score = race.Entity().Model().starsToQualify;
    ASSERT_TRUE(race.Qualifier().IsQualificationPossible());
    race.Qualifier().Qualify();
    const auto events = Take();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_THAT(events[0], HasSubstr("qualified"));
    EXPECT_EQ(State().starRaceProgress.state, TimedContestState::Qualified);
}

}  // namespace
}  // namespace Vantor
