/*
 * Follows the tutorial rush from the block it puts on the other events, through its own five
 * levels or the end of its time, to the return of the weekly events. The tests add a tutorial to
 * the settings, relaunch as a player of a given level and then activate it by hand. Whether it is
 * over is read from the player preferences, apart from the saved game state. The weekly rush and
 * the tutorial share one progress record, which is why several tests compare ids.
 */
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "tests/app/liveops/live_ops_fixture.h"

namespace Vantor {
namespace {

constexpr int kTutorialId = 2300;
constexpr int kTutorialLevel = 23;

/// As the remote configuration brings it.
void AddTutorial(Settings& settings) {
    // A reference to the settings' own pointer, so the assignment puts the new configuration in
    // place.
    auto& config = settings.rewardRushTutorial = std::make_shared<RewardRushTutorialConfig>();
    config->id = kTutorialId;
    config->isActive = true;
    config->minimumLevel = kTutorialLevel;
    // In hours: a test below sets 0.001, which makes 3.6 seconds.
    config->duration = 24;
    config->boards = {2301, 2302, 2303, 2304, 2305};
    config->rewardTypes = {"COIN"};
    config->rewardQuantities = {200};
}

class RewardRushTutorial : public LiveOpsFixture {
protected:
    /// A player of `level`, who has been at it since before this run.
    void StartAt(int level, const EditSettings& edit = {}) {
        Start(
            [edit](Settings& settings) {
                // The tutorial goes in first, so that the edit can change it or take it out again.
                AddTutorial(settings);
                if (edit) edit(settings);
            },
            {.tutorial = true});
        SetLevel(level);
        // The first start may already have taken up a rush. Its progress is cleared and saved
        // before the relaunch, so that the run under test begins with the wanted level and no
        // event under way.
        State().happeningProgress = {};
        Services().GameStateService().Save();
        Relaunch();
    }

    IRewardRushTutorialService& Tutorial() { return Services().RewardRushTutorial(); }
    bool Ended() { return Services().PlayerPrefs().GetInt(RewardRushTutorialService::kEventEnded) != 0; }
    bool Offered(auto& event) { return !event.Entity().IsEmpty(); }

    void StartTutorialEvent() {
        Tutorial().ActivateTutorialEvent();
        // Makes the rush look for its model again at once, without waiting for a synchronisation.
        LiveOps().RewardRush().Activator().TryUpdateLiveOp();
    }

    void WinAllFive() {
        for (int i = 0; i < 5; ++i) {
            LiveOps().RewardRush().Win();
            LiveOps().RewardRush().Shown();
        }
    }
};

TEST_F(RewardRushTutorial, ANewPlayerMeetsOnlyTheTutorialsRushUntilItsFiveLevelsAreWon) {
    StartAt(kTutorialLevel);
    EXPECT_TRUE(Tutorial().ShouldBlockRewardRushes());
    EXPECT_FALSE(Offered(LiveOps().RewardRush()));
    EXPECT_FALSE(Offered(LiveOps().RewardRushExtended()));
    EXPECT_FALSE(Offered(LiveOps().TropicalAdventure()));

    StartTutorialEvent();
    ASSERT_TRUE(Offered(LiveOps().RewardRush()));
    EXPECT_EQ(LiveOps().RewardRush().Entity().Model().id, kTutorialId);
    // Activating the tutorial lifts the block for its own rush and leaves the extended one closed.
    EXPECT_FALSE(Offered(LiveOps().RewardRushExtended()));

    // A sign-in replaces the state meanwhile; the end is still seen in the new one.
    Services().GameStateService().SaveAndSync();
    Driver().Step(2);
    Services().GameStateService().Load();
    WinAllFive();
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(Tutorial().ShouldBlockRewardRushes());
    EXPECT_TRUE(Offered(LiveOps().RewardRushExtended())) << "at once, without another launch";
    EXPECT_TRUE(Offered(LiveOps().TropicalAdventure()));
    Synchronise();
    EXPECT_TRUE(Offered(LiveOps().RewardRush()));
    // The rush is offered again, but now with the week's model in place of the tutorial's.
    EXPECT_NE(LiveOps().RewardRush().Entity().Model().id, kTutorialId);
}

// The tutorial's model stays among the settings' rushes while its window lasts; once played it must not come back, nor,
// by taking the stored progress over, make the week's completed rush playable (and payable) again.
TEST_F(RewardRushTutorial, OncePlayedItComesBackNeitherItselfNorByWayOfTheWeeksRush) {
    StartAt(kTutorialLevel);
    StartTutorialEvent();
    WinAllFive();
    Synchronise();
    // A copy, because winning the week's rush below leaves the event's own entity empty while the
    // id is still needed.
    const LiveOpEntity<RewardRushModel> week = LiveOps().RewardRush().Entity();
    ASSERT_FALSE(week.IsEmpty());
    ASSERT_NE(week.Model().id, kTutorialId);

    WinAllFive();
    EXPECT_EQ(State().happeningProgress.state, RewardRushState::Completed);
    // Two rounds, as the first synchronisation could change the stored progress in a way that
    // shows only in the second.
    for (int visit = 0; visit < 2; ++visit) {
        Synchronise();
        const LiveOpEntity<RewardRushModel> offered = LiveOps().RewardRush().Entity();
        EXPECT_TRUE(offered.IsEmpty() || offered.Model().id != kTutorialId) << visit;
        // The record must stay with the week's rush. If the tutorial's id replaced it, nothing
        // would tell that the week had been completed and paid.
        EXPECT_EQ(State().happeningProgress.id, week.Model().id) << visit;
        EXPECT_EQ(State().happeningProgress.state, RewardRushState::Completed) << visit;
    }
}

TEST_F(RewardRushTutorial, ATutorialThatRunsOutFreesTheEventsAtOnce) {
    StartAt(kTutorialLevel, [](Settings& settings) { settings.rewardRushTutorial->duration = 0.001F; });  // 3.6 s
    StartTutorialEvent();
    ASSERT_EQ(LiveOps().RewardRush().Entity().Model().id, kTutorialId);
    // Runs past the 3.6 seconds with no level won, so time alone has to end the tutorial.
    Driver().Run(4.5F);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(Offered(LiveOps().RewardRushExtended()));
    EXPECT_TRUE(Offered(LiveOps().TropicalAdventure()));
    EXPECT_TRUE(Offered(LiveOps().RewardRush()));
    EXPECT_NE(LiveOps().RewardRush().Entity().Model().id, kTutorialId);
}

TEST_F(RewardRushTutorial, ARelaunchKeepsTheStartedWindowAndTheTutorialsModelOnce) {
    StartAt(kTutorialLevel);
    StartTutorialEvent();
    const std::int64_t end = LiveOps().RewardRush().Entity().duration.FinishTime();
    // Ten seconds go by so that a window begun anew at the relaunch would end later than the
    // first.
    Driver().Run(10);
    Relaunch();
    ASSERT_TRUE(Offered(LiveOps().RewardRush()));
    EXPECT_EQ(LiveOps().RewardRush().Entity().duration.FinishTime(), end);

    // Preparing again on top of the relaunch must not add a second model or a second calendar row
    // for the tutorial.
    Tutorial().PrepareTutorial();
    Synchronise();
    const Settings& content = Services().SettingsService().Content();
    EXPECT_EQ(std::count_if(content.rewardRush->begin(), content.rewardRush->end(),
                            [](const auto& model) { return model->id == kTutorialId; }),
              1);
    EXPECT_EQ(std::count_if(content.eventCalendar->begin(), content.eventCalendar->end(),
                            [](const auto& row) { return row->rewardRushId == kTutorialId; }),
              1);
}

TEST_F(RewardRushTutorial, APlayerPastItsLevelOrWithoutATutorialHasTheEventsAndIsNotEndedByThem) {
    const struct {
        const char* who;
        EditSettings edit;
    } cases[] = {
        {"past the level", {}},
        {"no configuration", [](Settings& settings) { settings.rewardRushTutorial = nullptr; }},
    };
    for (const auto& c : cases) {
        // Both players are at level 28, so the cases differ in whether a tutorial is configured at
        // all.
        StartAt(kTutorialLevel + 5, c.edit);
        EXPECT_FALSE(Tutorial().ShouldBlockRewardRushes()) << c.who;
        ASSERT_TRUE(Offered(LiveOps().RewardRush())) << c.who;
        EXPECT_TRUE(Offered(LiveOps().TropicalAdventure())) << c.who;
        WinAllFive();
        // Five wins complete the week's rush here, and the mark for the tutorial's end must not be
        // set by them.
        EXPECT_FALSE(Ended()) << c.who << ": an ordinary rush is not the tutorial's";
    }
}

}  // namespace
}  // namespace Vantor
