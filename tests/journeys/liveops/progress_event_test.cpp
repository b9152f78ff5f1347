/*
 * Plays whole levels against the game's real progress event and checks how its steps fill, pay,
 * survive a reload and end, which configuration is chosen, and when hats appear. A test describes
 * the steps it wants, `Begin` installs them as the remote settings and makes the activator choose,
 * and `WinAt` or `LoseAt` then plays a one-move level. Results are read from the event's live
 * progress record, which some tests also write to set up a stored state. The last test needs no
 * running event: it builds a hats provider directly and feeds it a configuration and a failed
 * download.
 */
#include "app/liveops/progress/progress_event.h"

#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/liveops/contracts/i_collectable_controller.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/creation.h"
#include "app/liveops/progress/kestrel_live_op_activator.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/game_session.h"
#include "tests/journeys/liveops/remote_events.h"

namespace Vantor {
namespace {

// The player's newest level at the start. Its first win counts towards a task, while `kLevel - 1`
// serves as an older level.
constexpr int kLevel = 10;
// Must stay above the coins that a won level pays by itself, or the test for a second payment
// could not tell the two apart.
constexpr int kCoinsPerStep = 50;

// Turns each pair of task type and requirement into one step, in order, paying `kCoinsPerStep`
// coins. Activation dates are left unset, so the result has to pass through `RunningFor` or be
// given dates before it is scheduled. An empty list gives a configuration without steps, which the
// activator treats as invalid.
std::shared_ptr<ProgressEventConfig> Steps(int id, const std::vector<std::pair<std::string, std::string>>& tasks) {
    auto config = std::make_shared<ProgressEventConfig>();
    config->featureInstanceId = id;
    config->minimumLevel = 1;
    for (const auto& [type, requirement] : tasks) {
        config->eventItems.push_back({.taskType = type,
                                      .taskRequirement = requirement,
                                      .rewardTypes = {"COIN"},
                                      .rewardQuantities = std::vector<int>{kCoinsPerStep}});
    }
    return config;
}

/// The game's own progress event, on configurations of the test's.
class ProgressEventJourney : public testing::Test, public PlayingGame {
protected:
    ProgressEventJourney() : PlayingGame(kLevel) {}

    // The concrete class is needed for its managers. The cast is to a reference, so another
    // implementation throws `std::bad_cast` instead of giving null.
    ProgressEvent& Event() { return dynamic_cast<ProgressEvent&>(Services().LiveOps().ProgressEvent()); }
    // A reference to the live record, so a test can assign to it as well as read it.
    ProgressEventProgress& Progress() { return Event().ProgressManager().Progress(); }
    int Coins() { return Services().Coins().Coins(); }
    // Only for a running event: `Task()` is null once the event has completed.
    EventTaskType RunningTask() { return Event().TaskManager().Task()->Type(); }

    // The dates must be set before the settings are installed, and those before the activator
    // looks at them. `RunningFor` changes the shared objects in place, so its result can be
    // ignored, and a configuration used in a second `Begin` gets fresh dates.
    void Begin(std::vector<std::shared_ptr<ProgressEventConfig>> configs) {
        for (auto& config : configs) RunningFor(Services(), config, 1000);
        Schedule(Services(), &Settings::progressEvent, configs);
        ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(Event());
    }
    // The qualification is required: inside the class the plain name finds this member and hides
    // the free function.
    void Relaunch() { Vantor::Relaunch<IProgressEvent, ProgressEventKestrelActivator>(*this, Event()); }
};

TEST_F(ProgressEventJourney, TwoTasksPayOnceEachWithoutCarryingTheOvershoot) {
    Begin({Steps(7, {{"WinLevels", "2"}, {"MatchCarsRed", "2"}, {"WinLevels", "1"}})});
    ASSERT_EQ(RunningTask(), EventTaskType::WinLevels);

    WinAt(*this, kLevel);
    WinAt(*this, kLevel);  // a replay adds nothing
    EXPECT_EQ(Progress().current, 1);
    int coins = Coins();
    WinAt(*this, kLevel + 1);
    EXPECT_EQ(Progress().state, ProgressEventState::TaskCompleted);
    // At least, not exactly, because the won level may add coins of its own to the step's 50.
    EXPECT_GE(Coins(), coins + kCoinsPerStep);

    WinAt(*this, kLevel + 2);  // the paid step waits for its popup
    EXPECT_EQ(Progress().step, 0);
    EXPECT_EQ(Progress().current, 2);

    // Stands in for the popup, which makes this move when it opens. Only now does the step go from
    // 0 to 1 and the next task start.
    Event().SetStateToInProgress();
    EXPECT_EQ(Progress().state, ProgressEventState::InProgress);
    EXPECT_EQ(RunningTask(), EventTaskType::MatchCarsRed);
    WinAt(*this, kLevel + 3);  // three red cars for two
    EXPECT_EQ(Progress().state, ProgressEventState::TaskCompleted);

    Event().SetStateToInProgress();
    EXPECT_EQ(Progress().step, 2);
    // Three cars for a step of two leave one over. Carried along, it would make this 1 and fill
    // the last step, which wants a single win, before a level was played.
    EXPECT_EQ(Progress().current, 0);
    WinAt(*this, kLevel + 4);
    EXPECT_EQ(Progress().state, ProgressEventState::Completed);

    Event().SetStateToInProgress();  // no step beyond the last
    EXPECT_EQ(Progress().step, 2);
    Event().Complete();
    EXPECT_EQ(Progress().state, ProgressEventState::None);
    EXPECT_TRUE(Event().Entity().IsEmpty());  // the activator refuses it now
    EXPECT_EQ(Event().TaskManager().Task(), nullptr);
    // The configuration is still scheduled and inside its week, so only the finished progress can
    // keep it from being chosen again.
    ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(Event());
    EXPECT_TRUE(Event().Entity().IsEmpty());
}

TEST_F(ProgressEventJourney, AKillAfterTheLastPaymentNeverPaysAgain) {
    // With a single step the first win is also the last, so the state goes straight to `Completed`
    // without a `TaskCompleted` to move on from.
    Begin({Steps(8, {{"WinLevels", "1"}})});
    WinAt(*this, kLevel);
    ASSERT_EQ(Progress().state, ProgressEventState::Completed);
    const int coins = Coins();

    // The test has saved nothing itself, so a state that survives this reload was saved by the
    // game.
    Relaunch();
    EXPECT_EQ(Progress().state, ProgressEventState::Completed);
    WinAt(*this, kLevel + 1);
    EXPECT_LT(Coins() - coins, kCoinsPerStep);  // the level's own coins only

    Event().Complete();
    Relaunch();
    EXPECT_EQ(Progress().state, ProgressEventState::None);  // saved by `Complete`
    EXPECT_TRUE(Event().Entity().IsEmpty());
}

TEST_F(ProgressEventJourney, AStoredStepBeyondAShorterConfigurationIsItsLast) {
    Begin({Steps(9, {{"WinLevels", "1"}, {"WinLevels", "1"}, {"WinLevels", "1"}})});
    Progress().step = 2;
    Progress().state = ProgressEventState::TaskCompleted;  // as a build that saved before `Completed` left it
    ApplicationServices().GameStateService().Save();

    // The same id continues the stored progress. Steps count from 0, so the stored 2 lies past the
    // end of two steps and is brought back to 1. As that is the last step, its `TaskCompleted`
    // becomes `Completed`.
    Begin({Steps(9, {{"WinLevels", "1"}, {"WinLevels", "1"}})});
    EXPECT_EQ(Progress().step, 1);
    EXPECT_EQ(Progress().state, ProgressEventState::Completed);
}

TEST_F(ProgressEventJourney, AnotherIdWithTheSameStartTakesTheIdAndKeepsTheProgress) {
    Begin({Steps(10, {{"WinLevels", "3"}})});
    WinAt(*this, kLevel);
    const std::int64_t start = Progress().startTime;

    auto next = Steps(11, {{"WinLevels", "3"}});
    // `Begin` would stamp a new start, so the running configuration's dates are copied and the
    // settings installed by hand. The equal start is what this case depends on.
    next->activationDates = Event().Entity().Model().config->activationDates;
    Schedule(Services(), &Settings::progressEvent, {next});
    ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(Event());
    EXPECT_EQ(Progress().id, 11);
    EXPECT_EQ(Progress().startTime, start);
    EXPECT_EQ(Progress().current, 1);
}

TEST_F(ProgressEventJourney, TheFirstConfigurationThatRunsWinsAndAnInvalidOneEndsTheSearch) {
    auto later = Steps(13, {{"WinLevels", "1"}});
    Begin({Steps(12, {}), later});  // no steps
    EXPECT_TRUE(Event().Entity().IsEmpty());
    auto closed = Steps(14, {{"WinLevels", "1"}});
    closed->minimumLevel = kLevel + 1;
    // The player is at level 10 and the first entry asks for 11, so it is passed over and the
    // search goes on, unlike the entry without steps above. Id 15 can run, and `later` is not
    // reached.
    Begin({closed, Steps(15, {{"GetStars", "1"}}), later});
    EXPECT_EQ(Event().Entity().Model().Id(), 15);
    EXPECT_EQ(RunningTask(), EventTaskType::GetStars);
}

TEST_F(ProgressEventJourney, AFirstTryCountsOnlyOnALevelNeverPlayed) {
    Begin({Steps(16, {{"WinLevelsFirstTry", "2"}})});
    LoseAt(*this, kLevel);
    WinAt(*this, kLevel);  // lost before
    EXPECT_EQ(Progress().current, 0);
    WinAt(*this, kLevel + 1);
    EXPECT_EQ(Progress().current, 1);
}

TEST_F(ProgressEventJourney, HatsOnTheNewestLevelAreCountedUntilTheTaskHasEnough) {
    Begin({Steps(17, {{"CollectHats", "2"}})});
    // Looks the board up afresh at each call, since the hat moves to another car once it is
    // collected. Null means that no car wears one.
    const auto wearer = [this]() -> FieldModel* {
        const FieldList worn = Game().Controller().FinderModule().FindFields(
            [](const FieldModel& field) { return field.HasState(CarStateTypes::HAT); });
        return worn.empty() ? nullptr : worn.front();
    };
    StartLevel(TextLevel(R"(moves: 3
        cars: R9
        >  .  R  R  bin
        #  B  .  G  .)",
                         kLevel));
    // Null both when there is no hat collectable and when it is of another type, so the assertion
    // below covers either.
    auto* hats = dynamic_cast<HatCollectable*>(Services().Collectables().GetCollectable(CollectableType::Hat));
    ASSERT_NE(hats, nullptr);
    ASSERT_NE(wearer(), nullptr);

    Game().Session().Controller().HitField(*wearer(), 1, HitType::Common);
    // Qualified because `testing::Test` has a `Run` of its own, which makes the plain name
    // ambiguous in a class with both bases.
    PlayingGame::Run(3);  // the hat's flight and its counter
    EXPECT_EQ(Game().History().CollectedHats(), 1);
    ASSERT_NE(wearer(), nullptr);  // one more is wanted
    // Takes the second hat without a hit. The count reaches the 2 that the task asks for, so
    // `Start` finds no further hat to hand out.
    hats->ClearHat();
    hats->Start();
    EXPECT_EQ(Game().History().CollectedHats(), 2);
    EXPECT_EQ(wearer(), nullptr);

    Play().EndGame();
    EXPECT_EQ(Services().Collectables().GetCollectable(CollectableType::Hat), nullptr);
}

TEST_F(ProgressEventJourney, AnOlderLevelOrAnotherTaskHasNoHats) {
    const struct {
        int id;
        const char* task;
        int level;
        bool hats;
    } cases[] = {
        {18, "CollectHats", kLevel, true},  // beside which the others have none
        {19, "CollectHats", kLevel - 1, false},
        {20, "WinLevels", kLevel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Begin({Steps(c.id, {{c.task, "2"}})});
        StartLevel(TextLevel(kOneRedMatch, c.level));
        EXPECT_EQ(Services().Collectables().GetCollectable(CollectableType::Hat) != nullptr, c.hats);
        // Ending the level removes its hat collectable, so the first row's hat cannot be found in
        // the rows that expect none.
        Play().EndGame();
    }
}

TEST(ProgressEventHats, AHatWithoutItsAssetsGivesWayToTheDefaultForTheRestOfTheRun) {
    PlayingGame game(kLevel);
    // Declared before the provider, whose validator holds callbacks that refer to both lists, so
    // they outlive it.
    std::vector<std::string> details;
    std::vector<std::string> exceptions;
    const LiveOpsPeers peers = LiveOpsPeersOf(game.Services());
    ProgressEventHatsProvider hats(peers, ProgressEventHatValidator(
                                              peers, [&](const std::string& text) { details.push_back(text); },
                                              [&](const std::string& text) { exceptions.push_back(text); }));
    auto config = Steps(30, {{"CollectHats", "3"}, {"CollectHats", "2"}, {"CollectHats", "1"}, {"WinLevels", "1"}});
    config->eventItems[0].reskinID = "Crown";
    config->eventItems[1].reskinID = "Crown";
    config->eventItems[2].reskinID = "Bare";
    config->eventItems[3].reskinID = "Crown";  // not a hat step
    config->hatReskins = {{"Crown", "Hat/Crown.prefab", "Icons/Crown", "ProgressEvent_Name"},
                          {"Bare", "Hat/Bare.prefab", "", "x"}};

    const auto chosen = hats.ProcessHatReskinsToUse(*config);
    ASSERT_EQ(chosen.size(), 1U);  // once, though two steps name it
    EXPECT_EQ(hats.GetHatReskin("Crown").prefabName, "Hat/Crown.prefab");
    EXPECT_EQ(hats.GetHatReskin("Bare").prefabName, "Hat/Hat.prefab");
    EXPECT_EQ(hats.GetHatReskin("").prefabName, "Hat/Hat.prefab");
    EXPECT_TRUE(hats.AllReskinsAreValid());
    // Comparing the whole list also shows that `Crown` raised no complaint and that `Bare` was
    // reported once.
    EXPECT_EQ(details, (std::vector<std::string>{"Invalid hat config received for ReskinID: Bare, no icon name."}));

    // Reports the asset download as finished without success. `Crown`, accepted until now, falls
    // back to the default prefab, and the provider remembers this when the same configuration is
    // processed again.
    game.ApplicationServices().UpdateService().DownloadAddressablesPromise().OnCompleted().Invoke(false);
    EXPECT_FALSE(hats.AllReskinsAreValid());
    EXPECT_EQ(hats.GetHatReskin("Crown").prefabName, "Hat/Hat.prefab");
    EXPECT_EQ(exceptions.back(), "Hat Crown using fallback due to lacking assets. See logs.");
    EXPECT_TRUE(hats.ProcessHatReskinsToUse(*config).empty());  // not offered again
    EXPECT_EQ(hats.GetHatReskin("Crown").prefabName, "Hat/Hat.prefab");
}

}  // namespace
}  // namespace Vantor
