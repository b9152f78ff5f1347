#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/framework/z_analytics.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/progress/kestrel_live_op_activator.h"
#include "app/liveops/progress/progress_event.h"
#include "app/liveops/progress/win_streak_event.h"
#include "app/liveops/views/progress/win_streak_popups.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "engine/ui/label.h"
#include "gameplay/boosters/i_garage_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "tests/app/support/test_framework.h"
#include "tests/journeys/liveops/remote_events.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr int kLevel = 33;  // whose win unlocks nothing

/// Three tiers: a move, then two moves and a silver garage boost, then three moves, the boost and two police cars.
std::shared_ptr<WinStreakEventConfig> ThreeTiers(int id) {
    auto config = std::make_shared<WinStreakEventConfig>();
    config->featureInstanceId = id;
    config->minimumLevel = 1;
    config->tiers = {
        {.rewards = {Reward::Of(RewardType::WS_MOVES, 1)}, .tierNumber = 1},
        {.rewards = {Reward::Of(RewardType::WS_SILVER_GARAGEBOOST, 50), Reward::Of(RewardType::WS_MOVES, 2)},
         .tierNumber = 2},
        {.rewards = {Reward::Of(RewardType::POLICE, 2), Reward::Of(RewardType::WS_SILVER_GARAGEBOOST, 50),
                     Reward::Of(RewardType::WS_MOVES, 3)},
         .tierNumber = 3},
    };
    return config;
}

/// The game's own win streak and its views, for a player at the end of the map.
class WinStreakViews : public testing::Test, public PlayingGame {
protected:
    explicit WinStreakViews(bool introduced = true)
        : PlayingGame(kLevel, [introduced](GameState& state) {
              state.winStreakEventProgress.hasSeenHowToPlayPopup = introduced;
          }) {
        MeetEventPopups();
        Schedule(Services(), &Settings::winStreakEvent, {RunningFor(Services(), ThreeTiers(31), 1000)});
        ChooseAgain<IWinStreakEvent, WinStreakEventKestrelActivator>(Event());
    }

    WinStreakEvent& Event() { return dynamic_cast<WinStreakEvent&>(Services().LiveOps().WinStreakEvent()); }
    WinStreakEventProgress& Progress() { return Event().ProgressManager().Progress(); }
    PopupsManager& Popups() { return Views().Popups().Manager(); }
    void Seconds(float seconds) { PlayingGame::Run(seconds); }
    bool OnTop(std::string_view name) { return PopupOnTop(*this, name); }
    void WaitForTop(std::string_view name) { WaitForPopup(*this, name); }
    void WinAndLeaveToTheMap(int position) {
        StartLevel(TextLevel(kOneRedMatch, position));
        Move({0, 0});
        ASSERT_EQ(WaitForResult(), GameResult::Won);
        WaitFor("LevelWonPopup");
        // The plate turns from the streak before to the new one.
        ASSERT_TRUE(IsShown("LevelWonPopup/WinStreakBadge/TierText"));
        EXPECT_EQ(Text("LevelWonPopup/WinStreakBadge/TierText"), std::to_string(Progress().currentStreak - 1));
        Seconds(2.5F);
        EXPECT_EQ(Text("LevelWonPopup/WinStreakBadge/TierText"), std::to_string(Progress().currentStreak));
        Tap("LevelWonPopup/Close");
    }
};

TEST_F(WinStreakViews, TheBadgeCountsTheStreakAndItsPopupMarksTheTiersReached) {
    WinAndLeaveToTheMap(kLevel);
    // The tier rose: the map shows the event by itself, with the first tier reached and glowing.
    WaitForTop("WinStreakEventPopup");
    Seconds(0.5F);
    // Its tiers start the levels with moves, and it says so rather than promising boosters alone.
    EXPECT_THAT(Text("WinStreakEventPopup/Description"), testing::HasSubstr("extra moves"));
    EXPECT_THAT(Text("WinStreakEventPopup/BoostersText"), testing::HasSubstr("Moves"));
    EXPECT_TRUE(IsShown("WinStreakTierRow/Glow"));
    EXPECT_TRUE(IsShown("WinStreakTierRow/Checkmark"));
    EXPECT_FALSE(Text("WinStreakEventPopup/Timer/Text").empty());
    Tap("WinStreakEventPopup/Close");
    WaitUntil([&] { return Popups().Active() == nullptr; }, "the map");

    // An older level looked at on the map, and left.
    IMapScreen& map = Views().MapScreen();
    map.Clicked(5, LevelStartSource::Default);
    WaitForTop("PreLevelPopup");
    Tap("PreLevelPopup/Close");
    WaitUntil([&] { return Popups().Active() == nullptr; }, "the map");

    // The map's badge plates the streak and opens the same popup; its play button leads to the player's level, which
    // the map then knows, to come to rest at it after the win.
    WaitFor("RightIconContainer/WinStreakBadge/TierContainer");
    EXPECT_EQ(Text("RightIconContainer/WinStreakBadge/TierText"), "1");
    Tap("RightIconContainer/WinStreakBadge/BadgeButton");
    WaitForTop("WinStreakEventPopup");
    Tap("WinStreakEventPopup/ButtonPlay");
    WaitForTop("PreLevelPopup");
    EXPECT_EQ(map.LastLevel(), State().Level());
}

TEST_F(WinStreakViews, ARaisedTierRebuildsTheOpenPopupAtTheNextTick) {
    Views().Popups().LiveOps().ShowWinStreakEventPopup({}, WinStreakPopupClickAction::Close);
    WaitForTop("WinStreakEventPopup");
    Seconds(0.5F);
    EXPECT_FALSE(IsShown("WinStreakTierRow/Checkmark"));
    Event().ProgressManager().SetCurrentStreak(5);  // beyond the last tier: the last one is current
    Seconds(0.6F);
    const Node tiers = Find("WinStreakEventPopup/Tiers");
    ASSERT_EQ(tiers.ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tiers.Child(i).At("Checkmark").ActiveSelf()) << "tier " << i + 1;
        EXPECT_EQ(tiers.Child(i).At("Glow").ActiveSelf(), i == 2) << "tier " << i + 1;
    }
}

TEST_F(WinStreakViews, TheMascotThrowsTheTierRewardsInOrderAndTheyTakeEffect) {
    const struct {
        std::vector<RewardType> given;
        std::vector<RewardType> thrown;
    } orders[] = {
        {{RewardType::POLICE, RewardType::COIN, RewardType::WS_MOVES, RewardType::WS_GOLDEN_GARAGEBOOST,
          RewardType::CLEAN},
         {RewardType::WS_MOVES, RewardType::WS_GOLDEN_GARAGEBOOST, RewardType::POLICE, RewardType::CLEAN,
          RewardType::COIN}},
        {{RewardType::SPRAYER, RewardType::REWIND}, {RewardType::SPRAYER, RewardType::REWIND}},
    };
    for (const auto& order : orders) {
        auto config = ThreeTiers(32);
        config->tiers[0].rewards.clear();
        for (const RewardType type : order.given) config->tiers[0].rewards.push_back(Reward::Of(type, 1));
        Schedule(Services(), &Settings::winStreakEvent, {RunningFor(Services(), config, 1000)});
        ChooseAgain<IWinStreakEvent, WinStreakEventKestrelActivator>(Event());
        Event().ProgressManager().SetCurrentStreak(1);
        std::vector<RewardType> thrown;
        for (const Reward& reward : WinStreakRewardsInThrowingOrder(Services().LiveOps()))
            thrown.push_back(reward.Type());
        EXPECT_EQ(thrown, order.thrown);
    }

    // Tier 3: the moves at 0.8 s, the garage boost at 1.6 s and the police at 2.4 s; the pup is gone at 4.0 s.
    Schedule(Services(), &Settings::winStreakEvent, {RunningFor(Services(), ThreeTiers(33), 1000)});
    ChooseAgain<IWinStreakEvent, WinStreakEventKestrelActivator>(Event());
    Event().ProgressManager().SetCurrentStreak(3);
    Play().StartNormalGame(TextLevel(kOneRedMatch, kLevel), 0);
    WaitForTop("WinStreakRewardPopup");
    IGame& game = Game();
    const int moves = game.Controller().MovesLeftController().Count();
    const int garage = game.Garage().CurrentStep();
    const int total = game.Garage().TotalSteps();
    std::string reportedBeforeTheMoves;  // the streak's moves are reported as used before they are added
    game.Controller().MovesLeftController().OnMoveCountChanged().Subscribe(game.Life(), [&](int, bool) {
        if (reportedBeforeTheMoves.empty())
            reportedBeforeTheMoves = SinkEvents(ApplicationServices().Framework(), kVdaSink).back();
    });
    Press(Key::Escape);  // the pup does not stop for it
    Seconds(0.8F + 0.3F + 0.8F + 0.1F);
    EXPECT_EQ(game.Controller().MovesLeftController().Count(), moves + 3);
    EXPECT_THAT(reportedBeforeTheMoves,
                testing::AllOf(testing::StartsWith(R"({"name":"use")"), testing::HasSubstr(R"("3 moves")")));
    EXPECT_EQ(game.Garage().CurrentStep(), garage);
    Seconds(0.8F);
    EXPECT_EQ(game.Garage().CurrentStep(), garage + (total + 1) / 2);
    Seconds(1.1F);
    EXPECT_TRUE(OnTop("WinStreakRewardPopup")) << "3.9 s";
    WaitUntil([&] { return !OnTop("WinStreakRewardPopup"); }, "the pup's exit at 4 s", 12);
    WaitForIntro();
}

class WinStreakIntroduction : public WinStreakViews {
protected:
    WinStreakIntroduction() : WinStreakViews(false) {
        // The launch's visit met the popups set aside: this one is the first that the player sees.
        Progress().hasSeenHowToPlayPopup = false;
        Progress().hasSeenStartIndicationTooltip = false;
    }
};

TEST_F(WinStreakIntroduction, TheFirstVisitExplainsTheStreakThenPointsAtItsBadge) {
    StartLevel(TextLevel(kOneRedMatch, kLevel));
    Move({0, 0});
    Tap("LevelWonPopup/Close");
    WaitForTop("WinStreakHowToPlayPopup");
    // Seen as soon as it is open, so a closed app does not introduce the streak again.
    EXPECT_TRUE(Progress().hasSeenHowToPlayPopup);
    EXPECT_TRUE(Progress().hasSeenStartIndicationTooltip);
    Seconds(1);
    Press(Key::Escape);
    Tap("WinStreakHowToPlayPopup/OkButton", 200);  // waits for the button, which comes last
    EXPECT_TRUE(OnTop("WinStreakHowToPlayPopup")) << "the back key was ignored while the steps appeared";
    WaitUntil([&] { return !OnTop("WinStreakHowToPlayPopup"); }, "the explanation closed");
    WaitForTop("WinStreakEventPopup");
    EXPECT_TRUE(IsShown("RightIconContainer/WinStreakBadge"));
    Seconds(0.5F);
    Press(Key::Escape);
    WaitUntil([&] { return Popups().Active() == nullptr; }, "the map");
}

}  // namespace
}  // namespace Vantor

namespace Vantor {
namespace {

/// Five tiers, the last of five rewards; and a progress event of one step, to which the level counts.
void RunStreakAndTask(PlayingGame& game) {
    ICarServices& services = game.Services();
    auto streak = ThreeTiers(34);
    streak->tiers.push_back({.rewards = {Reward::Of(RewardType::WS_MOVES, 4)}, .tierNumber = 4});
    streak->tiers.push_back({.rewards = {Reward::Of(RewardType::WS_MOVES, 5), Reward::Of(RewardType::POLICE, 2),
                                         Reward::Of(RewardType::WS_SILVER_GARAGEBOOST, 50),
                                         Reward::Of(RewardType::REWIND, 1), Reward::Of(RewardType::COIN, 250)},
                             .tierNumber = 5});
    Schedule(services, &Settings::winStreakEvent, {RunningFor(services, streak, 1000)});
    ChooseAgain<IWinStreakEvent, WinStreakEventKestrelActivator>(services.LiveOps().WinStreakEvent());
    auto task = std::make_shared<ProgressEventConfig>();
    task->featureInstanceId = 35;
    task->minimumLevel = 1;
    task->eventItems = {{.taskType = "WinLevels",
                         .taskRequirement = "3",
                         .rewardTypes = {"REWIND"},
                         .rewardQuantities = std::vector<int>{1}}};
    Schedule(services, &Settings::progressEvent, {RunningFor(services, task, 1000)});
    ChooseAgain<IProgressEvent, ProgressEventKestrelActivator>(services.LiveOps().ProgressEvent());
    services.LiveOps().WinStreakEvent().ProgressManager().SetCurrentStreak(5);
}

TEST(WinStreakLook, TheLossConfirmationFitsTheTopTiersRewardsAndThePointsBesideEachOther) {
    for (const int height : {960, 1200}) {
        SCOPED_TRACE(height);
        PlayingGame game(kLevel, [](GameState& state) { state.winStreakEventProgress.hasSeenHowToPlayPopup = true; },
                         {540, height});
        game.MeetEventPopups();
        RunStreakAndTask(game);
        game.StartLevel(game.TextLevel(kOneRedMatch, kLevel));
        game.WaitUntil([&] { return !PopupOnTop(game, "WinStreakRewardPopup"); }, "the tier's rewards", 12);
        game.WaitForIntro();
        game.Views().Popups().LiveOps().ShowLoseConfirmationPopupEvents(game.Game(), {}, {});
        game.WaitFor("LoseConfirmationPopupEvents/Exit");
        game.Run(1.1F);
        game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("streak_loss_{}.png", height));

        // Every element lies in the window, below the description, and beside or below the one before it.
        std::vector<Rect> places;
        for (const char* row : {"Rewards", "Points"}) {
            const Node line = game.At(fmt::format("LoseConfirmationPopupEvents/RewardsContainer/{}", row));
            for (int i = 0; i < line.ChildCount(); ++i) places.push_back(line.Child(i).WorldRect());
        }
        ASSERT_EQ(places.size(), 7U) << "five rewards, the plus and the points";
        // Each reward reads as on the tier's row: moves "+5", a booster "×2", a garage boost its icon alone.
        const Node rewards = game.At("LoseConfirmationPopupEvents/RewardsContainer/Rewards");
        const char* const quantities[] = {"+5", "×2", "", "×1", "×250"};
        for (int i = 0; i < 5; ++i) {
            std::string shown;
            for (const char* label : {"MainQuantityText", "MovesQuantityText"}) {
                const Node text = rewards.Child(i).At(label);
                if (text.ActiveInHierarchy()) shown += text.Require<Label>()->Text();
            }
            EXPECT_EQ(shown, quantities[i]) << i;
        }
        const Rect window = game.At("LoseConfirmationPopupEvents/MainWindow").WorldRect();
        const Rect description = game.At("LoseConfirmationPopupEvents/Description").WorldRect();
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(window.Contains(places[i].min) && window.Contains(places[i].max)) << i;
            EXPECT_TRUE(places[i].Intersection(description).Empty()) << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(places[i].Intersection(places[j]).Empty()) << i << " " << j;
        }
        game.Tap("LoseConfirmationPopupEvents/Play");
        game.WaitUntilGone("LoseConfirmationPopupEvents");
    }
}

}  // namespace
}  // namespace Vantor
