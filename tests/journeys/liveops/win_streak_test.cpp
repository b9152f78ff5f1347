/*
 * Plays levels in the running game and checks how wins, replays, losses, relaunches and changes of
 * event move the saved win streak. The fixture starts an event of three tiers before each test,
 * and Begin puts another in its place. Outcomes are read from Progress() and Streak(), which both
 * go through the same event object, so they show one shared state.
 */
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/progress/kestrel_live_op_activator.h"
#include "app/liveops/progress/win_streak_event.h"
#include "tests/journeys/liveops/remote_events.h"

namespace Vantor {
namespace {

constexpr int kLevel = 10;

// Each tier gives as many moves as its number, so a reward's quantity names its tier: 3 can come
// from the third alone.
std::shared_ptr<WinStreakEventConfig> Tiers(int id, int count) {
    auto config = std::make_shared<WinStreakEventConfig>();
    config->featureInstanceId = id;
    config->minimumLevel = 1;
    for (int tier = 1; tier <= count; ++tier) {
        config->tiers.push_back({.rewards = {Reward::Of(RewardType::WS_MOVES, tier)}, .tierNumber = tier});
    }
    return config;
}

/// The game's own win streak, for a player who has seen how it is played.
class WinStreakJourney : public testing::Test, public PlayingGame {
protected:
    WinStreakJourney()
        : PlayingGame(kLevel, [](GameState& state) { state.winStreakEventProgress.hasSeenHowToPlayPopup = true; }) {
        Begin(Tiers(21, 3), 1000);
    }

    // The cast to a reference throws std::bad_cast if the service holds another implementation, so
    // a wrong setup fails at once.
    WinStreakEvent& Event() { return dynamic_cast<WinStreakEvent&>(Services().LiveOps().WinStreakEvent()); }
    WinStreakEventProgress& Progress() { return Event().ProgressManager().Progress(); }
    WinStreakEventService& Streak() { return Event().Service(); }
    void Begin(std::shared_ptr<WinStreakEventConfig> config, std::int64_t startsAgo) {
        // The schedule has to be in place first, because the activator then chooses from it.
        Schedule(Services(), &Settings::winStreakEvent, {RunningFor(Services(), config, startsAgo)});
        ChooseAgain<IWinStreakEvent, WinStreakEventKestrelActivator>(Event());
    }
};

TEST_F(WinStreakJourney, WinsRaiseTheTierToTheTopAndALossEndsTheStreak) {
    std::vector<int> tiers;
    std::vector<bool> raised;
    for (int win = 0; win < 4; ++win) {
        // Cleared before each win, so a true value read afterwards was set by that win.
        Streak().SetAutoOpenOnTierIncrease(false);
        StartLevel(TextLevel(kOneRedMatch, kLevel + win));
        Move({0, 0});
        ASSERT_EQ(WaitForResult(), GameResult::Won);
        // Read before the map, whose entrance uses the flag up.
        raised.push_back(Streak().AutoOpenOnTierIncrease());
        ClosePopups(*this);
        tiers.push_back(Progress().currentTier);
    }
    // The fourth win lifts the streak to 4, but there are three tiers: the tier stays at 3 and the
    // flag stays down.
    EXPECT_EQ(tiers, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(raised, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(Streak().GetCurrentTierRewards().at(0).quantity, 3);

    WinAt(*this, kLevel);  // a replay
    EXPECT_EQ(Progress().currentStreak, 4);

    // Level 14 is the first one not yet won. Its loss clears streak and tier but keeps the best
    // streak of 4.
    LoseAt(*this, kLevel + 4);
    EXPECT_EQ(Progress().currentStreak, 0);
    EXPECT_EQ(Progress().currentTier, 0);
    EXPECT_EQ(Progress().maxStreak, 4);
    EXPECT_TRUE(Streak().GetCurrentTierRewards().empty());
}

TEST_F(WinStreakJourney, AKillDuringACountedLevelEndsTheStreakAtTheNextLaunch) {
    WinAt(*this, kLevel);
    WinAt(*this, kLevel + 1);
    StartLevel(TextLevel(kOneRedMatch, kLevel + 2));
    // Guards the setup: the relaunch can end the streak of 2 only if this level counted as begun.
    ASSERT_TRUE(Streak().IsOnWinStreakLevel());

    Relaunch<IWinStreakEvent, WinStreakEventKestrelActivator>(*this, Event());
    EXPECT_EQ(Progress().currentStreak, 0);
    EXPECT_EQ(Progress().maxStreak, 2);
    EXPECT_FALSE(Progress().hasStartedTheGame);
}

TEST_F(WinStreakJourney, ANewEventStartsFromNothingAndTheSameOneGoesOnAcrossALaunch) {
    StartLevel(TextLevel(kOneRedMatch, kLevel));
    Move({0, 0});
    ASSERT_EQ(WaitForResult(), GameResult::Won);  // and no level follows before the app is closed
    Relaunch<IWinStreakEvent, WinStreakEventKestrelActivator>(*this, Event());
    EXPECT_EQ(Progress().currentStreak, 1);

    // Another window of the same instance is the same event: it goes on with the streak and keeps its first start.
    const std::int64_t start = Progress().startTime;
    Begin(Tiers(21, 3), 300);
    // Without a window that really moved, the kept start below would prove nothing.
    ASSERT_NE(Event().Entity().duration.startTime, start);
    EXPECT_EQ(Progress().currentStreak, 1);
    EXPECT_EQ(Progress().startTime, start);

    // A new id, unlike a new window, resets the streak; the flag for the explanation outlives it.
    Begin(Tiers(22, 5), 500);
    EXPECT_EQ(Progress().id, 22);
    EXPECT_EQ(Progress().currentStreak, 0);
    EXPECT_EQ(Progress().state, WinStreakEventState::Started);
    EXPECT_TRUE(Progress().hasSeenHowToPlayPopup);

    Schedule(Services(), &Settings::winStreakEvent, {});
    ChooseAgain<IWinStreakEvent, WinStreakEventKestrelActivator>(Event());
    EXPECT_TRUE(Event().Entity().IsEmpty());
    EXPECT_EQ(Progress().state, WinStreakEventState::NotStarted);
    EXPECT_FALSE(Streak().IsOnWinStreakLevel());
}

}  // namespace
}  // namespace Vantor
