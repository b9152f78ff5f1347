/*
 * Plays the three weekly events through wins, losses, relaunches and clock changes, and checks
 * progress, coins and what is offered next. A win or loss is first recorded by Win or Lose, and
 * the later Shown settles it and pays any pack that is due, so the tests often look at the state
 * between the two calls. Relaunch puts the game at a chosen date around the edge between two
 * weeks. Coins are compared as differences from a reading taken earlier in the same test.
 */
#include "app/play/contracts/i_item_service.h"
#include "tests/app/liveops/live_ops_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

/// The coins of a model's pack, read from the settings as the event would grant them.
int PackCoins(const RewardPack& model, int stage) {
    // Rewards of other types are passed over, so the sum can be compared with the change in the
    // player's coins.
    int coins = 0;
    for (const Reward& reward : model.StageRewards(stage)) {
        if (reward.Type() == RewardType::COIN) coins += reward.quantity;
    }
    return coins;
}

class BoardEvents : public LiveOpsFixture {
protected:
    template <class T>
    std::vector<T>& Record(Event<T>& event) {
        // After the return the subscribed handler is the one owner of the vector, so the reference
        // is good for as long as the subscription lives.
        const auto values = std::make_shared<std::vector<T>>();
        event.Subscribe(Services().Life(), [values](T value) { values->push_back(value); });
        return *values;
    }

    /// Wins `count` levels, with the event screen shown after each, as the play flow and the screen do.
    template <class Event>
    void WinShown(Event& event, int count) {
        for (int i = 0; i < count; ++i) {
            event.Win();
            event.Shown();
        }
    }
};

TEST_F(BoardEvents, EachRunsTheCalendarsWeekAndTheNextBeginsHalfASecondAfterItsEnd) {
    // The head of the calendar, a week's middle, both sides of an edge, and its long tail.
    const std::int64_t dates[] = {86'400'000, kWeekEdge - kWeek / 2, kWeekEdge - 1, kWeekEdge, 5'000'000'000'000};
    Start();
    for (const std::int64_t date : dates) {
        Relaunch(date);
        for (const auto& [name, entity] : {std::pair{"reward rush", LiveOps().RewardRush().Entity().duration},
                                           {"extended", LiveOps().RewardRushExtended().Entity().duration},
                                           {"tropical", LiveOps().TropicalAdventure().Entity().duration}}) {
            // Both ends belong to the week: kWeekEdge - 1 has to fall in the old one and kWeekEdge
            // in the new one.
            EXPECT_LE(entity.startTime, date) << name << " at " << date;
            EXPECT_GE(entity.FinishTime(), date) << name << " at " << date;
        }
    }

    // One second before the edge, with one level won, so that the change of week has some progress
    // to clear.
    Relaunch(kWeekEdge - 1000);
    IRewardRush& rush = LiveOps().RewardRush();
    rush.Win();
    rush.Shown();
    const int before = rush.Entity().Model().id;
    EXPECT_EQ(rush.ProgressProvider().Current(), 1);
    Driver().Run(1.3F);  // to 300 ms past the edge: still the old week, both ends included
    EXPECT_EQ(rush.Entity().Model().id, before);
    // Now 600 ms past the edge, beyond the half second that the next week waits.
    Driver().Run(0.3F);
    EXPECT_NE(rush.Entity().Model().id, before);
    // The new week counts from the edge itself and not from the later moment at which it was taken
    // up.
    EXPECT_EQ(rush.Entity().duration.startTime, kWeekEdge);
    EXPECT_EQ(rush.ProgressProvider().Current(), 0);
    EXPECT_EQ(State().happeningProgress.id, rush.Entity().Model().id);
}

TEST_F(BoardEvents, ARewardRushGoesBackToTheFirstLevelOnALossAndPaysItsPackOnceAfterTheFifth) {
    Start();
    IRewardRush& rush = LiveOps().RewardRush();
    const auto& changes = Record(rush.ProgressProvider().OnProgressChanged());
    WinShown(rush, 2);
    // The loss stays recorded as Lost until the screen has shown it. Then the state is Default
    // again and the next level is the first.
    rush.Lose();  // level 3
    EXPECT_EQ(State().happeningProgress.state, RewardRushState::Lost);
    rush.Shown();
    EXPECT_THAT(changes, ElementsAre(1, 2, 0));
    EXPECT_EQ(State().happeningProgress.state, RewardRushState::Default);
    EXPECT_EQ(rush.Level(), 1);

    const int coins = Coins();
    const int pack = PackCoins(rush.Entity().Model(), 0);
    WinShown(rush, 4);
    rush.Win();
    EXPECT_EQ(rush.Level(), 5);
    EXPECT_EQ(Coins(), coins) << "nothing before the screen settles the fifth win";
    rush.Shown();
    // The second showing finds the rush completed and must not pay the pack again.
    rush.Shown();
    EXPECT_EQ(Coins(), coins + pack);
    EXPECT_EQ(State().happeningProgress.state, RewardRushState::Completed);
    EXPECT_EQ(State().happeningProgress.current, 0);
    EXPECT_TRUE(rush.Entity().IsEmpty()) << "not offered again this week";

    // The calendar still holds this week's row, so a new synchronisation must recognise the rush
    // as done.
    Synchronise();
    EXPECT_TRUE(rush.Entity().IsEmpty());
}

TEST_F(BoardEvents, AnExtendedRushPaysAfterEachStageAndALossGoesBackToTheStagesStart) {
    Start();
    IRewardRushExtended& rush = LiveOps().RewardRushExtended();
    const RewardRushExtendedModel& model = rush.Entity().Model();
    const int coins = Coins();
    // The stages have 3, 5 and 7 levels, so the packs fall due at 3, 8 and 15 wins.
    WinShown(rush, 3);
    EXPECT_EQ(Coins(), coins + PackCoins(model, 0));
    rush.Shown();
    EXPECT_EQ(Coins(), coins + PackCoins(model, 0)) << "a second showing pays nothing";

    WinShown(rush, 2);
    rush.Lose();  // level 6
    rush.Shown();
    // Five levels were won before the loss, and the second stage began after the third.
    EXPECT_EQ(rush.ProgressProvider().Current(), 3);

    // Five wins from 3 reach 8 and pay the second pack. Three more reach 11, and the loss at level
    // 12 returns to 8.
    WinShown(rush, 5);
    EXPECT_EQ(Coins(), coins + PackCoins(model, 0) + PackCoins(model, 1));
    WinShown(rush, 3);
    rush.Lose();  // level 12
    rush.Shown();
    EXPECT_EQ(rush.ProgressProvider().Current(), 8) << "never back to an earlier stage";

    WinShown(rush, 7);
    EXPECT_EQ(Coins(), coins + PackCoins(model, 0) + PackCoins(model, 1) + PackCoins(model, 2));
    EXPECT_EQ(State().rewardRushExtendedProgress.state, RewardRushExtendedState::Completed);
    // Unlike the plain rush, whose count returns to 0, the completed extended rush keeps its full
    // count.
    EXPECT_EQ(State().rewardRushExtendedProgress.current, 15);
    EXPECT_EQ(rush.Level(), 15);
    EXPECT_TRUE(rush.Entity().IsEmpty());
}

TEST_F(BoardEvents, TheExtendedStagesFollowTheLevelCount) {
    Start();
    ExtendedProgressProvider& provider = LiveOps().RewardRushExtended().ProgressProvider();
    const struct {
        // For example, 7 levels won lie in stage 1, which starts at 3, so 4 of them belong to the
        // stage.
        int current, stage, first, inStage;
    } cases[] = {{0, 0, 0, 0}, {2, 0, 0, 2}, {3, 1, 3, 0}, {7, 1, 3, 4}, {8, 2, 8, 0}, {14, 2, 8, 6}};
    for (const auto& c : cases) {
        State().rewardRushExtendedProgress.current = c.current;
        EXPECT_EQ(provider.Stage(), c.stage) << c.current;
        EXPECT_EQ(provider.FirstLevelOfStage(), c.first) << c.current;
        EXPECT_EQ(provider.CurrentInStage(), c.inStage) << c.current;
    }
    // With 15 won no level is left to place in a stage, so these two throw, while Stage still
    // answers with the last one.
    for (const int outside : {-1, 15}) {
        State().rewardRushExtendedProgress.current = outside;
        EXPECT_THROW(provider.FirstLevelOfStage(), std::out_of_range) << outside;
        EXPECT_THROW(provider.CurrentInStage(), std::out_of_range) << outside;
    }
    EXPECT_EQ(provider.Stage(), 2) << "15 and above";
}

TEST_F(BoardEvents, ATropicalAdventurePaysItsPacksInTheOrderOneTwoZeroAndOnlyAQuitStartsAgain) {
    Start();
    ITropicalAdventure& adventure = LiveOps().TropicalAdventure();
    const TropicalAdventureModel& model = adventure.Entity().Model();
    const int coins = Coins();
    // Packs fall due at every third win: pack 1 at 3, pack 2 at 6 and pack 0 at 9.
    WinShown(adventure, 3);
    EXPECT_EQ(Coins(), coins + PackCoins(model, 1));
    WinShown(adventure, 1);
    EXPECT_EQ(adventure.ProgressProvider().Current(), 4) << "a lost level changes nothing, so it is played again";

    adventure.Lose();  // the quit of the game screen
    EXPECT_EQ(adventure.ProgressProvider().Current(), 0);
    WinShown(adventure, 6);
    // The quit set the count to 0 but left the earlier payment alone, so the same first three
    // levels paid pack 1 a second time.
    EXPECT_EQ(Coins(), coins + 2 * PackCoins(model, 1) + PackCoins(model, 2));
    WinShown(adventure, 3);
    EXPECT_EQ(Coins(), coins + 2 * PackCoins(model, 1) + PackCoins(model, 2) + PackCoins(model, 0));
    EXPECT_EQ(State().miniEpisodeProgress.state, TropicalAdventureState::Completed);
    EXPECT_EQ(adventure.Level(), 1);
    EXPECT_TRUE(adventure.Entity().IsEmpty());
}

TEST_F(BoardEvents, AKilledGameNeverPaysALastPackTwice) {
    Start();
    const int rushId = LiveOps().RewardRush().Entity().Model().id;
    // Both events stand one win short of their end, at 4 of 5 and 8 of 9. The last wins are then
    // recorded without being shown, which is where the game is killed.
    WinShown(LiveOps().RewardRush(), 4);
    WinShown(LiveOps().TropicalAdventure(), 8);
    LiveOps().RewardRush().Win();
    LiveOps().TropicalAdventure().Win();
    Services().GameStateService().Save();  // as the play flow does after a win
    KillAndRelaunch();

    // Read after the relaunch, so the difference below is just what the late showing pays.
    const int coins = Coins();
    const int packs = PackCoins(LiveOps().RewardRush().Entity().Model(), 0) +
                      PackCoins(LiveOps().TropicalAdventure().Entity().Model(), 0);
    LiveOps().RewardRush().Shown();
    LiveOps().TropicalAdventure().Shown();
    EXPECT_EQ(Coins(), coins + packs);
    KillAndRelaunch();  // at once: what was paid was saved with the completion

    EXPECT_EQ(Coins(), coins + packs);
    // The finished rush keeps its id in the saved progress, and by it the relaunched game knows
    // not to offer this week again.
    EXPECT_EQ(State().happeningProgress.id, rushId);
    EXPECT_TRUE(LiveOps().RewardRush().Entity().IsEmpty());
    EXPECT_TRUE(LiveOps().TropicalAdventure().Entity().IsEmpty());
    LiveOps().RewardRush().Shown();
    LiveOps().TropicalAdventure().Shown();
    EXPECT_EQ(Coins(), coins + packs);
}

TEST_F(BoardEvents, ATropicalAdventureWonAfterItsOccurrenceWentIsClosedForThatId) {
    Start();
    ITropicalAdventure& adventure = LiveOps().TropicalAdventure();
    const int coins = Coins();
    // The pack has to be read now, as the entity that holds the model is emptied below.
    const int pack = PackCoins(adventure.Entity().Model(), 0);
    WinShown(adventure, 8);
    adventure.Win();
    adventure.Manager().SetEntity({});  // the occurrence went while the last level was played
    const int before = Coins();
    adventure.Shown();
    // The payment must not depend on the occurrence still being there, since the level was won
    // while it was.
    EXPECT_EQ(Coins(), before + pack);
    EXPECT_EQ(State().miniEpisodeProgress.state, TropicalAdventureState::Completed);
    EXPECT_EQ(State().miniEpisodeProgress.current, 0);
    Synchronise();
    EXPECT_TRUE(adventure.Entity().IsEmpty()) << "the week's row of the same id must not resume with no level left";
    EXPECT_GT(Coins(), coins);
}

TEST_F(BoardEvents, TheClockPutBackAcrossAnEdgeDoesNotOfferTheWeekBeforeAgain) {
    Relaunch(kWeekEdge - 60'000);
    const int coins = Coins();
    WinShown(LiveOps().RewardRush(), 5);
    const int paid = Coins() - coins;
    ASSERT_GT(paid, 0);

    Relaunch(kWeekEdge + 60'000);
    ASSERT_FALSE(LiveOps().RewardRush().Entity().IsEmpty());
    // One win makes the stored progress that of the new week, so the record of the completed week
    // is no longer the latest one when the clock goes back.
    WinShown(LiveOps().RewardRush(), 1);

    Relaunch(kWeekEdge - 30'000);  // back into the week that was won
    EXPECT_TRUE(LiveOps().RewardRush().Entity().IsEmpty());
    Relaunch(kWeekEdge + 120'000);
    // The visit to the old week must neither clear this win nor pay anything.
    EXPECT_EQ(LiveOps().RewardRush().ProgressProvider().Current(), 1) << "the new week kept its progress";
    EXPECT_EQ(Coins(), coins + paid);
}

}  // namespace
}  // namespace Vantor
