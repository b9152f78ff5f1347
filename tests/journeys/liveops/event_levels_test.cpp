#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

/// A player at the end of the map, past the level at which the board events open, with the garage that the stored
/// solutions count on. The event's intro, which greets the player on the map, leads to its screen; each test ends at
/// the won popup.
class EventLevels : public testing::Test, public PlayingGame {
protected:
    EventLevels() : PlayingGame(120) {}

    IRewardRush& Rush() { return Services().LiveOps().RewardRush(); }

    /// Starts the rush's next level with a known way to win it, up to the end of its intro.
    StoredSolution StartNext() {
        Step(10);  // the entrance's popups come a few frames after the map
        if (IsShown("RewardRushIntroPopup")) {
            Tap("RewardRushIntroPopup/OkButton");
            WaitFor("EventWindow2");
        }
        const LiveOpEntity<RewardRushModel> entity = Rush().Entity();
        const StoredSolution solution = StoredSolution::Of(entity.Model().boards.at(State().happeningProgress.current));
        Play().UseSeedsForNextGame(solution.seeds);
        bool failed = false;
        Rush().Play(listening_, [&failed] { failed = true; });
        EXPECT_FALSE(failed);
        WaitForIntro();
        return solution;
    }

    void Win(const StoredSolution& solution) {
        for (const Point arrow : solution.taps) Move(arrow);
        EXPECT_EQ(WaitForResult(), GameResult::Won);
    }

private:
    Lifetime listening_;
};

TEST_F(EventLevels, AWonLevelIsMarkedForTheEventScreenToSettle) {
    ASSERT_FALSE(Rush().Entity().IsEmpty());
    Win(StartNext());
    EXPECT_EQ(State().happeningProgress.current, 1);
    EXPECT_EQ(State().happeningProgress.state, RewardRushState::Won);
    Rush().Shown();  // as the event screen does
    EXPECT_EQ(State().happeningProgress.state, RewardRushState::Default);
    EXPECT_EQ(Rush().Level(), 2);
}

TEST_F(EventLevels, ALevelWonAfterTheWeekTurnedIsNotBookedOnTheNextWeek) {
    const LiveOpEntity<RewardRushModel> week = Rush().Entity();
    ASSERT_FALSE(week.IsEmpty());
    // Half a minute before the week's end, and a synchronisation, which sets the occurrence and its timer again.
    Platform().Clock().SetUtcMilliseconds(week.duration.FinishTime() - 30'000);
    Reload(*this);
    ASSERT_EQ(Rush().Entity(), week);

    const StoredSolution solution = StartNext();
    WaitUntil([&] { return !(Rush().Entity() == week); }, "the next week", 4000);
    ASSERT_FALSE(Rush().Entity().IsEmpty());
    EXPECT_EQ(State().happeningProgress.current, 0);

    Win(solution);
    EXPECT_EQ(State().happeningProgress.id, Rush().Entity().Model().id);
    EXPECT_EQ(State().happeningProgress.current, 0) << "the new week's first level is still to be played";
    EXPECT_EQ(State().happeningProgress.state, RewardRushState::Default);
}

// Winning moves the event on before the popup shows; the popup still names the board that was won.
TEST_F(EventLevels, TheGrandRushsWonPopupNamesTheBoardJustWon) {
    IRewardRushExtended& rush = Services().LiveOps().RewardRushExtended();
    const auto& models = ApplicationServices().SettingsService().Content().extendedRewardRush;
    const std::int64_t now = Platform().Clock().UtcMilliseconds();
    const LiveOpEntity<RewardRushExtendedModel> entity{models->at(0),
                                                       {.startTime = now - 3'600'000, .duration = 86'400'000}};
    rush.Manager().SetEntity(entity);
    RewardRushExtendedProgress& progress = State().rewardRushExtendedProgress;
    progress.Reset(entity.Model().Id(), entity.duration.startTime);
    progress.current = 1;

    const StoredSolution solution = StoredSolution::Of(entity.Model().boards.at(1));
    Play().UseSeedsForNextGame(solution.seeds);
    Lifetime listening;
    rush.Play(listening, {});
    WaitForIntro();
    Win(solution);
    EXPECT_EQ(progress.current, 2);
    WaitFor("LevelWonPopup/Title");
    EXPECT_EQ(Text("LevelWonPopup/Title"), "Event level 2");
}

}  // namespace
}  // namespace Vantor
