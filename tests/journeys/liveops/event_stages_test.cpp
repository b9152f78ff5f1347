#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/views/extended/extended_views.h"
#include "app/liveops/views/extended/stage_animations.h"
#include "app/liveops/views/extended/tropical_adventure_screen.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_events_screens.h"
#include "app/ui/popups_manager.h"
#include "tests/app/support/absent/empty_live_ops_popups.h"
#include "tests/journeys/liveops/remote_events.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

// Turns rewards into their text, keeping order, so that two lists can be compared with one
// expectation and a mismatch prints readable names. An empty list gives an empty list.
std::vector<std::string> Names(const std::vector<Reward>& rewards) {
    std::vector<std::string> names;
    names.reserve(rewards.size());
    for (const Reward& reward : rewards) names.push_back(reward.ToString());
    return names;
}

// --- What each screen plays as it opens

TEST(EventStageAnimations, TheProgressChoosesWhatTheCurrentStagePlays) {
    using S = RewardRushExtendedState;
    using K = StageAnimationKind;
    // The rows spell out how `current`, a count over the whole event, splits into a stage and a
    // board within it, both from zero. Stage 1 begins at 3 and stage 2 at 8, so 4 is board 1 of
    // stage 1 and 10 is board 2 of stage 2. A win has already moved `current` on: Won at 8 means
    // that the eighth board, the last of stage 1, was just finished, and Won at 15 gives 15 - 8 =
    // 7, one past the last board's index.
    const struct {
        S state;
        int current;
        bool showcase;
        K kind;
        int board;
        int startStage;
    } cases[] = {
        {S::Default, 0, true, K::Default, 0, 2},  // from the intro: down from the last stage
        {S::Default, 4, false, K::Default, 1, 1},
        {S::Default, 10, true, K::Default, 2, 2},  // already on the last stage: no slide
        {S::Lost, 3, false, K::FirstLost, 0, 1},   // the first board of stage 1
        {S::Lost, 5, false, K::Lost, 2, 1},        // walks back two boards
        {S::Won, 4, false, K::WonLevel, 1, 1},
        {S::Won, 8, false, K::WonStage, 0, 1},   // stage 1 done: the container starts on it
        {S::Won, 15, false, K::WonLevel, 7, 2},  // the last board of all
        {S::Completed, 15, false, K::Completed, 0, 2},
    };
    for (const auto& c : cases) {
        const StageAnimationChoice choice = ChooseStageAnimation(c.state, c.current, c.showcase);
        EXPECT_EQ(choice.kind, c.kind) << c.current;
        // For a completed event only the kind is compared, so the board and the stage in that row
        // have no effect on the result.
        if (c.kind != K::Completed) {
            EXPECT_EQ(choice.current, c.board) << c.current;
            EXPECT_EQ(choice.startStage, c.startStage) << c.current;
        }
    }
}

// A win has already raised `current` when the island opens, so the animation must start one view
// back: Won at 4 starts at view 3 and ends where Default at 4 stands. Won at 9 is the finished
// island, which gets its own kind but still starts one back, at 8.
TEST(EventStageAnimations, TheIslandAnimatesTheBoardJustWon) {
    using S = TropicalAdventureState;
    using K = IslandAnimationKind;
    const struct {
        S state;
        int current;
        K kind;
        int startView;
    } cases[] = {{S::Default, 4, K::Default, 4},
                 {S::Won, 4, K::Won, 3},
                 {S::Won, 9, K::Complete, 8},
                 {S::Completed, 9, K::None, 0}};
    for (const auto& c : cases) {
        const IslandAnimationChoice choice = ChooseIslandAnimation(c.state, c.current);
        EXPECT_EQ(choice.kind, c.kind) << c.current;
        // Unlike the stages' test, the start view is compared for the completed row too, so a
        // choice of no animation must still carry 0.
        EXPECT_EQ(choice.startView, c.startView) << c.current;
    }
}

// --- The screens in the whole game

/// The reward popup and the end popup, each as a plain popup that the test closes, with what they were asked for.
struct RewardsStandIn final : IShopPopups {
    RewardsStandIn(ICarViews& views, IShopPopups& real) : views_(views), real_(real) {}

    PopupPtr ShowReward(const std::vector<Reward>& rewards, Callback onClose, std::string prefab) override {
        shown.push_back({rewards, prefab});
        return views_.Popups().Common().ShowSavesLost(std::move(onClose));
    }

    // From here on the calls go to the real popups unchanged, so replacing the reward popup leaves
    // the rest of the shop's behaviour as it is.
    bool HasShop() const override { return real_.HasShop(); }
    PopupPtr ShowPayments(Callback onSuccess, Callback onFail) override {
        return real_.ShowPayments(onSuccess, onFail);
    }
    PopupPtr ShowPaymentsInLosingFlow(Callback onSuccess, Callback onFail) override {
        return real_.ShowPaymentsInLosingFlow(onSuccess, onFail);
    }
    PopupPtr ShowPaymentsConfirm(Callback onClose) override { return real_.ShowPaymentsConfirm(onClose); }
    PopupPtr ShowShopSaleBonus(const ExchangePack& pack) override { return real_.ShowShopSaleBonus(pack); }
    PopupPtr ShowPromotion(PromoSource source) override { return real_.ShowPromotion(source); }
    PopupPtr ShowRemoveAdsPromotion(const PromoEntity& promo, Callback onClose) override {
        return real_.ShowRemoveAdsPromotion(promo, onClose);
    }
    PopupPtr ShowMultiplyCoinsPopup(Callback onClose) override { return real_.ShowMultiplyCoinsPopup(onClose); }
    PopupPtr ShowSpin(Callback onClose) override { return real_.ShowSpin(onClose); }
    PopupPtr ShowTutorialFreeSpin(Callback onClose) override { return real_.ShowTutorialFreeSpin(onClose); }
    PopupPtr ShowSpinReward(const SpinReward& reward, Callback onClose) override {
        return real_.ShowSpinReward(reward, onClose);
    }
    PopupPtr ShowSpinNotification(std::function<void(bool)> onClose) override {
        return real_.ShowSpinNotification(onClose);
    }
    PopupPtr ShowReview(Callback onClose) override { return real_.ShowReview(onClose); }

    struct Shown {
        std::vector<Reward> rewards;
        std::string prefab;
    };
    // Both are references that this object does not own, so the views and the real popups must
    // outlive it.
    ICarViews& views_;
    IShopPopups& real_;
    // In the order of the calls and not cleared between openings: a test that opens a second chest
    // waits for a size of 2.
    std::vector<Shown> shown;
};

// Passes the two intros on to the real popups, because tests tap through them, and counts the
// requests for the end popup. What is not overridden here is left to the base class.
struct EndStandIn final : EmptyLiveOpsPopups {
    explicit EndStandIn(ICarViews& views, ILiveOpsPopups& real)
        : EmptyLiveOpsPopups(views), views_(views), real_(real) {}

    PopupPtr ShowRewardRushExtendedIntro() override { return real_.ShowRewardRushExtendedIntro(); }
    PopupPtr ShowTropicalAdventureIntro() override { return real_.ShowTropicalAdventureIntro(); }
    PopupPtr ShowLiveOpsEnd(Callback onClose) override {
        ++ends;
        // The same plain popup as for rewards, so `CloseStandIn` answers both. A test must know
        // which of the two it is waiting for, by the count or by the recorded rewards.
        return views_.Popups().Common().ShowSavesLost(std::move(onClose));
    }

    ICarViews& views_;
    ILiveOpsPopups& real_;
    // Counts up over the whole test. Tests take its value before they end an occurrence and wait
    // for that value plus one.
    int ends = 0;
};

// A game with a saved player at level 120, left without an event intro on top. Tests then set
// their own occurrence with `RunExtended` or `RunIsland`, which replaces whatever the calendar
// offered.
class EventStages : public testing::Test, public PlayingGame {
protected:
    EventStages()
        : PlayingGame(SavedPlayer(120, {}), [](PlayingGame& game) {
              // The doubles are registered in the callback given to the base class, because the
              // constructor's body below already expects to find them among the views.
              MakeDouble<IShopPopups, RewardsStandIn>(game.ViewDoubles(), nullptr);
              MakeDouble<ILiveOpsPopups, EndStandIn>(game.ViewDoubles(), nullptr);
          }) {
        ICarViews& views = Views();
        rewards_ = &static_cast<RewardsStandIn&>(views.Popups().Shop());
        ends_ = &static_cast<EndStandIn&>(views.Popups().LiveOps());
        // This week's event may be introduced on the way in.
        Wait(2);
        // An intro left open would cover the map and take the first tap or back key of the test.
        // Which of the two appears depends on the running week, so an absent one is passed over.
        for (const char* intro : {"RewardRushExtendedIntroPopup", "TropicalAdventureIntroPopup"}) {
            if (!IsShown(intro)) continue;
            Press(Key::Escape);
            WaitUntilGone(intro);
        }
    }

    IRewardRushExtended& Extended() { return Services().LiveOps().RewardRushExtended(); }
    ITropicalAdventure& Island() { return Services().LiveOps().TropicalAdventure(); }
    std::int64_t Now() { return Platform().Clock().UtcMilliseconds(); }

    /// An occurrence of the first model of the content, begun an hour ago, with the stored progress at `current`.
    void RunExtended(int current, RewardRushExtendedState state) {
        const auto& table = ApplicationServices().SettingsService().Content().extendedRewardRush;
        // The start lies one hour back and the duration is a day, so the occurrence is running
        // with 23 hours left. The header's time in the test of the last prize follows from these
        // two numbers.
        const LiveOpEntity<RewardRushExtendedModel> entity{table->at(0),
                                                           {.startTime = Now() - 3'600'000, .duration = kDay}};
        Extended().Manager().SetEntity(entity);
        RewardRushExtendedProgress& progress = State().rewardRushExtendedProgress;
        // Ties the progress to this very occurrence by the model's id and the start time. The two
        // fields are written after the reset, so that the values the test asked for are the ones
        // that stand.
        progress.Reset(entity.model->Id(), entity.duration.startTime);
        progress.current = current;
        progress.state = state;
    }

    // The island's counterpart of `RunExtended`. It reads the model from the settings at the time
    // of the call, so a test that replaces the settings must do so first.
    void RunIsland(int current, TropicalAdventureState state) {
        const auto& table = ApplicationServices().SettingsService().Content().eventMiniEpisode;
        const LiveOpEntity<TropicalAdventureModel> entity{table->at(0),
                                                          {.startTime = Now() - 3'600'000, .duration = kDay}};
        Island().Manager().SetEntity(entity);
        TropicalAdventureProgress& progress = State().miniEpisodeProgress;
        progress.Reset(entity.model->Id(), entity.duration.startTime);
        progress.current = current;
        // `current` counts the boards won, including the one just won when the state is Won: 3
        // with Won means that the third board was finished and its chest is still to be shown.
        progress.state = state;
    }

    // Looked up anew at each call, so it stays right when a test closes the stages and opens them
    // again.
    Node Container() { return At("RewardRushExtendedStages/Stages/Container"); }
    // The unit of the scroll. The container rests at y = 0 for the middle stage, at plus one
    // height for the first and at minus one height for the last.
    float StageHeight() { return Container().Parent().Size().y; }
    void CloseStandIn() { Tap("SavesLostPopup/OkButton"); }
    bool OnMap() { return IsShown("MapScreen"); }
    void Wait(float seconds) { TestDriver::Run(seconds); }

    // In milliseconds, the unit of the platform's clock and of an occurrence's start.
    static constexpr std::int64_t kDay = 24 * 3600 * 1000LL;
    RewardsStandIn* rewards_;
    EndStandIn* ends_;
};

TEST_F(EventStages, AFinishedStageShowsItsRewardThenScrollsToTheNext) {
    RunExtended(8, RewardRushExtendedState::Won);
    Tap("IconRewardRushExtendedWindow_2.0/Button");
    WaitUntil([&] { return !rewards_->shown.empty(); }, "the stage's reward");
    EXPECT_EQ(rewards_->shown[0].prefab, "EventYourRewardExtended_2v3");
    // The argument counts stages from zero, so 1 is the stage that ends with the eighth board,
    // called Stage2 in the view's node names.
    EXPECT_EQ(Names(rewards_->shown[0].rewards), Names(Extended().Entity().Model().StageRewards(1)));
    EXPECT_FLOAT_EQ(Container().AnchoredPosition().y, 0) << "the finished stage is in view";
    // The win is settled while the reward is still open, before the player closes it.
    EXPECT_EQ(State().rewardRushExtendedProgress.state, RewardRushExtendedState::Default) << "settled";

    CloseStandIn();
    Wait(1.5F);
    EXPECT_FALSE(CanTap(At("RewardRushExtendedStage3/Levels/Level1"))) << "not while it scrolls";
    Wait(2.0F);
    // The finished stage was at 0, so one height further down puts the last stage in view, 3.5
    // seconds after the reward was closed.
    EXPECT_NEAR(Container().AnchoredPosition().y, -StageHeight(), 1);
    // The third stage's first board starts the ninth level.
    Tap("RewardRushExtendedStage3/Levels/Level1");
    WaitUntil([&] { return !IsShown("RewardRushExtendedStages"); }, "the level");
}

TEST_F(EventStages, TheLastBoardsPrizeKeepsTheTimeInTheHeaderAndLeadsToTheMap) {
    RunExtended(15, RewardRushExtendedState::Won);
    Tap("IconRewardRushExtendedWindow_2.0/Button");
    WaitUntil([&] { return !rewards_->shown.empty(); }, "the last prize");
    EXPECT_EQ(rewards_->shown[0].prefab, "EventYourRewardExtended_3v3");
    // The screen outlives its occurrence here: the entity is already empty while the prize is
    // shown, so the header cannot depend on it any more.
    EXPECT_TRUE(Extended().Entity().IsEmpty()) << "completed, the occurrence is no longer offered";
    Wait(1);
    // 24 hours less the hour already gone leaves 23, and the few seconds spent opening the screen
    // bring that just below, to 22h 59m. The second waited before gives the header time to refresh
    // after the occurrence was completed.
    EXPECT_EQ(Text("RewardRushExtendedStages/Header/Time/Text"), "22h 59m");
    CloseStandIn();
    WaitUntil([&] { return OnMap(); }, "the map");
}

TEST_F(EventStages, TheIntroSlidesFromTheLastStageDownToThePlayers) {
    RunExtended(0, RewardRushExtendedState::Default);
    Views().Popups().LiveOps().ShowRewardRushExtendedIntro();
    Tap("RewardRushExtendedIntroPopup/OkButton");
    WaitFor("RewardRushExtendedStages");
    // Two frames are enough for the screen to be laid out but too few for the slide to have moved
    // it by more than the tolerance.
    Step(2);
    EXPECT_NEAR(Container().AnchoredPosition().y, -StageHeight(), 1) << "starts on the last stage";
    Wait(1);
    EXPECT_FALSE(CanTap(At("RewardRushExtendedStages/Header/Back"))) << "not while it slides";
    Wait(2.5F);
    EXPECT_NEAR(Container().AnchoredPosition().y, StageHeight(), 1) << "ends on the first";
    // The tap also shows that the screen takes input again once the slide is over.
    Tap("RewardRushExtendedStage1/Levels/Level1");
}

// The stages keep the back key while they slide to the player's stage. A start popup that comes over them meanwhile
// (from the quest's button, which an occurrence that begins shows above them) leads into a level that needs the key.
TEST_F(EventStages, ALevelStartedWhileTheStagesSlideHasTheBackKey) {
    RunExtended(0, RewardRushExtendedState::Default);
    Views().Popups().LiveOps().ShowRewardRushExtendedIntro();
    Tap("RewardRushExtendedIntroPopup/OkButton");
    WaitFor("RewardRushExtendedStages");
    Wait(1);
    // Guards the setup: if the slide were already finished, the rest would pass without testing
    // the handover of the back key. It must therefore stop the test and not merely report.
    ASSERT_FALSE(CanTap(At("RewardRushExtendedStages/Header/Back"))) << "still sliding";
    Views().Popups().Level().ShowLevelStart(TextLevel(kOneRedMatch, 120), GameType::RegularGame);
    TapPlay();
    WaitForIntro();
    LeaveLevel();
}

TEST_F(EventStages, ABoardPlayedFromItsStageMovesTheAvatarOn) {
    RunExtended(0, RewardRushExtendedState::Default);
    Views().Screens().Events().ShowRewardRushExtended(LiveOpsShowSource::Icon, false);
    const StoredSolution solution = StoredSolution::Of(Extended().Entity().Model().boards.at(0));
    // The stored taps win only on the board that these seeds produce, and the seeds apply to the
    // next game, so they are set before the board is tapped.
    Play().UseSeedsForNextGame(solution.seeds);
    Tap("RewardRushExtendedStage1/Levels/Level1");
    WaitForIntro();
    for (const Point arrow : solution.taps) Move(arrow);
    // The steps that follow need the won popup, so any other result ends the test here.
    ASSERT_EQ(WaitForResult(), GameResult::Won);
    Tap("LevelWonPopup/NextButton");
    WaitFor("RewardRushExtendedStages");
    EXPECT_EQ(State().rewardRushExtendedProgress.current, 1);
    // The avatar jumps from the first board to the second, which then takes the tap.
    const Node avatar = At("RewardRushExtendedStage1/Avatar");
    const Vec2 first = Vec2(At("RewardRushExtendedStage1/Spots/Spot1").Position());
    EXPECT_NEAR(avatar.Position().x, first.x, 1) << "starts on the board just won";
    Tap("RewardRushExtendedStage1/Levels/Level2");
    WaitUntil([&] { return !IsShown("RewardRushExtendedStages"); }, "the second level");
}

TEST_F(EventStages, TheIntroOpensTheStagesFromItsCrossOnlyWhereClosingIsNotAllowed) {
    // Swaps in a copy of the settings whose gatekeeper differs in one flag. The gatekeeper is
    // copied as well, since the settings hold it by shared pointer and a change in place would
    // reach the old content too.
    const auto allowClosing = [&](bool allowed) {
        auto settings = std::make_shared<Settings>(ApplicationServices().SettingsService().Content());
        auto gatekeeper = std::make_shared<Gatekeeper>(ApplicationServices().SettingsService().GetGatekeeper());
        gatekeeper->eventPopupClose = allowed;
        settings->gatekeeper = Rows<Gatekeeper>{gatekeeper};
        ApplicationServices().SettingsService().Replace(settings);
    };
    // Only the cross with closing not allowed leads to the stages; the back key closes the intro
    // in both settings.
    const struct {
        bool allowed;
        const char* how;  // a button, or the back key
        bool opens;
    } cases[] = {
        {true, "MainWindow/Close", false}, {true, "", false}, {false, "", false}, {false, "MainWindow/Close", true}};
    for (const auto& c : cases) {
        RunExtended(4, RewardRushExtendedState::Default);
        allowClosing(c.allowed);
        Views().Popups().LiveOps().ShowRewardRushExtendedIntro();
        WaitFor("RewardRushExtendedIntroPopup");
        Wait(1);
        if (*c.how)
            Tap(std::string("RewardRushExtendedIntroPopup/") + c.how);
        else
            Press(Key::Escape);
        WaitUntilGone("RewardRushExtendedIntroPopup");
        // Longer than the 3.5 seconds after which the slide from the intro has ended, so an opened
        // screen is at rest. It also gives a screen that should stay away the time to appear.
        Wait(4);
        EXPECT_EQ(IsShown("RewardRushExtendedStages"), c.opens) << c.allowed << c.how;
        // With `current` at 4 the player is on the middle stage, which rests at 0.
        if (c.opens) EXPECT_NEAR(Container().AnchoredPosition().y, 0, 1) << "slid down to stage 1";
        // Returns to the map, so that the next row starts from the same place whether or not the
        // stages were opened.
        Views().Screens().ShowMenu(SubScreenType::Map);
        Wait(1);
    }
}

TEST_F(EventStages, TheBackKeyClosesAnOpenBubbleFirst) {
    RunExtended(4, RewardRushExtendedState::Default);
    Views().Screens().Events().ShowRewardRushExtended(LiveOpsShowSource::Icon, false);
    Tap("RewardRushExtendedStage2/YellowBubble");
    WaitFor("RewardRushExtendedStage2/Bubble/Child");
    Press(Key::Escape);
    WaitUntilGone("RewardRushExtendedStage2/Bubble/Child");
    EXPECT_TRUE(IsShown("RewardRushExtendedStages"));
    // Nothing of the bubble stays over the boards.
    WaitUntil([&] { return CanTap(At("RewardRushExtendedStage2/Levels/Level2")); }, "the next board");
    Press(Key::Escape);
    WaitUntil([&] { return OnMap(); }, "the map");
}

TEST_F(EventStages, AnOccurrenceThatEndsOnScreenEndsAtTheMap) {
    struct Case {
        const char* how;
        bool endsBeforeOpening;
    };
    // The occurrence ends either five frames after the screen opened or before it opens at all.
    // Both must show the end popup once and lead to the map when it is closed.
    for (const Case c : {Case{"open", false}, Case{"intro left open past the end", true}}) {
        // Needed in each round, as the round before left the entity empty.
        RunExtended(1, RewardRushExtendedState::Default);
        // Taken anew in each round, because the count carries over from the round before.
        const int ends = ends_->ends;
        if (c.endsBeforeOpening) Extended().Manager().SetEntity({});
        Views().Screens().Events().ShowRewardRushExtended(LiveOpsShowSource::PlayIntro, true);
        Step(5);
        // An empty entity stands for an occurrence that is over, without moving the clock.
        if (!c.endsBeforeOpening) Extended().Manager().SetEntity({});
        WaitUntil([&] { return ends_->ends == ends + 1; }, c.how);
        CloseStandIn();
        WaitUntil([&] { return OnMap(); }, c.how);
    }
}

TEST_F(EventStages, TheIslandPaysAChestThenStartsTheNextBoard) {
    RunIsland(6, TropicalAdventureState::Won);
    Views().Screens().Events().ShowTropicalAdventure(true);
    WaitUntil([&] { return !rewards_->shown.empty(); }, "the chest's reward");
    EXPECT_EQ(rewards_->shown[0].prefab, "EventYourReward");
    // The island's rewards are asked for by the number of boards won, here 6, together with the id
    // in the progress that `RunIsland` has just set.
    EXPECT_EQ(Names(rewards_->shown[0].rewards), Names(Island().StageRewards(State().miniEpisodeProgress.id, 6)));
    EXPECT_FALSE(IsShown("TropicalAdventureView/Chests/Chest2")) << "the chest of board 6 is open";
    EXPECT_TRUE(IsShown("TropicalAdventureView/Chests/Chest1"));
    CloseStandIn();
    WaitFor("PreLevelPopup");
}

// The boards won show their tick, the next one stands apart as the rushes' do, and its level start names the board.
TEST_F(EventStages, TheIslandMarksTheBoardsWonAndTheNextApart) {
    // Nodes are numbered from one, so after three wins nodes 1 to 3 are done, node 4 is the
    // current one and node 5 is locked. The level's title follows the same count, 3 + 1 = 4.
    const auto picture = [&](int node) {
        return At(fmt::format("TropicalAdventureView/Nodes/Node{}/Icon", node)).Require<Image>()->GetSprite().Name();
    };
    RunIsland(3, TropicalAdventureState::Won);
    Views().Screens().Events().ShowTropicalAdventure(true);
    WaitUntil([&] { return !rewards_->shown.empty(); }, "the first chest");
    CloseStandIn();
    WaitFor("PreLevelPopup");
    EXPECT_EQ(Text("PreLevelPopup/Title"), "Island level 4");
    for (int node = 1; node <= 3; ++node) EXPECT_EQ(picture(node), "Map/LevelDone") << node;
    EXPECT_EQ(picture(4), "Map/LevelCurrent");
    EXPECT_EQ(picture(5), "Map/LevelLocked");
    EXPECT_EQ(At("TropicalAdventureView/Avatar/Icon").Require<Image>()->GetSprite().Name(), "UI/CarRed")
        << "a player without a picture drives the red car, as on the map and in the rush";
}

TEST_F(EventStages, AChestWithMoreRewardsThanSlotsShowsThoseThatFit) {
    auto settings = std::make_shared<Settings>(ApplicationServices().SettingsService().Content());
    // The model is copied before it is changed, as the content shares it by pointer.
    auto model = std::make_shared<TropicalAdventureModel>(*settings->eventMiniEpisode->at(0));
    // The two lists run in parallel, one quantity for each type. Seven entries are one more than
    // the bubble has slots.
    model->rewardTypes = {"COIN", "CLEAN", "POLICE", "SPRAYER", "REWIND", "FUEL", "LIVES_NOLIMIT"};
    model->rewardQuantities = {500, 1, 1, 1, 1, 2, 3'600'000};
    settings->eventMiniEpisode = Rows<TropicalAdventureModel>{model};
    ApplicationServices().SettingsService().Replace(settings);
    // Comes after the replacement, because the occurrence takes its model from the content in
    // force at this moment.
    RunIsland(0, TropicalAdventureState::Default);
    Views().Screens().Events().ShowTropicalAdventure(false);
    Tap("TropicalAdventureView/Chests/Chest1");
    WaitFor("TropicalAdventureView/BigBubbles/Bubble1/Child");
    Wait(1);
    std::vector<std::string> shown;
    // Walks the active nodes in order and keeps those named as slots, so a slot that the screen
    // hides would not be counted and the order of the rewards is checked as well.
    for (const Node slot : At("TropicalAdventureView/BigBubbles/Bubble1/Child").Subtree(Among::Active)) {
        if (!slot.Name().starts_with("Image")) continue;
        shown.push_back(fmt::format("{} {}", slot.Find("Icon").Require<Image>()->GetSprite().Name(),
                                    slot.Find("Count").Require<Label>()->Text()));
    }
    // The first six, in the chest's order; the unlimited lives, seventh, have no slot.
    EXPECT_THAT(shown, testing::ElementsAre("UI/Coin ×500", "UI/Clown ×1", "UI/Police ×1", "UI/TowTruck ×1",
                                            "UI/Joker ×1", "UI/Fuel ×2"));
}

TEST_F(EventStages, TheEndOfTheIslandWaitsForAPendingChestButNotAfterIt) {
    RunIsland(3, TropicalAdventureState::Won);
    Tap("IconTropicalAdventure/Button");
    WaitUntil([&] { return !rewards_->shown.empty(); }, "the chest's reward");
    // Taken while the chest's reward is open and before the occurrence is removed, so both halves
    // of the test measure against it.
    const int ends = ends_->ends;
    Island().Manager().SetEntity({});
    // A few frames in which the screen could react to the missing occurrence; the end must hold
    // back while the reward popup is open.
    Step(5);
    EXPECT_EQ(ends_->ends, ends) << "a reward is waiting";
    CloseStandIn();
    WaitUntil([&] { return OnMap(); }, "the map, as the occurrence is gone");

    // Seen and paid, the chest no longer holds back the end.
    RunIsland(3, TropicalAdventureState::Won);
    Views().Screens().Events().ShowTropicalAdventure(false);
    // The first chest is still in the record, so the second makes it two.
    WaitUntil([&] { return rewards_->shown.size() == 2; }, "the second chest");
    CloseStandIn();
    // Lets the screen carry on after the reward was closed, so that the occurrence ends with no
    // chest pending.
    Wait(0.5F);
    Island().Manager().SetEntity({});
    WaitUntil([&] { return ends_->ends == ends + 1; }, "the end popup");
}

TEST_F(EventStages, TheIslandsInfoBubbleGivesTheBackKeyBackWhenTheIslandCloses) {
    RunIsland(0, TropicalAdventureState::Default);
    Views().Popups().LiveOps().ShowTropicalAdventureIntro();
    Tap("TropicalAdventureIntroPopup/Button");
    WaitFor("TropicalAdventureView");
    Tap("TropicalAdventureTopBar/Info");
    WaitFor("TropicalAdventureTopBar/InfoBubble/Child");
    // The level replaces the island with its bubble still open; the back key must work in the level.
    Tap("TropicalAdventureView/Nodes/Node1");
    Tap("PreLevelPopup/FuelButtonPlay");
    WaitForIntro();
    Press(Key::Escape);
    // Reaching the island again shows that the level received the key. Had the bubble kept it, the
    // press would not have led out of the level.
    WaitFor("TropicalAdventureView");
}

}  // namespace
}  // namespace Vantor
