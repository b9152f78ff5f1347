#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/input_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/progress/kestrel_live_op_activator.h"
#include "app/liveops/progress/progress_event.h"
#include "app/liveops/progress/win_streak_event.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "tests/journeys/liveops/remote_events.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr int kLevel = 35;  // past the rating question, and far from an episode's end and the next unlock

/// Two steps of one won level each, paid in boosters, which no level pays.
std::shared_ptr<ProgressEventConfig> TwoSteps() {
    auto config = std::make_shared<ProgressEventConfig>();
    config->featureInstanceId = 51;
    config->minimumLevel = 1;
    config->eventItems = {
        {.taskType = "WinLevels",
         .taskRequirement = "1",
         .rewardTypes = {"REWIND"},
         .rewardQuantities = std::vector<int>{2}},
        {.taskType = "WinLevels",
         .taskRequirement = "1",
         .rewardTypes = {"SPRAYER"},
         .rewardQuantities = std::vector<int>{3}},
    };
    return config;
}

/// Three tiers of one, two and three moves more.
std::shared_ptr<WinStreakEventConfig> ThreeTiers() {
    auto config = std::make_shared<WinStreakEventConfig>();
    config->featureInstanceId = 52;
    config->minimumLevel = 1;
    for (int tier = 1; tier <= 3; ++tier) {
        config->tiers.push_back({.rewards = {Reward::Of(RewardType::WS_MOVES, tier)}, .tierNumber = tier});
    }
    return config;
}

/// What closes each popup that the map shows after a level.
constexpr std::pair<const char*, const char*> kAnswers[] = {
    {"EventYourReward", "EventYourReward/MainWindow/OkButton"},
    {"ProgressEventPopup", "ProgressEventPopup/Close"},
    {"WinStreakEventPopup", "WinStreakEventPopup/Close"},
    {"LoseConfirmationPopupEvents", "LoseConfirmationPopupEvents/Exit"},
    {"RetryPopup", "RetryPopup/Close"},
};

/// A player who has met both events before, with the map on the screen.
class EventsByTaps : public testing::Test, public PlayingGame {
protected:
    EventsByTaps() : PlayingGame(kLevel) {
        MeetEventPopups();
        Schedule(Services(), &Settings::progressEvent, {RunningFor(Services(), TwoSteps(), 1000)});
        ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(Tasks());
        Schedule(Services(), &Settings::winStreakEvent, {RunningFor(Services(), ThreeTiers(), 1000)});
        ChooseAgain<IWinStreakEvent, WinStreakEventKestrelActivator>(Streak());
        Tasks().ProgressManager().Progress().alreadyShownOnStartup = true;
        WaitForTheMap();
    }

    ProgressEvent& Tasks() { return dynamic_cast<ProgressEvent&>(Services().LiveOps().ProgressEvent()); }
    WinStreakEvent& Streak() { return dynamic_cast<WinStreakEvent&>(Services().LiveOps().WinStreakEvent()); }
    int Boosters(BoostType type) { return State().boosts.GetBoostCount(type); }

    void WaitForTheMap() {
        WaitUntil([this] { return Services().InputService().IsActive() && !Popups().Active(); }, "the map");
    }
    PopupsManager& Popups() { return Views().Popups().Manager(); }

    /// Answers the map's popups after a level, up to `last`, which is left open; gives their names in order.
    std::vector<std::string> AnswerPopupsUntil(std::string_view last = {}) {
        std::vector<std::string> shown;
        int idle = 0;  // frames in a row in which the map was free
        for (int frames = 0; frames < 60 * 60; ++frames) {
            Step();
            const PopupPtr top = Popups().Active();
            if (!top) {
                const bool free = Services().InputService().IsActive() && CanTap(Find("BottomBar/SettingsButton"));
                idle = free ? idle + 1 : 0;
                if (last.empty() && idle > 60) break;
                continue;
            }
            idle = 0;
            const std::string name = top->Go().Name();
            const auto answer = std::find_if(std::begin(kAnswers), std::end(kAnswers),
                                             [&](const auto& pair) { return name.starts_with(pair.first); });
            if (answer == std::end(kAnswers)) throw std::runtime_error("An unexpected popup: " + name);
            if (shown.empty() || !name.starts_with(shown.back())) shown.emplace_back(answer->first);
            if (!last.empty() && name.starts_with(last)) break;
            if (CanTap(Find(answer->second))) Tap(answer->second);
        }
        return shown;
    }
};

TEST_F(EventsByTaps, TwoTasksAndTheTopTierAreWonFromTheMapAndItsPopupsAndALossEndsTheStreak) {
    const int rewinds = Boosters(BoostType::JOKER);
    const int sprayers = Boosters(BoostType::TOWTRUCK);
    const WinStreakEventProgress& streak = Streak().ProgressManager().Progress();
    const auto leaveWon = [this] {
        Tap("LevelWonPopup/Close");
        WaitUntilGone("LevelWonPopup");
    };

    // The first task's level, from its button on the map: the step pays, and the event's popup shows the next task.
    WinFromTheMap(kLevel);
    leaveWon();
    EXPECT_EQ(AnswerPopupsUntil("ProgressEventPopup"),
              (std::vector<std::string>{"EventYourReward", "ProgressEventPopup"}));
    EXPECT_EQ(Boosters(BoostType::JOKER), rewinds + 2);
    EXPECT_EQ(streak.currentTier, 1);
    PlayingGame::Run(1.5F);  // the step's change
    EXPECT_EQ(Text("ProgressEventPopup/ProgressBar/StepsValue"), "0/1");

    // The second task's level, from that popup's play button: the last step pays, and the event ends.
    Tap("ProgressEventPopup/ButtonPlay");
    WinFromItsStartPopup(kLevel + 1);
    leaveWon();
    const auto second = AnswerPopupsUntil();
    EXPECT_EQ(second, (std::vector<std::string>{"EventYourReward", "ProgressEventPopup"}));
    EXPECT_EQ(Boosters(BoostType::TOWTRUCK), sprayers + 3);
    EXPECT_EQ(streak.currentTier, 2);
    EXPECT_TRUE(Tasks().Entity().IsEmpty());
    EXPECT_FALSE(IsShown("ProgressEventButton"));

    // The third level from the streak's badge and its popup, the fourth from the map: the top tier stays.
    Tap("RightIconContainer/WinStreakBadge/BadgeButton");
    WaitForPopup(*this, "WinStreakEventPopup");
    Tap("WinStreakEventPopup/ButtonPlay");
    WinFromItsStartPopup(kLevel + 2);
    leaveWon();
    AnswerPopupsUntil();
    EXPECT_EQ(streak.currentTier, 3);
    // The top tier's three moves are thrown onto the board at its start, once.
    const StoredSolution fourth = StoredSolution::Of(kLevel + 3);
    Play().UseSeedsForNextGame(fourth.seeds);
    TapLevelOnTheMap(kLevel + 3);
    TapPlay();
    WaitForPopup(*this, "WinStreakRewardPopup");
    const int moves = Game().Controller().MovesLeftController().Count();
    WaitUntil([this] { return !PopupOnTop(*this, "WinStreakRewardPopup"); }, "the pup's exit", 60 * 6);
    EXPECT_EQ(Game().Controller().MovesLeftController().Count(), moves + 3);
    for (const Point arrow : fourth.taps) Move(arrow);
    leaveWon();
    AnswerPopupsUntil();
    EXPECT_EQ(streak.currentStreak, 4);
    EXPECT_EQ(streak.currentTier, 3);
    EXPECT_EQ(Text("RightIconContainer/WinStreakBadge/TierText"), "4");
    SaveScreenshot(Testing::BuildFolder() / "screenshots" / "events_by_taps_streak_of_four.png");
    EXPECT_EQ(Boosters(BoostType::JOKER), rewinds + 2) << "each step paid once";
    EXPECT_EQ(Boosters(BoostType::TOWTRUCK), sprayers + 3);

    // The fifth level is given up with the back key: the streak is over.
    TapLevelOnTheMap(kLevel + 4);
    TapPlay();
    WaitForIntro();
    Press(Key::Escape);
    Tap("QuitLevelPopup/LeaveButton");
    WaitUntilGone("QuitLevelPopup");
    AnswerPopupsUntil();
    EXPECT_EQ(streak.currentStreak, 0);
    EXPECT_EQ(streak.currentTier, 0);
    EXPECT_EQ(streak.maxStreak, 4);
}

}  // namespace
}  // namespace Vantor
