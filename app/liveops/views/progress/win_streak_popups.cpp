/*
 * Shows the player a win streak event through four popups and applies its tier rewards to the
 * board. The Show functions at the end create the popups through the manager. Each popup carries
 * the caller's onHidden callback, empties it as it is run, and so runs it at most once. The event
 * popup can chain to the explanation and back by wrapping that callback. The reward popup fixes
 * its rewards when it is built, plays them out on timed tweens and applies each one as it lands,
 * through the same TakeWinStreakReward that code outside can call. LandingOf decides both the
 * throwing order and the effect.
 */
#include "app/liveops/views/progress/win_streak_popups.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/audio_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/enum_caster.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/contracts/i_ribbon_panel.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/live_ops_view_controller.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/ui/bases/popup.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "gameplay/boosters/i_boost_controller.h"
#include "gameplay/boosters/i_garage_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {

namespace {

/// Runs `first`, then `then`.
Callback Then(Callback first, Callback then) {
    // With no `first` the result is `then` itself, which may also be empty; that is why `then` is
    // run through CallIfSet below while `first` is called directly.
    if (!first) return then;
    return [first = std::move(first), then = std::move(then)] {
        first();
        CallIfSet(then);
    };
}

// The event popup

struct WinStreakEventPopupReferences : CommonPopupReferences {
    Ref<Label> streakText;
    Ref<Label> boostersText;
    Ref<Label> playText;
    Ref<Label> timerText;
    Node tiersParent;
    Ref<Button> infoButton;
    Ref<Button> playButton;
    Node rootTransform;

    // The base is visited first, so the title, description and close button used by the popup are
    // bound along with the members declared here.
    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("StreakText", streakText);
        member("BoostersText", boostersText);
        member("PlayText", playText, "ButtonPlay/Text");
        member("TimerText", timerText, "Timer/Text");
        member("TiersParent", tiersParent, "Tiers");
        member("InfoButton", infoButton);
        member("PlayButton", playButton, "ButtonPlay");
        member("RootTransform", rootTransform, "MainWindow");
    }
};

struct WinStreakTierReferences : ViewReferences {
    Node checkmarkGameObject;
    Node glowGameObject;
    Node shadowGameObject;
    Node rewardsParent;
    Node badgeParent;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("CheckmarkGameObject", checkmarkGameObject, "Checkmark");
        member("GlowGameObject", glowGameObject, "Glow");
        member("ShadowGameObject", shadowGameObject, "Shadow");
        member("RewardsParent", rewardsParent, "Rewards");
        member("BadgeParent", badgeParent, "Badge");
    }
};

/// A tier's row: its badge, its rewards, a mark once reached and a glow while current.
class WinStreakTierView final : public View<WinStreakTierReferences> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/WinStreakTierRow"};
    // Each tier's row is a little larger than the one before; the current tier's badge beats.
    static constexpr float kRowScale = 0.9F;
    // Multiplied by the tier number and added to the base scale: tier 1 is drawn at 0.92 and tier
    // 5 at 1.0.
    static constexpr float kRowScalePerTier = 0.02F;
    static constexpr float kBeatScale = 1.15F;
    static constexpr float kBeat = 1;
    // One beat is growing, shrinking and resting: 1 + 1 + 0.15 = 2.15 in all before the loop
    // starts over.
    static constexpr float kBeatRest = 0.15F;

    WinStreakTierView(ICarViews& views, WinStreakTier tier) : View(views), tier_(std::move(tier)) {
        // A function rather than a node, so Component() is read when the parent is asked for and
        // not on this line.
        const auto rewards = [this] { return Component().rewardsParent; };
        for (const Reward& reward : tier_.rewards) {
            // A reward with a quantity of zero or less gets no control, so the row shows no empty
            // entry.
            if (reward.quantity > 0) AddChild(std::make_shared<WinStreakTierRewardControl>(views, reward), rewards);
        }
        badge_ = std::make_shared<WinStreakBadge>(views, WinStreakBadge::Kind::TierMark, WinStreakBadgeOptions{},
                                                  tier_.tierNumber);
        AddChild(badge_, [this] { return Component().badgeParent; });
    }

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, Go()); }

    // The marks are worked out from the current tier at each showing and not updated in between;
    // the event popup replaces the rows when the tier changes. With current tier 2, rows 1 and 2
    // have the checkmark, row 2 alone glows, and every other row has the shadow.
    void OnShow() override {
        const auto& parts = Component();
        const int current =
            Services<LiveOpsViewServices>().LiveOps().WinStreakEvent().ProgressManager().GetCurrentTier();
        Go().SetLocalScale(kRowScale + kRowScalePerTier * static_cast<float>(tier_.tierNumber));
        parts.checkmarkGameObject.SetActive(current >= tier_.tierNumber);
        parts.glowGameObject.SetActive(current == tier_.tierNumber);
        parts.shadowGameObject.SetActive(current != tier_.tierNumber);
        if (current != tier_.tierNumber || !badge_->Go()) return;
        // The loop has no end of its own, so it is bound to UntilHidden(); the next OnShow starts
        // a new one if this is still the current tier.
        Tween(UntilHidden(), badge_->Go())
            .Scale(kBeatScale, kBeat)
            .Scale(1, kBeat)
            .Wait(kBeatRest)
            .Loops(Tween::kForever);
    }

    WinStreakTier tier_;
    std::shared_ptr<WinStreakBadge> badge_;
};

class WinStreakEventPopup final : public Popup<WinStreakEventPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/WinStreakEventPopup"};
    static constexpr std::string_view kName = "win_streak_event";

    // The order matters: Remember() stores the model and tier that the rows are built for, so that
    // the first Tick() finds no change. Without it the initial -1 and 0 could look like a change,
    // and the rows would be built twice.
    WinStreakEventPopup(ICarViews& views, Callback onHidden, WinStreakPopupClickAction clickAction)
        : Popup(views, kPrefab, PopupType::WS_EVENT), onHidden_(std::move(onHidden)), clickAction_(clickAction) {
        Remember();
        AddTierRows();
        const auto& parts = Component();
        SetLockit(parts.title, "StreakEventPopup_Title");
        SetLockit(parts.description, "StreakEventPopup_Description");
        SetLockit(parts.streakText, "StreakEventPopup_SubtitleStreak");
        SetLockit(parts.boostersText, "StreakEventPopup_SubtitleBoosters");
        SetLockit(parts.playText, "StreakEventPopup_ButtonPlay");
        // Fills the timer label at once, without relying on when the interval makes its first
        // call.
        Tick();
        // The callback captures `this`, so the interval is tied to timer_, which is made from
        // Life() and ended in OnPopupClose().
        ApplicationServices().Rx().IntervalMilliseconds(
            timer_, [this](std::int64_t) { Tick(); }, kTimeLeftTickMilliseconds);
    }

private:
    IWinStreakEvent& Event() const { return Services<LiveOpsViewServices>().LiveOps().WinStreakEvent(); }

    // Stores what the rows stand for, to be compared in Tick(). An id of -1 means that the entity
    // has no model, and Tick() uses the same value, so a missing model compares equal to a missing
    // model.
    void Remember() {
        const auto entity = Event().Entity();
        modelId_ = entity.model ? entity.model->Id() : -1;
        tier_ = Event().ProgressManager().GetCurrentTier();
    }

    // The rows number the tiers in list order, whatever the configuration says.
    void AddTierRows() {
        // A local vector, so the renumbering below leaves the event's own list alone. The numbers
        // start at 1 because WinStreakTierView compares them with GetCurrentTier() and scales the
        // row by them.
        std::vector<WinStreakTier> tiers = Event().Tiers();
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            tiers[i].tierNumber = static_cast<int>(i) + 1;
            AddChild(std::make_shared<WinStreakTierView>(Views(), tiers[i]),
                     [this] { return Component().tiersParent; });
        }
    }

    // Refreshes the time left on each call, but rebuilds the rows only if the model or the tier
    // differs from the remembered one. If the entity has become empty the old rows stay on screen,
    // and the new state is still remembered so that the same change is not handled again on the
    // next tick.
    void Tick() {
        if (!Go()) return;
        const auto entity = Event().Entity();
        const int modelId = entity.model ? entity.model->Id() : -1;
        if (modelId != modelId_ || Event().ProgressManager().GetCurrentTier() != tier_) {
            if (!entity.IsEmpty()) {
                RemoveChildren();
                AddTierRows();
                // The new rows join a popup that may already be on screen, so they are shown
                // explicitly in that case. The constructor's Tick() comes before any showing and
                // has no need of it.
                if (IsShown()) ShowChildren();
                ForceUpdateLayout();
            }
            Remember();
        }
        Component().timerText->SetText(Event().TimeLeftHumanized());
    }

    void OnPopupShown() override {
        const auto& parts = Component();
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupOpened(kName);
        AddOnClickEvent(parts.close, [this] {
            Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClicks(kName, "x");
            Close();
        });
        AddOnClickEvent(parts.infoButton, [this] { OpenHowToPlayPopup(); });
        AddOnClickEvent(parts.playButton, [this] { OnPlayButtonClicked(); });
        ForceUpdateLayout();
    }

    // Swaps the callback before closing, because OnPopupHidden() runs whatever onHidden_ holds by
    // then. The lambda takes the old callback out of onHidden_ before the assignment puts the
    // lambda in its place. It captures the views, the callback and the click action but not
    // `this`, since its inner part runs after this popup has been hidden.
    void OpenHowToPlayPopup() {
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClicks(kName, "info");
        // The event popup comes back after the explanation, with the caller's own ending.
        onHidden_ = [&views = Views(), remembered = std::move(onHidden_), clickAction = clickAction_] {
            views.Popups().LiveOps().ShowWinStreakEventHowToPlayPopup([&views, remembered, clickAction] {
                // Null means that no event popup was opened, as when the event ended while the
                // explanation was being read. Nobody else would then run the caller's callback, so
                // it is run here.
                if (views.Popups().LiveOps().ShowWinStreakEventPopup(remembered, clickAction) == nullptr) {
                    CallIfSet(remembered);
                }
            });
        };
        Close();
    }

    // Closes the popup in either case. Only OpenPreLevelWindow adds the start of a level; with
    // another click action the caller's callback alone decides what follows.
    void OnPlayButtonClicked() {
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClicks(kName, "play");
        if (clickAction_ == WinStreakPopupClickAction::OpenPreLevelWindow) {
            // The caller's callback runs first and the level opens after it, both from
            // OnPopupHidden(), so the level window does not open over this popup.
            onHidden_ = Then(std::move(onHidden_), [&views = Views()] { OpenLevelStart(views); });
        }
        Close();
    }

    // Static, with the views passed in, because it runs from a callback that must not depend on
    // the popup. Active endless levels take precedence over the map's last available level.
    static void OpenLevelStart(ICarViews& views) {
        const LiveOpsViewServices services = views.Services<LiveOpsViewServices>();
        if (services.EndlessLevels().IsActive()) {
            views.Popups().Level().ShowLevelStart(services.EndlessLevels().Board(), GameType::EndlessLevels);
            return;
        }
        // Through the map, which then knows the level and comes to rest at it after the win.
        views.MapScreen().PlayLastAvailable();
    }

    // Ends the interval as closing begins, so that no tick rebuilds rows while the popup is on its
    // way out.
    void OnPopupClose() override {
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClosed(kName);
        timer_.End();
    }

    // The member is emptied before the call, so the callback cannot run twice, even if it leads
    // back here.
    void OnPopupHidden() override { CallIfSet(std::exchange(onHidden_, {})); }

    Callback onHidden_;
    WinStreakPopupClickAction clickAction_;
    Lifetime timer_{Life()};
    // Together with tier_, the state that the rows were last built for; written only by
    // Remember().
    int modelId_ = -1;
    int tier_ = 0;
};

// How to play

struct WinStreakEventHowToPlayPopupReferences : CommonPopupReferences {
    // buttonTransform is the node of okButton, held separately so that the button can be animated
    // as a fourth block.
    Node block1, block2, block3, buttonTransform;
    Ref<Button> okButton;
    Ref<Label> step1, step2, step3, okButtonText;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Block1", block1);
        member("Block2", block2);
        member("Block3", block3);
        member("ButtonTransform", buttonTransform, "OkButton");
        member("OkButton", okButton);
        member("Step1", step1, "Block1/Text");
        member("Step2", step2, "Block2/Text");
        member("Step3", step3, "Block3/Text");
        member("OkButtonText", okButtonText, "OkButton/Text");
    }
};

class WinStreakEventHowToPlayPopup final : public Popup<WinStreakEventHowToPlayPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/WinStreakHowToPlayPopup"};
    static constexpr std::string_view kName = "how_to_play";
    /// Each step after the last, and the button last of all.
    static constexpr float kBlockDelays[] = {0.5F, 1.0F, 1.5F, 2.0F};
    // Shorter than the 0.5 between two delays, so a block is fully in before the next one starts:
    // the first runs from 0.5 to 0.9 and the second starts at 1.0. The button is in at 2.0 + 0.4 =
    // 2.4, which is when the buttons start to work.
    static constexpr float kBlockAppears = 0.4F;

    WinStreakEventHowToPlayPopup(ICarViews& views, Callback onHidden)
        : Popup(views, kPrefab, PopupType::WS_HOWTOPLAY), onHidden_(std::move(onHidden)) {}

    // The buttons wait for the entrance, which ends with them.
    void Show() override {
        Popup::Show();
        // Undone by the last block's tween in OnPopupShown(); if that tween did not complete, the
        // buttons would stay disabled.
        DisableButtons();
    }

private:
    void OnPopupShown() override {
        const auto& parts = Component();
        AddOnClickEvent(parts.close, [this] { Answer("x"); });
        AddOnClickEvent(parts.okButton, [this] { Answer("go"); });
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupOpened(kName);
        SetLockit(parts.title, "StreakHowToPlayPopup_Title");
        SetLockit(parts.step1, "StreakHowToPlayPopup_01");
        SetLockit(parts.step2, "StreakHowToPlayPopup_02");
        SetLockit(parts.step3, "StreakHowToPlayPopup_03");
        SetLockit(parts.okButtonText, "StreakHowToPlayPopup_ButtonGo");
        // The same order and number as kBlockDelays, since one index reads both. A new block needs
        // a new delay, or the loop would read past the end of the delays.
        const Node blocks[] = {parts.block1, parts.block2, parts.block3, parts.buttonTransform};
        const std::size_t count = std::size(blocks);
        for (std::size_t i = 0; i < count; ++i) {
            const Node block = blocks[i];
            // Scale and alpha are set to zero right away, not by the tween, or the block would be
            // visible during its delay and then vanish to appear again.
            block.SetLocalScale(0);
            block.Require<CanvasGroup>()->SetAlpha(0);
            const Tween scaleIn = Tween(UntilHidden(), block)
                                      .Wait(kBlockDelays[i])
                                      .Scale(1, kBlockAppears, Ease::OutBack)
                                      .With()
                                      .Fade(1, kBlockAppears);
            // Only the last block has this handler, and it has the longest delay, so the whole
            // entrance is over when the buttons are enabled.
            if (i + 1 == count) scaleIn.OnComplete([this] { EnableButtons(); });
        }
    }

    // Both buttons do the same and differ only in the name reported.
    void Answer(std::string_view button) {
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClicks(kName, button);
        Close();
    }

    // The closing is reported before the callback runs, so a popup opened by the callback is
    // reported after it.
    void OnPopupHidden() override {
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClosed(kName);
        CallIfSet(std::exchange(onHidden_, {}));
    }

    Callback onHidden_;
};

// The pause

struct WinStreakEventPausePopupReferences : CommonPopupReferences {
    Ref<Button> okButton;
    Ref<Label> okButtonText;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("OkButton", okButton);
        member("OkButtonText", okButtonText, "OkButton/Text");
    }
};

class WinStreakEventPausePopup final : public Popup<WinStreakEventPausePopupReferences> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/WinStreakPausePopup"};
    static constexpr std::string_view kName = "streak_pause";

    // Explained once per reason: the flag is set as the popup is made, before the player has read it.
    WinStreakEventPausePopup(ICarViews& views, Callback onHidden, bool isTutor)
        : Popup(views, kPrefab, PopupType::WS_PAUSE), onHidden_(std::move(onHidden)), isTutor_(isTutor) {
        // A reference, so the flag is set in the event's own progress and not in a copy. The
        // conditional below selects the field itself: the tutorial's flag if isTutor is true, the
        // other one if not.
        WinStreakEventProgress& progress =
            Services<LiveOpsViewServices>().LiveOps().WinStreakEvent().ProgressManager().Progress();
        (isTutor ? progress.hasSeenPauseTutorPopup : progress.hasSeenPauseWonAlreadyPopup) = true;
    }

private:
    void OnPopupShown() override {
        const auto& parts = Component();
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupOpened(kName);
        AddOnClickEvent(parts.close, [this] { Answer("x"); });
        AddOnClickEvent(parts.okButton, [this] { Answer("ok"); });
        SetLockit(parts.title, "StreakPausePopup_Title");
        // The text matches the flag set in the constructor, as both depend on isTutor_.
        SetLockit(parts.description,
                  isTutor_ ? "StreakPausePopup_Description" : "StreakPausePopup_Description_PrevLvl");
        SetLockit(parts.okButtonText, "StreakPausePopup_ButtonOk");
    }

    void Answer(std::string_view button) {
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClicks(kName, button);
        Close();
    }

    void OnPopupHidden() override {
        Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().PopupClosed(kName);
        CallIfSet(std::exchange(onHidden_, {}));
    }

    Callback onHidden_;
    bool isTutor_;
};

// The rewards over the board

struct WinStreakRewardPopupReferences : PopupReferences {
    std::vector<Node> rewardPlaces;  ///< the mascot's hands
    Node npcTransform;
    Node npcHiddenPosition;
    // Bound to the same node as npcTransform: the popup moves the node while the animator plays on
    // it.
    Ref<Animator> dogAnimator;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("RewardPlaces", rewardPlaces, "Hands");
        member("NpcTransform", npcTransform, "Mascot");
        member("NpcHiddenPosition", npcHiddenPosition, "MascotHidden");
        member("DogAnimator", dogAnimator, "Mascot");
    }
};

/// Where a tier's reward lands on the board, in the order the mascot throws them.
enum class Landing { Moves, Garage, Booster, Nowhere };

// The one place that sorts reward types by landing: throwing order, flight target and effect all
// follow from it. A type not listed here goes to Nowhere; it is still thrown, but
// TakeWinStreakReward does nothing with it. A new type that should have an effect must be added
// here. The order of the Landing enumerators is the order of throwing.
Landing LandingOf(RewardType type) {
    switch (type) {
        case RewardType::WS_MOVES: return Landing::Moves;
        case RewardType::WS_SILVER_GARAGEBOOST:
        case RewardType::WS_GOLDEN_GARAGEBOOST: return Landing::Garage;
        case RewardType::POLICE:
        case RewardType::CLEAN:
        case RewardType::REWIND:
        case RewardType::SPRAYER: return Landing::Booster;
        default: return Landing::Nowhere;
    }
}

class WinStreakRewardPopup final : public Popup<WinStreakRewardPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/WinStreakRewardPopup"};
    static constexpr float kDogMoveDuration = 0.8F;
    static constexpr float kBonusFlyDuration = 0.8F;
    static constexpr float kBonusFlyDelay = 0.8F;
    // Time between the mascot's shake and the reward leaving the hand. It has to stay below
    // kDogMoveDuration, or the last reward would land after the level has been let go on.
    static constexpr float kHandBonusDelay = 0.3F;
    static constexpr float kInHandScale = 1.5F;
    static constexpr std::string_view kThrowSounds[] = {"scooter_rewards_throw01", "scooter_rewards_throw02",
                                                        "scooter_rewards_throw03"};
    static constexpr std::string_view kLandSounds[] = {"scooter_rewards_land01", "scooter_rewards_land02",
                                                       "scooter_rewards_land03"};

    // The game is held by a shared pointer because the tweens use it later; it must already be
    // owned by one, or shared_from_this() throws. The HUD is held by plain reference and must
    // outlive the popup. Entry i of controls_ belongs to entry i of rewards_, which Throw() relies
    // on.
    WinStreakRewardPopup(ICarViews& views, Callback onHidden, IGameHud& hud, IGame& game)
        : Popup(views, kPrefab, PopupType::WS_REWARD),
          rewards_(RewardsInThrowingOrder(views.Services<LiveOpsViewServices>().LiveOps())),
          onHidden_(std::move(onHidden)),
          hud_(hud),
          game_(game.shared_from_this()) {
        const auto& parts = Component();
        // All hands start hidden; OnPopupShown() turns on only those that hold a reward.
        for (const Node place : parts.rewardPlaces) place.SetActive(false);
        for (std::size_t i = 0; i < rewards_.size(); ++i) {
            auto control = std::make_shared<WinStreakTierRewardControl>(views, rewards_[i], true);
            const Node place = PlaceOf(i);
            AddChild(control, [place] { return place; });
            controls_.push_back(std::move(control));
        }
    }

    Color BlendColor() const override { return {0, 0, 0, 0}; }
    /// The mascot leaves by itself, and the level waits for it.
    void Back() override {}

    static std::vector<Reward> RewardsInThrowingOrder(ILiveOpsService& liveOps) {
        std::vector<Reward> rewards = liveOps.WinStreakEvent().Service().GetCurrentTierRewards();
        // Stable: rewards that land in one place keep the configuration's order.
        std::vector<std::pair<Landing, std::size_t>> order;
        order.reserve(rewards.size());
        for (std::size_t i = 0; i < rewards.size(); ++i) order.emplace_back(LandingOf(rewards[i].Type()), i);
        // std::sort is not stable by itself. The pairs make it so: equal landings are ordered by
        // their index, and no two indices are the same. A booster, moves and another booster give
        // (Booster, 0), (Moves, 1), (Booster, 2), which sort to the indices 1, 0, 2.
        std::sort(order.begin(), order.end());
        std::vector<Reward> sorted;
        sorted.reserve(order.size());
        for (const auto& [landing, index] : order) sorted.push_back(rewards[index]);
        return sorted;
    }

private:
    // The last hand holds all that the others cannot.
    Node PlaceOf(std::size_t index) const {
        const auto& places = Component().rewardPlaces;
        // Without hands an empty node is returned, which OnPopupShown() tests for before using it.
        if (places.empty()) return {};
        // With three hands, rewards 0, 1 and 2 have one each, and rewards 3 and up share hand 2.
        return places[std::min(index, places.size() - 1)];
    }

    void OnPopupShown() override {
        const auto& parts = Component();
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            if (!PlaceOf(i)) continue;
            PlaceOf(i).SetActive(true);
            if (const Node go = controls_[i]->Go()) go.SetLocalScale(kInHandScale);
        }
        const Node mascot = parts.npcTransform;
        // Read before the mascot is moved to its hidden place, as its position in the prefab is
        // where it has to arrive.
        const Vec3 target = mascot.Position();
        mascot.SetPosition(parts.npcHiddenPosition.Position());
        Tween(Life(), mascot).Move(target, kDogMoveDuration, Ease::OutQuad);
        PlaySound("scooter_rewards_experience");
        for (std::size_t i = 0; i < controls_.size(); ++i) Throw(i);
        // The mascot turns away one flight time after the last throw begins. With three rewards
        // that is 0.8 + 0.8 * 3 = 3.2; the last reward is thrown at 2.4, leaves the hand at 2.7
        // and lands at 3.5, and the mascot is gone at 4.0. So each reward has landed before the
        // callback below runs.
        const float out = kBonusFlyDelay + kBonusFlyDuration * static_cast<float>(controls_.size());
        Tween(Life(), mascot)
            .Wait(out)
            .Move(parts.npcHiddenPosition.Position(), kDogMoveDuration, Ease::InQuad)
            .Call([this] {
                // Run here, not on hiding, so the caller goes on as soon as the mascot is out of
                // sight and before the popup closes.
                CallIfSet(std::exchange(onHidden_, {}));
                Close();
            });
    }

    // Starts two tweens that share one start time: the mascot's shake with its sound, and the
    // reward's flight. Reward 0 starts at 0.8, leaves the hand at 1.1 and lands at 1.9; each
    // further reward comes 0.8 later.
    void Throw(std::size_t index) {
        const auto& parts = Component();
        const Node reward = controls_[index]->Go();
        const float start = kBonusFlyDelay + kBonusFlyDuration * static_cast<float>(index);
        Tween(Life(), GetScene()).Wait(start).Call([this, index, animator = parts.dogAnimator] {
            if (animator) animator->SetTrigger("shake");
            // Sounds exist for the first three throws; later ones are silent. The landing sounds
            // below are limited in the same way.
            if (index < std::size(kThrowSounds)) PlaySound(kThrowSounds[index]);
        });
        if (!reward) return;
        // Destination() is evaluated now, while the tween is being built, and not when the reward
        // leaves the hand. The effect waits for the landing, so that the board changes as the icon
        // reaches it.
        Tween(Life(), reward)
            .Wait(start + kHandBonusDelay)
            .Move(Destination(rewards_[index].Type()), kBonusFlyDuration)
            .Call([this, index, reward] {
                reward.SetActive(false);
                TakeEffect(rewards_[index]);
                if (index < std::size(kLandSounds)) PlaySound(kLandSounds[index]);
            });
    }

    Scene& GetScene() const { return ApplicationServices().GetScene(); }

    Vec3 Destination(RewardType type) const {
        switch (LandingOf(type)) {
            case Landing::Moves: return hud_.RibbonPanel().MovesLeftAnimator().GetMovesTextPosition();
            case Landing::Garage: return hud_.GarageBar().GetGarageIconPosition();
            case Landing::Booster: return hud_.RibbonPanel().GetCarIconPosition();
            case Landing::Nowhere: break;
        }
        // A reward without a landing flies to the mascot's hidden place, away from the board's
        // counters.
        return Component().npcHiddenPosition.Position();
    }

    // Moves are reported before they are added; the garage's bar shows its new step after it.
    void TakeEffect(const Reward& reward) const {
        const Landing landing = LandingOf(reward.Type());
        if (landing == Landing::Moves)
            Services<LiveOpsViewServices>().EventAnalytics<IWinStreakAnalytics>().BoosterUsed(
                fmt::format("{} moves", reward.quantity));
        // The braces build a StreakRewardTarget from the game's level, garage and boost
        // controllers.
        TakeWinStreakReward({game_->Controller(), game_->Garage(), game_->Boost()}, reward);
        if (landing == Landing::Garage) hud_.GarageBar().ForceProgressUpdate();
    }

    std::vector<Reward> rewards_;
    Callback onHidden_;
    IGameHud& hud_;
    std::shared_ptr<IGame> game_;
    std::vector<std::shared_ptr<WinStreakTierRewardControl>> controls_;
};

}  // namespace

// Returns null when the event is not active. The callback is then neither kept nor run, so a
// caller that depends on it must check the result, as OpenHowToPlayPopup() does.
PopupPtr ShowWinStreakEventPopup(ICarViews& views, Callback onHidden, WinStreakPopupClickAction clickAction) {
    if (!views.Services<LiveOpsViewServices>().LiveOps().WinStreakEvent().Service().IsEventActive()) return nullptr;
    return views.Popups().Manager().Create<WinStreakEventPopup>(std::move(onHidden), clickAction);
}

PopupPtr ShowWinStreakEventHowToPlayPopup(ICarViews& views, Callback onHidden) {
    return views.Popups().Manager().Create<WinStreakEventHowToPlayPopup>(std::move(onHidden));
}

PopupPtr ShowWinStreakRewardsPopup(ICarViews& views, Callback onHidden, IGameHud& hud, IGame& game) {
    return views.Popups().Manager().Create<WinStreakRewardPopup>(std::move(onHidden), hud, game);
}

// Creating the popup already marks this reason as seen, so call it only when the popup is really
// meant to be shown.
PopupPtr ShowWinStreakPause(ICarViews& views, Callback onHidden, bool isTutor) {
    return views.Popups().Manager().Create<WinStreakEventPausePopup>(std::move(onHidden), isTutor);
}

// Gives code outside access to the order used by the popup, whose class is local to this file.
std::vector<Reward> WinStreakRewardsInThrowingOrder(ILiveOpsService& liveOps) {
    return WinStreakRewardPopup::RewardsInThrowingOrder(liveOps);
}

// Applies one reward without any display, so it works with or without the popup.
void TakeWinStreakReward(const StreakRewardTarget& board, const Reward& reward) {
    switch (LandingOf(reward.Type())) {
        case Landing::Moves: return board.level.MovesLeftController().AddMoves(reward.quantity, true);
        case Landing::Garage: {
            IGarageController& garage = board.garage;
            // The quantity is a percentage of the garage's total steps, rounded up, so a small
            // positive share still gives one step. With 12 steps in all and a quantity of 30 that
            // is 3.6, so 4 steps; from step 5 the garage goes to 9. Dividing by 100.0 keeps the
            // fraction that std::ceil needs.
            const int steps = static_cast<int>(std::ceil(garage.TotalSteps() * reward.quantity / 100.0));
            return garage.SetCurrentStep(garage.CurrentStep() + steps);
        }
        case Landing::Booster:
            // Boosts are added one at a time, so a quantity of zero or less adds none.
            for (int i = 0; i < reward.quantity; ++i) {
                board.boost.AddBoost(BoostSource::WinStreak, EnumCaster::GetBoostType(reward.Type()), true);
            }
            return;
        case Landing::Nowhere: return;
    }
}

// Covers the views above that declare a kPrefab, the tier row included although it is no popup. A
// new view with its own prefab belongs in this list.
TemplateBindings ProgressPopupTemplates() {
    return {BindingOf<WinStreakEventPopup>(), BindingOf<WinStreakTierView>(), BindingOf<WinStreakEventHowToPlayPopup>(),
            BindingOf<WinStreakEventPausePopup>(), BindingOf<WinStreakRewardPopup>()};
}

}  // namespace Vantor
