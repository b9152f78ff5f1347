#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/progress/kestrel_live_op_activator.h"
#include "app/liveops/progress/progress_event.h"
#include "app/state/contracts/i_board_service.h"
#include "tests/journeys/liveops/remote_events.h"

namespace Vantor {
namespace {

constexpr int kLevel = 33;  // whose win unlocks nothing

/// Three steps: match ten red cars (for coins and two boosters), win two levels, win one more.
std::shared_ptr<ProgressEventConfig> Steps(int id, std::string visual = {}) {
    auto config = std::make_shared<ProgressEventConfig>();
    config->featureInstanceId = id;
    config->minimumLevel = 1;
    config->visual = std::move(visual);
    config->eventItems = {
        {.taskType = "MatchCarsRed",
         .taskRequirement = "10",
         .rewardTypes = {"COIN", "POLICE", "CLEAN", "REWIND"},
         .rewardQuantities = std::vector<int>{50, 0, 2, 1}},
        {.taskType = "WinLevels",
         .taskRequirement = "2",
         .rewardTypes = {"COIN"},
         .rewardQuantities = std::vector<int>{60}},
        {.taskType = "WinLevels",
         .taskRequirement = "1",
         .rewardTypes = {"COIN"},
         .rewardQuantities = std::vector<int>{70}},
    };
    return config;
}

/// The game's own progress event and its views, for a player at the end of the map.
class ProgressEventViews : public testing::Test, public PlayingGame {
protected:
    ProgressEventViews() : PlayingGame(kLevel) { MeetEventPopups(); }

    ProgressEvent& Event() { return dynamic_cast<ProgressEvent&>(Services().LiveOps().ProgressEvent()); }
    ProgressEventProgress& Progress() { return Event().ProgressManager().Progress(); }
    PopupsManager& Popups() { return Views().Popups().Manager(); }
    void Seconds(float seconds) { PlayingGame::Run(seconds); }
    bool OnTop(std::string_view name) { return PopupOnTop(*this, name); }
    void WaitForTop(std::string_view name) { WaitForPopup(*this, name); }
    void Begin(std::shared_ptr<ProgressEventConfig> config) {
        Schedule(Services(), &Settings::progressEvent, {RunningFor(Services(), std::move(config), 1000)});
        ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(Event());
        Progress().alreadyShownOnStartup = true;
    }
    /// Wins a level of one red match and closes its popup, which hands the map back.
    void WinAndLeaveToTheMap() {
        StartLevel(TextLevel(kOneRedMatch, kLevel));
        Move({0, 0});
        WaitFor("LevelWonPopup");
        Tap("LevelWonPopup/Close");
    }
};

TEST_F(ProgressEventViews, AFilledStepIsPaidThenThePopupMovesOnToTheNextTask) {
    Begin(Steps(41));
    WaitFor("ProgressEventButton/ProgressBar");
    EXPECT_EQ(Text("ProgressEventButton/ProgressBar/StepsValue"), "0/10");
    Progress().current = 9;  // three more from the level make 12 of 10

    const int coinsBefore = State().stats.coins;
    WinAndLeaveToTheMap();
    // The filled step's rewards first, and the event's popup once they are taken.
    WaitForTop("EventYourReward");
    const int coins = State().stats.coins;
    EXPECT_EQ(Text("EventYourReward/MainWindow/Content/Rewards/Slot1/Count"), "×50");
    Tap("EventYourReward/MainWindow/OkButton");
    WaitForTop("ProgressEventPopup");
    EXPECT_GE(coins - coinsBefore, 50) << "paid as the step was filled, beside the level's own coins";
    EXPECT_EQ(State().stats.coins, coins) << "and not again by the popup";
    EXPECT_EQ(Progress().state, ProgressEventState::InProgress) << "moved on as the popup opened";
    EXPECT_EQ(Progress().step, 1);
    EXPECT_EQ(Text("ProgressEventPopup/ProgressBar/StepsValue"), "10/10");
    Press(Key::Escape);  // no way out until the step's change is over
    Seconds(0.5F);
    EXPECT_TRUE(OnTop("ProgressEventPopup"));
    Seconds(0.7F);
    EXPECT_EQ(Text("ProgressEventPopup/ProgressBar/StepsValue"), "0/2");
    EXPECT_EQ(Text("ProgressEventPopup/ProgressBar/TaskName"), "Win 2 levels");
    // The next step's single reward in the first slot; the rest stay hidden.
    EXPECT_EQ(Text("ProgressEventPopup/Rewards/Slot1/Count"), "×60");
    EXPECT_FALSE(IsShown("ProgressEventPopup/Rewards/Slot2"));
    EXPECT_EQ(Text("ProgressEventButton/ProgressBar/StepsValue"), "0/2");

    Tap("ProgressEventPopup/ButtonPlay");
    WaitForTop("PreLevelPopup");
}

// Over a level's start that counts for its task, the button glides up to the screen's top corner, beside the card
// rather than on it, and glides back to its place once the popup goes.
TEST_F(ProgressEventViews, ItsButtonGlidesAsideOverALevelsStartAndBack) {
    Begin(Steps(45));
    WaitFor("ProgressEventButton/ProgressBar");
    Seconds(0.5F);
    const Vec2 resting(At("ProgressEventButton").Position());
    Views().Popups().Level().ShowLevelStart(ApplicationServices().BoardService().GetBoard(kLevel),
                                            GameType::RegularGame, {}, {});
    WaitForTop("PreLevelPopup");
    Seconds(0.1F);
    const Vec2 moving(At("ProgressEventButton").Position());
    Seconds(1);
    const Vec2 lifted(At("ProgressEventButton").Position());
    EXPECT_GT(lifted.y, resting.y) << "lifted to the top";
    EXPECT_GT(glm::distance(moving, resting), 0.01F) << "on its way";
    EXPECT_GT(glm::distance(moving, lifted), 0.01F) << "on its way, not there at once";
    Press(Key::Escape);
    WaitUntilGone("PreLevelPopup");
    Seconds(0.1F);
    EXPECT_GT(glm::distance(Vec2(At("ProgressEventButton").Position()), resting), 0.01F) << "on its way back";
    Seconds(1);
    EXPECT_LT(glm::distance(Vec2(At("ProgressEventButton").Position()), resting), 0.01F) << "back in its place";
}

// The button stands above the start popup that its own popup opened, also while that closes on its way into the level.
TEST_F(ProgressEventViews, ItsButtonOpensNothingWhileTheStartPopupLeadsIntoTheLevel) {
    Begin(Steps(44));
    Tap("ProgressEventButton");
    Tap("ProgressEventPopup/ButtonPlay");
    WaitForTop("PreLevelPopup");
    TapPlay();
    int taps = 0;
    while (!IsShown("GameView")) {
        if (const Node button = Find("ProgressEventButton"); button && CanTap(button)) {
            TapAt(ScreenPointOf(button));
            ++taps;
        }
        Step();
    }
    EXPECT_GT(taps, 0);
    WaitForIntro();
    EXPECT_EQ(Popups().Active(), nullptr);
    EXPECT_TRUE(TakesTaps());
}

TEST_F(ProgressEventViews, ARewardOfNothingLeavesItsSlotHiddenAndALongerListShowsWhatFits) {
    auto config = Steps(42);
    config->eventItems[0].rewardTypes = {"COIN", "POLICE", "CLEAN", "REWIND", "SPRAYER"};
    config->eventItems[0].rewardQuantities = std::vector<int>{50, 0, 2, 1, 4};
    Begin(config);
    Views().Popups().LiveOps().ShowProgressEvent();
    WaitForTop("ProgressEventPopup");
    Seconds(0.5F);
    EXPECT_EQ(Text("ProgressEventPopup/Rewards/Slot1/Count"), "×50");
    EXPECT_FALSE(IsShown("ProgressEventPopup/Rewards/Slot2")) << "the police of quantity 0";
    EXPECT_EQ(Text("ProgressEventPopup/Rewards/Slot3/Count"), "×2");
    EXPECT_FALSE(IsShown("ProgressEventPopup/Rewards/Slot4"));

    // The event ends under the open popup, which closes and takes the map's button with it.
    Event().Manager().SetEntity({});
    WaitUntil([&] { return Popups().Active() == nullptr; }, "the popup's close");
    EXPECT_FALSE(IsShown("ProgressEventButton"));
}

TEST_F(ProgressEventViews, TheThemedPopupPlaysTheStepsStageThenTheLastOneEndsTheEvent) {
    Begin(Steps(43, "ProgressEvent/ProgressEventPopupRoadTrip"));
    Progress().step = 1;
    Progress().current = 2;
    Progress().state = ProgressEventState::TaskCompleted;
    Views().Popups().LiveOps().ShowProgressEvent();
    WaitForTop("ProgressEventPopup");
    const Node close = Find("ProgressEventPopupRoadTrip/MainWindow/Close");
    EXPECT_EQ(Progress().step, 2) << "saved before the stage has played";
    Seconds(0.5F);
    EXPECT_FALSE(CanTap(close)) << "during the stage's change";
    Seconds(1.5F);
    EXPECT_TRUE(CanTap(close));
    EXPECT_TRUE(IsShown("ProgressEventPopupRoadTrip/Stages/Stage2/Tick"));
    EXPECT_TRUE(IsShown("ProgressEventPopupRoadTrip/Stages/Stage3/Ring"));
    Tap(close);
    WaitUntil([&] { return Popups().Active() == nullptr; }, "the map");

    // The last step done: its stage plays, and the popup closes by itself on the event's end.
    Progress().state = ProgressEventState::Completed;
    Views().Popups().LiveOps().ShowProgressEvent();
    WaitForTop("ProgressEventPopup");
    WaitUntil([&] { return Popups().Active() == nullptr; }, "the event's end", 300);
    EXPECT_TRUE(Event().Entity().IsEmpty());
    EXPECT_EQ(Progress().state, ProgressEventState::None);
}

}  // namespace
}  // namespace Vantor
