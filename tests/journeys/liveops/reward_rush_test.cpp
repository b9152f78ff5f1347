#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/map/contracts/i_visitable.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_blend.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/image.h"
#include "tests/journeys/support/finish.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/popup_cover.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

/// Notes which reward popups were asked for, and closes each a frame later; the shop's other popups are the game's.
struct RewardsSeen final : IShopPopups {
    RewardsSeen(ICarViews& views, IShopPopups& built) : views_(views), shop_(built) {}

    PopupPtr ShowReward(const std::vector<Reward>& rewards, Callback onClose, std::string prefab) override {
        shown.push_back({rewards, prefab});
        if (onClose) views_.ApplicationServices().Rx().NextFrame(views_.Life(), std::move(onClose));
        return nullptr;
    }
    bool HasShop() const override { return shop_.HasShop(); }
    PopupPtr ShowPayments(Callback onSuccess, Callback onFail) override {
        return shop_.ShowPayments(std::move(onSuccess), std::move(onFail));
    }
    PopupPtr ShowPaymentsInLosingFlow(Callback onSuccess, Callback onFail) override {
        return shop_.ShowPaymentsInLosingFlow(std::move(onSuccess), std::move(onFail));
    }
    PopupPtr ShowPaymentsConfirm(Callback onClose) override { return shop_.ShowPaymentsConfirm(std::move(onClose)); }
    PopupPtr ShowShopSaleBonus(const ExchangePack& pack) override { return shop_.ShowShopSaleBonus(pack); }
    PopupPtr ShowPromotion(PromoSource source) override { return shop_.ShowPromotion(source); }
    PopupPtr ShowRemoveAdsPromotion(const PromoEntity& promo, Callback onClose) override {
        return shop_.ShowRemoveAdsPromotion(promo, std::move(onClose));
    }
    PopupPtr ShowMultiplyCoinsPopup(Callback onClose) override {
        return shop_.ShowMultiplyCoinsPopup(std::move(onClose));
    }
    PopupPtr ShowSpin(Callback onClose) override { return shop_.ShowSpin(std::move(onClose)); }
    PopupPtr ShowTutorialFreeSpin(Callback onClose) override { return shop_.ShowTutorialFreeSpin(std::move(onClose)); }
    PopupPtr ShowSpinReward(const SpinReward& reward, Callback onClose) override {
        return shop_.ShowSpinReward(reward, std::move(onClose));
    }
    PopupPtr ShowSpinNotification(std::function<void(bool)> onClose) override {
        return shop_.ShowSpinNotification(std::move(onClose));
    }
    PopupPtr ShowReview(Callback onClose) override { return shop_.ShowReview(std::move(onClose)); }

    std::vector<std::pair<std::vector<Reward>, std::string>> shown;

private:
    ICarViews& views_;
    IShopPopups& shop_;
};

/// A player at the end of the map, for whom the game's own reward rush runs.
class RewardRushViews : public testing::Test, public PlayingGame {
protected:
    /// `prepare` runs before the first frame, as to add doubles.
    explicit RewardRushViews(const Prepare& prepare = {}) : PlayingGame(SavedPlayer(120, {}), prepare) {}

    IRewardRush& Rush() { return Services().LiveOps().RewardRush(); }
    RewardRushProgress& Progress() { return State().happeningProgress; }

    /// From the map's icon.
    void OpenScreen() {
        Tap("IconEventWindow_2.0/Button");
        WaitFor("EventWindow2");
    }
    /// As the map's entrance does for a player who has not met this week's rush.
    void Introduce() {
        ApplicationServices().PlayerPrefs().DeleteKey("happening_intro_last_show");
        ASSERT_TRUE(Views().LiveOps().RewardRush().Introductor().ShowIntroIfShould(false));
    }
    /// Taps the next board, with a known way to win it, and waits for the level.
    StoredSolution PlayNext(int board) {
        const StoredSolution solution = StoredSolution::Of(Rush().Entity().Model().boards.at(board - 1));
        Play().UseSeedsForNextGame(solution.seeds);
        Tap(fmt::format("EventWindow2/Board{}/Button", board));
        WaitForIntro();
        return solution;
    }
    /// The won popup names the board just won.
    void WinAndGoOn(const StoredSolution& solution) {
        const int board = Rush().Level();
        for (const Point arrow : solution.taps) Move(arrow);
        EXPECT_EQ(WaitForResult(), GameResult::Won);
        WaitFor("LevelWonPopup/Title");
        EXPECT_EQ(Text("LevelWonPopup/Title"), fmt::format("Event level {}", board));
        Tap("LevelWonPopup/NextButton");
        WaitFor("EventWindow2");
    }
    /// Until the screen has told what happened and takes taps again.
    void WaitForTheStory() {
        WaitUntil([this] { return CanTap(At("EventWindow2/Back")); }, "the screen's buttons");
    }
    /// Whether the avatar stands on the board, to a pixel.
    bool StandsOn(int board) {
        const Vec2 stand = ScreenPointOf(At(fmt::format("EventWindow2/Board{}/AvatarPosition", board)));
        return glm::distance(ScreenPointOf(At("EventWindow2/Avatar")), stand) < 1;
    }
    std::string IconPicture() { return At("IconEventWindow_2.0/Icon").Require<Image>()->GetSprite().Name(); }

    /// The same window with the other model of the content.
    LiveOpEntity<RewardRushModel> OtherWeek(const LiveOpEntity<RewardRushModel>& week) {
        for (const auto& model : ApplicationServices().SettingsService().Content().rewardRush.value())
            if (model->id != week.Model().id) return {model, week.duration};
        throw std::logic_error("The content has one reward rush");
    }
};

TEST_F(RewardRushViews, TheMapIconStandsWhileAnOccurrenceRunsAndDrawsEachOne) {
    const LiveOpEntity<RewardRushModel> week = Rush().Entity();
    ASSERT_FALSE(week.IsEmpty());
    WaitFor("IconEventWindow_2.0");
    EXPECT_EQ(Text("IconEventWindow_2.0/Title"), "Reward Rush");
    EXPECT_EQ(IconPicture(), week.Model().icon);
    const std::int64_t left = Views().LiveOps().RewardRush().RemainingTime();
    PlayingGame::Run(0.6F);
    EXPECT_EQ(Text("IconEventWindow_2.0/Time"), TimeLeft(ApplicationServices().TranslationService(), left - 600))
        << "within the minute";

    // Another occurrence while the map is shown brings its own picture.
    const LiveOpEntity<RewardRushModel> other = OtherWeek(week);
    ASSERT_NE(other.Model().icon, week.Model().icon);
    Rush().Manager().SetEntity(other);
    EXPECT_EQ(IconPicture(), other.Model().icon);

    Rush().Manager().SetEntity({});
    WaitUntilGone("IconEventWindow_2.0");
    Rush().Manager().SetEntity(week);
    WaitFor("IconEventWindow_2.0");
    EXPECT_EQ(IconPicture(), week.Model().icon);
}

TEST_F(RewardRushViews, TheBoardsArePlayedFromTheScreenAndALossWalksBackToTheStart) {
    ASSERT_FALSE(Rush().Entity().IsEmpty());
    OpenScreen();
    WaitForTheStory();
    EXPECT_TRUE(StandsOn(1));
    Tap("EventWindow2/Board2/Button");
    Step(10);
    EXPECT_FALSE(ApplicationServices().GameService().InGame()) << "only the next board starts";

    for (int board = 1; board <= 3; ++board) {
        WinAndGoOn(PlayNext(board));
        WaitForTheStory();
        EXPECT_TRUE(StandsOn(board + 1)) << "the avatar has gone on to the next board";
        EXPECT_EQ(Progress().current, board);
        EXPECT_EQ(Progress().state, RewardRushState::Default) << "the screen has settled the win";
    }

    // Giving up board 4 takes the player back along the track, one board at a time. The question holds its words
    // alone, as nothing else is at stake, and is no taller than they need.
    PlayNext(4);
    Press(Key::Escape);
    WaitFor("LoseConfirmationPopupEvents/Exit");
    PlayingGame::Run(1);
    const Node words = At("LoseConfirmationPopupEvents/Description");
    const float empty = words.WorldRect().min.y - At("LoseConfirmationPopupEvents/Buttons").WorldRect().max.y;
    EXPECT_LE(empty, words.WorldRect().Height()) << "an empty band below the words";
    Tap("LoseConfirmationPopupEvents/Exit");
    WaitFor("EventWindow2");
    PlayingGame::Run(0.5F);
    EXPECT_FALSE(StandsOn(4)) << "walking";
    EXPECT_FALSE(StandsOn(1)) << "still walking: three moves of 0.2 s";
    WaitForTheStory();
    EXPECT_TRUE(StandsOn(1));
    EXPECT_EQ(Progress().current, 0);
    EXPECT_TRUE(CanTap(At("EventWindow2/Board1/Button")));

    // The back key leaves for the map.
    Press(Key::Escape);
    WaitUntilGone("EventWindow2");
    WaitFor("IconEventWindow_2.0");
}

/// The same, with the rewards that the game shows written down.
class RewardRushPrize : public RewardRushViews {
protected:
    RewardRushPrize()
        : RewardRushViews(
              [](PlayingGame& game) { MakeDouble<IShopPopups, RewardsSeen>(game.ViewDoubles(), nullptr); }) {}

    RewardsSeen& rewards = static_cast<RewardsSeen&>(Views().Popups().Shop());
};

TEST_F(RewardRushPrize, TheFifthWinShowsThePrizeAndTheMapWithoutTheEvent) {
    const std::vector<Reward> prize = Rush().Entity().Model().PackRewards();
    Progress().current = 4;
    OpenScreen();
    WaitForTheStory();
    EXPECT_TRUE(StandsOn(5));

    WinAndGoOn(PlayNext(5));
    WaitUntil([&] { return !rewards.shown.empty(); }, "the prize");
    ASSERT_EQ(rewards.shown.size(), 1U);
    EXPECT_EQ(rewards.shown[0].second, "EventYourReward");
    ASSERT_EQ(rewards.shown[0].first.size(), prize.size());
    for (std::size_t i = 0; i < prize.size(); ++i) EXPECT_EQ(rewards.shown[0].first[i].ToString(), prize[i].ToString());
    EXPECT_EQ(Progress().state, RewardRushState::Completed);
    WaitUntilGone("EventWindow2");
    Step(30);
    EXPECT_FALSE(IsShown("IconEventWindow_2.0")) << "the completed event leaves the map";
}

TEST_F(RewardRushViews, AWeekPlayedThroughPaysOnceAndTheClockBringsTheNextWeek) {
    const LiveOpEntity<RewardRushModel> week = Rush().Entity();
    ASSERT_FALSE(week.IsEmpty());
    const std::vector<Reward> prize = week.Model().PackRewards();
    const auto coinsOf = [](const std::vector<Reward>& rewards) {
        int coins = 0;
        for (const Reward& reward : rewards)
            if (reward.Type() == RewardType::COIN) coins += reward.quantity;
        return coins;
    };
    ASSERT_GT(coinsOf(prize), 0);

    OpenScreen();
    for (int board = 1; board <= 4; ++board) {
        WaitForTheStory();
        WinAndGoOn(PlayNext(board));
    }
    WaitForTheStory();
    const StoredSolution last = PlayNext(5);
    for (const Point arrow : last.taps) Move(arrow);
    ASSERT_EQ(WaitForResult(), GameResult::Won);
    WaitFor("LevelWonPopup/NextButton");
    const int coins = State().stats.coins;
    Tap("LevelWonPopup/NextButton");
    WaitFor("EventYourReward/MainWindow/OkButton");
    Tap("EventYourReward/MainWindow/OkButton");
    WaitUntilGone("EventWindow2");
    EXPECT_EQ(State().stats.coins, coins + coinsOf(prize));
    Step(30);
    EXPECT_FALSE(IsShown("IconEventWindow_2.0"));

    // A synchronisation sets the same week again: it stays completed and pays nothing more.
    Reload(*this);
    Step(30);
    EXPECT_EQ(Progress().state, RewardRushState::Completed);
    EXPECT_EQ(State().stats.coins, coins + coinsOf(prize));
    EXPECT_FALSE(IsShown("IconEventWindow_2.0"));

    // Nothing wakes the game for a start: the player who comes back after the week's end finds the next one, from
    // its first board.
    SetFocus(false);
    SkipTime(static_cast<double>(week.duration.FinishTime() - Platform().Clock().UtcMilliseconds()) / 1000 + 1);
    Step(2);
    SetFocus(true);
    WaitFor("IconEventWindow_2.0");
    const LiveOpEntity<RewardRushModel> next = Rush().Entity();
    ASSERT_FALSE(next.IsEmpty());
    EXPECT_EQ(next.duration.startTime, week.duration.FinishTime());
    EXPECT_NE(next.Model().id, week.Model().id);
    EXPECT_EQ(IconPicture(), next.Model().icon);
    // The other events greet the returning player first; the back key closes their popups.
    PopupsManager& popups = Views().Popups().Manager();
    for (int popup = 0; popup < 5 && popups.Active(); ++popup) {
        Press(Key::Escape);
        PlayingGame::Run(1.5F);
    }
    OpenScreen();
    WaitForTheStory();
    EXPECT_TRUE(StandsOn(1));
    EXPECT_EQ(Progress().current, 0);
    EXPECT_EQ(State().stats.coins, coins + coinsOf(prize));
}

TEST_F(RewardRushViews, TheIntroLeadsToTheScreenWhoseChestAndRulesTheBackKeyCloses) {
    Introduce();
    WaitFor("RewardRushIntroPopup");
    EXPECT_EQ(Text("RewardRushIntroPopup/Title"), "Reward Rush");
    EXPECT_EQ(Text("RewardRushIntroPopup/Time"),
              TimeLeft(ApplicationServices().TranslationService(), Views().LiveOps().RewardRush().RemainingTime()));
    Press(Key::Escape);
    WaitFor("EventWindow2");
    WaitForTheStory();

    Tap("EventWindow2/Information");
    Tap("RewardRushHowToPlayPopup/TapToContinueButton");
    WaitUntilGone("RewardRushHowToPlayPopup");
    Tap("EventWindow2/Information");
    Tap("RewardRushHowToPlayPopup/Close");
    WaitUntilGone("RewardRushHowToPlayPopup");

    Tap("EventWindow2/Teaser");
    WaitFor("EventWindow2/Bubble/Child");
    EXPECT_TRUE(IsShown("EventWindow2/Bubble/Image3")) << "the prize has three rewards";
    EXPECT_FALSE(IsShown("EventWindow2/Bubble/Image4"));
    Press(Key::Escape);
    WaitUntilGone("EventWindow2/Bubble/Child");
    EXPECT_TRUE(IsShown("EventWindow2")) << "the back key has only closed the bubble";
}

TEST_F(RewardRushViews, AnOccurrenceThatEndsUnderTheScreenLeadsToTheMap) {
    OpenScreen();
    WaitForTheStory();
    Tap("EventWindow2/Teaser");
    WaitFor("EventWindow2/Bubble/Child");
    Rush().Manager().SetEntity({});
    WaitUntilGone("EventWindow2");
    EXPECT_FALSE(IsShown("IconEventWindow_2.0"));
    EXPECT_EQ(Progress().current, 0) << "nothing was played";
}

/// A player who is about to reach the level at which the reward rush is introduced, and then does.
class FirstRush : public PlayingGame {
public:
    explicit FirstRush(const char* language = "en", PixelSize screen = HeadlessOptions().size)
        : PlayingGame(SavedPlayer(22, {}), Speaking(language), screen) {
        PlaySolution(22);
        EXPECT_EQ(WaitForResult(), GameResult::Won);
        Tap("LevelWonPopup/NextButton");
    }

    /// Through the rush's intro, its rules and its chest, to the hand on the first board. The intro shows the chest
    /// that its words speak of, and each lesson's bubble leaves the boards and the player's pin in sight.
    void ToTheFirstBoard(std::string_view name) {
        std::set<std::string> pictures;
        for (const Ref<Engine::Image>& image : WaitFor("RewardRushIntroPopup").GetAllInChildren<Engine::Image>())
            pictures.insert(image->GetSprite().Name());
        Tap(WaitFor("RewardRushIntroPopup/OkButton"));
        const Node chest = WaitFor("EventWindow2/Chest/Teaser/Icon");
        EXPECT_TRUE(pictures.contains(chest.Require<Engine::Image>()->GetSprite().Name()))
            << name << ": the intro shows another prize than the chest";
        WaitFor("TutorialLayer/Bubble");
        ExpectTheCourseInSight(fmt::format("{}, the rules' lesson", name));
        Tap("TutorialLayer/Target");
        Tap(WaitFor("RewardRushHowToPlayPopup/TapToContinueButton"));
        WaitUntilGone("RewardRushHowToPlayPopup");
        WaitFor("TutorialLayer/Bubble");
        ExpectTheCourseInSight(fmt::format("{}, the chest's lesson", name));
        ExpectNamedInTheSpot(fmt::format("{}, the chest's lesson", name));
        Tap("TutorialLayer/Target");
        WaitUntilGone("TutorialLayer");
        WaitFor("EventWindow2/Bubble/Child");
    }

    /// A lesson's bubble covers none of the boards nor the player's pin.
    void ExpectTheCourseInSight(std::string_view name) {
        const Rect bubble = At("TutorialLayer/Bubble").WorldRect();
        std::vector<std::string> kept{"EventWindow2/Course/Avatar"};
        for (int board = 1; board <= 5; ++board)
            kept.push_back(fmt::format("EventWindow2/Course/Board{}/Button", board));
        for (const std::string& path : kept) {
            const Rect part = At(path).WorldRect();
            EXPECT_TRUE(bubble.Intersection(part).Empty())
                << name << ": the bubble covers " << path
                << fmt::format(
                       ": the bubble from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f}), it from ({:.2f}, {:.2f}) to "
                       "({:.2f}, {:.2f})",
                       bubble.min.x, bubble.min.y, bubble.max.x, bubble.max.y, part.min.x, part.min.y, part.max.x,
                       part.max.y);
        }
    }

    /// The chest's name lies wholly in the round spot that the lesson leaves undimmed, not half in the dark.
    void ExpectNamedInTheSpot(std::string_view name) {
        const Rect spot = At("EventWindow2/Chest/ChestCutOffImage").WorldRect();
        const Rect words = TextArea(*At("EventWindow2/Chest/Rewards").Get<Label>());
        for (const Vec2 corner :
             {words.min, words.max, Vec2{words.min.x, words.max.y}, Vec2{words.max.x, words.min.y}}) {
            const Vec2 off = (corner - spot.Center()) / (spot.Size() / 2.0F);
            EXPECT_LE(glm::length(off), 1.0F)
                << name << ": \"" << Text("EventWindow2/Chest/Rewards") << "\" leaves the spot at "
                << fmt::format("({:.2f}, {:.2f}), {:.2f} of its radius from its middle", corner.x, corner.y,
                               glm::length(off));
        }
    }

    /// The hand on the first board says so, and its words leave the chest's prizes and every button in sight.
    void ExpectTheFirstBoardNamed(std::string_view words, std::string_view name) {
        ExpectHandSays(*this, At("EventWindow2/Board1/Button").WorldRect(), words, name, At("EventWindow2"));
        EXPECT_TRUE(
            At("PopupCanvas/HandCaption").WorldRect().Intersection(At("EventWindow2/Bubble/Child").WorldRect()).Empty())
            << name << ": the words cover the chest's prizes";
        // The chest's name on the meadow, clear of the finish line and of its prizes' bubble.
        ExpectWordsOnTheirGround(*this, *At("EventWindow2/Chest/Rewards").Get<Label>(),
                                 At("EventWindow2").Require<Engine::Image>()->GetColor(), name);
        // The prizes' counts with room on their tiles.
        for (const Ref<Label>& count : At("EventWindow2/Bubble/Child").GetAllInChildren<Label>()) {
            if (count->GetNode().ActiveInHierarchy() && !count->Text().empty())
                ExpectRoomOnItsTile(*this, *count, fmt::format("{}: the prize \"{}\"", name, count->Text()));
        }
    }
};

class RewardRushUnlock : public testing::Test, public FirstRush {
protected:
    UnlockState Unlock() { return ApplicationServices().UnlockService().RewardRush().State(); }
    bool HandShown() {
        const Node hand = Views().HandDrawer().GO();
        return hand && hand.ActiveInHierarchy();
    }
    /// The bubble stands beside the button it speaks of, and the words that name the button, clear of both.
    void ExpectBubbleBesideItsButton(std::string_view step, std::string_view words = {}) {
        const Rect bubble = At("TutorialLayer/Bubble").WorldRect();
        Rect button = At("TutorialLayer/Target").WorldRect();
        if (!words.empty()) {
            const Rect named = At(words).WorldRect();
            button = {glm::min(button.min, named.min), glm::max(button.max, named.max)};
        }
        const float gap = std::max(bubble.min.y - button.max.y, button.min.y - bubble.max.y);
        EXPECT_GE(gap, 0) << step;
        EXPECT_LE(gap, button.Height() / 2) << step;
    }
};

TEST_F(RewardRushUnlock, TheFirstRushIsShownStepByStepFromTheMap) {
    WaitFor("RewardRushIntroPopup");
    EXPECT_FALSE(IsShown("RewardRushIntroPopup/Close")) << "the first rush cannot be put off";
    Tap("RewardRushIntroPopup/OkButton");
    WaitFor("EventWindow2");

    // The rules first, behind the information button.
    WaitFor("TutorialLayer/Bubble");
    EXPECT_EQ(Text("TutorialLayer/Bubble"), "Tap here to see how the Reward Rush works.");
    ExpectBubbleBesideItsButton("the information");
    Tap("TutorialLayer/Target");
    Tap("RewardRushHowToPlayPopup/TapToContinueButton");
    WaitUntilGone("RewardRushHowToPlayPopup");

    // Then the prize in the chest, which unlocks the event in full.
    WaitFor("TutorialLayer/Bubble");
    EXPECT_EQ(Text("TutorialLayer/Bubble"), "Open the chest to see what you can win!");
    ExpectBubbleBesideItsButton("the chest", "EventWindow2/Chest/Rewards");
    // The hand on the chest leaves its name whole.
    ASSERT_TRUE(HandShown());
    const Rect hand = Views().HandDrawer().GO().Find("Finger/Hand").WorldRect();
    const Rect prizes = TextArea(*At("EventWindow2/Chest/Rewards").Get<Label>());
    EXPECT_TRUE(hand.Intersection(prizes).Empty())
        << "the hand covers \"" << Text("EventWindow2/Chest/Rewards") << "\""
        << fmt::format(
               ": the hand from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f}), the words from ({:.2f}, {:.2f}) to "
               "({:.2f}, {:.2f})",
               hand.min.x, hand.min.y, hand.max.x, hand.max.y, prizes.min.x, prizes.min.y, prizes.max.x, prizes.max.y);
    EXPECT_EQ(Unlock(), UnlockState::View);
    Tap("TutorialLayer/Target");
    WaitUntilGone("TutorialLayer");
    EXPECT_EQ(Unlock(), UnlockState::Full);
    WaitFor("EventWindow2/Bubble/Child");

    // Last, a hand on the first board, which says so and leaves the chest's prizes in sight, and which can be tapped
    // after a moment.
    EXPECT_TRUE(HandShown());
    ExpectTheFirstBoardNamed("Tap the first level to begin!", "the hand on the first level");
    SaveScreenshot(Testing::BuildFolder() / "screenshots" / "rush_first_level.png");
    PlayingGame::Run(1.6F);
    EXPECT_TRUE(CanTap(At("EventWindow2/Board1/Button")));
    PlayingGame::Run(1.6F);
    EXPECT_FALSE(HandShown()) << "the hand goes after three seconds";
}

// The words beside the hand on the first board stand apart from the screen's buttons, the rules' button beside them
// among them, in every language on a short, a tall and a wide screen.
TEST_F(RewardRushUnlock, TheFirstBoardsWordsStandApartFromEveryButtonOnEveryScreen) {
    const auto look = [](FirstRush& game, std::string_view name) {
        game.ToTheFirstBoard(name);
        game.ExpectTheFirstBoardNamed(
            game.ApplicationServices().TranslationService().Translate("RR_Tutorial_FirstLevel"), name);
    };
    look(*this, "en at 540 x 960");
    for (const char* language : kEveryLanguage) {
        for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}, PixelSize{540, 960}}) {
            if (language == std::string_view("en") && screen == HeadlessOptions().size) continue;
            FirstRush game(language, screen);
            look(game, fmt::format("{} at {} x {}", language, screen.x, screen.y));
        }
    }
}

// A day later the week's rush is another, which the game sees as it loses the focus: the screen goes to the map, and
// the lesson's layer with it, before it would point at a button that is no more.
TEST_F(RewardRushUnlock, TheLessonsLayerGoesWithTheScreenThatANewRushCloses) {
    Tap(WaitFor("RewardRushIntroPopup/OkButton"));
    WaitFor("TutorialLayer/Target");
    SkipTime(90'000);
    SetFocus(false);
    Step();
    SetFocus(true);
    PlayingGame::Run(3);
    EXPECT_FALSE(IsShown("EventWindow2"));
    EXPECT_FALSE(IsShown("TutorialLayer"));
}

// The rules' layer dims the screen slowly, the chest's quickly. Each shows its hand and bubble as the dimming ends (the
// rules' a moment before), takes the tap once the screen is dimmed, and the chest's fades away again before the first
// board is pointed at.
TEST_F(RewardRushUnlock, EachLayerDimsTheScreenAtItsOwnPace) {
    Tap(WaitFor("RewardRushIntroPopup/OkButton"));
    const Ref<Image> blend = Views().CarView().Blend().Go().Require<Image>();
    const struct {
        float hand;
        float ready;
        const char* name;
        bool fadesOut;
        const char* words;  ///< that name the button, and are lit with it
    } layers[] = {{2.0F, 2.1F, "information", false, ""}, {0.25F, 0.25F, "chest", true, "EventWindow2/Chest/Rewards"}};
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.ready);
        const Node target = WaitFor("TutorialLayer/Target");
        Step();
        EXPECT_LT(blend->Alpha(), 0.1F);
        PlayingGame::Run(layer.hand - 0.05F);
        EXPECT_FALSE(CanTap(target));
        EXPECT_FALSE(IsShown("TutorialLayer/Bubble"));
        EXPECT_FALSE(HandShown());
        PlayingGame::Run(0.1F);
        EXPECT_TRUE(HandShown());
        EXPECT_TRUE(IsShown("TutorialLayer/Bubble"));
        EXPECT_EQ(CanTap(target), layer.hand == layer.ready);
        PlayingGame::Run(layer.ready - layer.hand + 0.05F);
        EXPECT_TRUE(CanTap(target));
        EXPECT_NEAR(blend->Alpha(), IBlend::kDefaultColor.a, 0.01F);
        EXPECT_TRUE(HandShown());
        ExpectBubbleBesideItsButton(layer.name, layer.words);
        SaveScreenshot(Testing::BuildFolder() / fmt::format("screenshots/rush_tutorial_{}.png", layer.name));
        Tap(target);
        Step();
        EXPECT_EQ(IsShown("TutorialLayer"), layer.fadesOut);
        if (!layer.fadesOut) {
            Tap("RewardRushHowToPlayPopup/TapToContinueButton");
            WaitUntilGone("RewardRushHowToPlayPopup");
            continue;
        }
        EXPECT_LT(blend->Alpha(), IBlend::kDefaultColor.a);
        PlayingGame::Run(0.35F);
        EXPECT_FALSE(IsShown("TutorialLayer"));
    }
}

TEST_F(RewardRushViews, AnUnlockTutorialWithNoRushToShowLetsTheMapGoOn) {
    Rush().Manager().SetEntity({});
    Services().InputService().Deactivate();
    MapEntranceState state{};
    const Lifetime visit;
    const Task<> tutorial = Views().Get<IVisitable, RewardRushTutorialSlot>().Accept(visit, state);
    EXPECT_TRUE(tutorial.IsCompleted()) << "the entrance does not wait for a screen that cannot open";
    EXPECT_TRUE(Services().InputService().IsActive());
    Step(5);
    EXPECT_FALSE(IsShown("RewardRushIntroPopup"));
}

}  // namespace
}  // namespace Vantor
