/*
 * Runs the island screen of a nine-board event: it shows the saved progress, plays the last win,
 * pays out its popup and leads on to the next board or the map. `SetupView` reads progress and
 * pending reward first, because `Shown`, called after it, moves the state on. The end of the
 * show-in clip then starts the animation controller, whose callbacks lead to the reward popup, to
 * `Finish` or to the map. `rewards_` also marks a reward still to be seen, and holds back the
 * notice that the event has ended. The top bar borrows the back key while its info bubble is open.
 */
#include "app/liveops/views/extended/tropical_adventure_screen.h"

#include <algorithm>

#include "app/assets/car_tween_service.h"
#include "app/common/model/game_type.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/contracts/level_start.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/extended/extended_views.h"
#include "app/liveops/views/extended/stage_animations.h"
#include "app/liveops/views/map_icons.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_view_controller.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

// Nodes are indexed 0 to 8, while progress counts boards won, 0 to 9; the count doubles as the
// index of the next node to play. It must match the highest step in `kRewardsStep`.
constexpr int kNodesCount = 9;
constexpr char kRewardTemplate[] = "EventYourReward";
// An event at the end of the island's show-in clip, "MiniEpisodeShowIn".
constexpr char kShowInEnded[] = "ShowInCompleted";

ITropicalAdventure& LiveOp(const LiveOpsViewServices& services) {
    return services.LiveOps().TropicalAdventure();
}

// A reference into the live game state, not a snapshot: what must survive a state change has to be
// copied.
const TropicalAdventureProgress& Progress(const IApplicationServices& services) {
    return services.GameStateService().GameState().miniEpisodeProgress;
}

}  // namespace

// "Nodes" fills buttons, positions and animators, and "Chests" both nodes and buttons; the code
// uses one index across each group, so their order must agree. "Avatar" is the node that moves,
// and "Avatar/Icon" carries the picture and its animator.
void TropicalAdventureViewReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("BackButton", backButton, "Header/Back");
    member("Chests", chests, "Chests");
    member("SmallBubbles", smallBubbles, "SmallBubbles");
    member("BigBubbles", bigBubbles, "BigBubbles");
    member("ChestButtons", chestButtons, "Chests");
    member("Levels", levels, "Nodes");
    member("TimeText", timeText, "Header/Time/Text");
    member("Avatar", avatar, "Avatar/Icon");
    member("AvatarAnimator", avatarAnimator, "Avatar/Icon");
    member("AvatarTransform", avatarTransform, "Avatar");
    member("Positions", positions, "Nodes");
    member("StageAnimators", stageAnimators, "Nodes");
}

// `Won` needs a count of at least 1 and starts one node back, so that the jump can be played: 4
// won starts on node 3 and ends on node 4. At 9 there is no next node, so the avatar stays on node
// 8.
IslandAnimationChoice ChooseIslandAnimation(TropicalAdventureState state, int current) {
    switch (state) {
        case TropicalAdventureState::Default: return {IslandAnimationKind::Default, current};
        case TropicalAdventureState::Won:
            if (current >= kNodesCount) return {IslandAnimationKind::Complete, kNodesCount - 1};
            return {IslandAnimationKind::Won, current - 1};
        case TropicalAdventureState::Completed: break;
    }
    return {IslandAnimationKind::None, 0};
}

// --- What the island plays as it opens

void TropicalAdventureAnimationController::Setup(const TropicalAdventureViewReferences& parts,
                                                 IslandAnimationChoice choice, std::function<void()> onEpisodeComplete,
                                                 std::function<void()> onAnimationFinished) {
    // Kept as a pointer, so the parts must outlive the animation. It is set before
    // `ShowDefaultView`, which reads it.
    parts_ = &parts;
    choice_ = choice;
    onEpisodeComplete_ = std::move(onEpisodeComplete);
    onAnimationFinished_ = std::move(onAnimationFinished);
    // The island just finished shows every node won, with the avatar on the last.
    const bool complete = choice.kind == IslandAnimationKind::Complete;
    // Passing 9 marks nodes 0 to 8 won and lets `ShowBoardPath` clamp the avatar to node 8;
    // passing `startView`, 8, would leave that last node as the one to play.
    if (choice.kind != IslandAnimationKind::None) ShowDefaultView(complete ? kNodesCount : choice.startView);
}

void TropicalAdventureAnimationController::ShowDefaultView(int value) const {
    ShowBoardPath(
        parts_->avatarTransform, kNodesCount, value, [this](int i) { return NodeAt(i); },
        [this](int i) { return Vec2(parts_->positions.at(i).Position()); });
}

Node TropicalAdventureAnimationController::NodeAt(int index) const {
    return parts_->stageAnimators.at(index)->GetNode();
}

void TropicalAdventureAnimationController::Avatar(std::string_view trigger) const {
    parts_->avatarAnimator->SetTrigger(trigger);
}

// Expects `Setup` to have run. Every kind but `None` ends in exactly one of the two callbacks,
// unless the lifetime ends first.
void TropicalAdventureAnimationController::Animate() {
    // Used by `Won` alone, where it is at most 8, since nine wins are `Complete`.
    const int current = choice_.startView + 1;
    switch (choice_.kind) {
        case IslandAnimationKind::Default: return onAnimationFinished_();
        case IslandAnimationKind::Won:
            // The board just won lights up, and the avatar jumps on to the next one.
            parts_->stageAnimators.at(choice_.startView)->SetTrigger("animateWon");
            Avatar("jump");
            // The move starts 0.1 seconds after the jump and takes 0.15, so the finish comes about
            // a quarter of a second after the start. Delay and tween are both tied to `life_`, as
            // they touch the view's parts.
            services_.Rx().Delay(
                life_,
                [this, current] {
                    Avatar("up");
                    parts_->stageAnimators.at(current)->SetTrigger("animateStart");
                    services_.TweenService()
                        .Move(life_, parts_->avatarTransform, Vec2(parts_->positions.at(current).Position()),
                              kJumpDuration)
                        .OnComplete([this] { onAnimationFinished_(); });
                },
                kAnimationOffset);
            return;
        case IslandAnimationKind::Complete:
            Avatar("jump");
            services_.Rx().Delay(life_, [this] { onEpisodeComplete_(); }, kCompleteJumpDuration);
            return;
        // No callback runs: this is the completed event, for which `SetupView` goes to the map
        // itself.
        case IslandAnimationKind::None: return;
    }
}

// --- The top bar

void TropicalAdventureTopBarReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("TopEnergyGameObject", topEnergyGameObject, "Fuel");
    member("TitleText", titleText, "Title");
    member("BubbleText", bubbleText, "InfoBubble/Child/Text");
    member("BubbleAnimator", bubbleAnimator, "InfoBubble");
    member("PurpleBubbleButton", purpleBubbleButton, "Info");
    member("BubbleInfoButton", bubbleInfoButton, "InfoBubble/Child");
}

void TropicalAdventureTopBar::OnShow() {
    Go().SetParent(Views().Layers().GetCanvas());
    TropicalAdventureTopBarReferences& parts = Component();
    SetLockit(parts.titleText, "MiniEpisode_Title");
    SetLockit(parts.bubbleText, "MiniEpisode_Description");
    AddOnClickEvent(parts.purpleBubbleButton, [this] { OnInfoClicked(); });
    AddOnClickEvent(parts.bubbleInfoButton, [this] { HideInfoIfShown(); });
    // The state stays `Hiding` until the clip reports its end, and only then can the info button
    // open the bubble again.
    parts.bubbleAnimator->On(UntilHidden(), "BubbleHidden", [this] { infoState_ = InfoState::Hidden; });
    // Built on the first show and reused after; each show hands it the node again before showing
    // it.
    if (!topFuel_) topFuel_ = std::make_unique<ReferencedTopFuel>(Views());
    const Node fuel = parts.topEnergyGameObject;
    topFuel_->SetGo(fuel);
    topFuel_->Show();
}

void TropicalAdventureTopBar::OnHidden() {
    if (topFuel_) topFuel_->Hide();
    // Hidden with its bubble open, it gives the back key back.
    if (infoOpen_) {
        infoOpen_.reset();
        Views().BackPressHandler().SetEnabled(true);
    }
    // The "BubbleHidden" listener lasts only until hidden, so a bubble caught in mid-close would
    // stay `Hiding` and the info button would be dead on the next show.
    infoState_ = InfoState::Hidden;
}

// A tap during `Hiding` is ignored.
void TropicalAdventureTopBar::OnInfoClicked() {
    if (infoState_ == InfoState::Shown)
        HideInfo();
    else if (infoState_ == InfoState::Hidden)
        ShowInfo();
}

void TropicalAdventureTopBar::ShowInfo() {
    infoState_ = InfoState::Shown;
    Component().bubbleAnimator->SetTrigger("showIn");
    // The normal back handling is switched off so that the back key closes the bubble instead of
    // leaving the screen. Every path that closes the bubble must switch it on again: `HideInfo`
    // and `OnHidden` do.
    Views().BackPressHandler().SetEnabled(false);
    // Must exist before the subscription below, which is tied to it. `OnHidden` also reads it as
    // the sign that the back key is still borrowed.
    infoOpen_.emplace(UntilHidden());
    ApplicationServices().AppStateService().OnBackPressed().Subscribe(*infoOpen_, [this] { HideInfoIfShown(); });
}

// The back key and a tap on the bubble both come here; the check keeps a second one from starting
// the closing again.
void TropicalAdventureTopBar::HideInfoIfShown() {
    if (infoState_ == InfoState::Shown) HideInfo();
}

void TropicalAdventureTopBar::HideInfo() {
    infoState_ = InfoState::Hiding;
    Component().bubbleAnimator->SetTrigger("showOut");
    Views().BackPressHandler().SetEnabled(true);
    // On a back press this ends the very subscription whose callback is running, so it comes last.
    infoOpen_.reset();
}

// --- The island

TropicalAdventureView::TropicalAdventureView(ICarViews& views, bool next)
    : Screen(views, kPrefab),
      next_(next),
      teaserProvider_(views),
      topBar_(views),
      animationController_(views.ApplicationServices(), Life()) {
    // Tied to the view's life and not to one showing, so it is registered once. `Setup` must have
    // run by the time the clip reaches its end.
    Component().animator->On(Life(), kShowInEnded, [this] { animationController_.Animate(); });
}

void TropicalAdventureView::Show() {
    Screen::Show();
    if (!IsShown()) return;  // it went to the map as it opened
    // Taps are off until `Finish`, so the player can't start a board in the middle of the
    // animation or before the reward popup.
    DisableButtons();
    topBar_.Show();
}

void TropicalAdventureView::OnShow() {
    SetupView();
    // `SetupView` may already have gone to the map; then `Shown` must not be called for a screen
    // that is gone.
    if (!IsShown()) return;
    OnTimeChanged(Views().LiveOps().TropicalAdventure().RemainingTime());
    LiveOp(Services<LiveOpsViewServices>()).Shown();
}

void TropicalAdventureView::SetupView() {
    const auto services = Services<LiveOpsViewServices>();
    TropicalAdventureViewReferences& parts = Component();
    const TropicalAdventureProgress& progress = Progress(ApplicationServices());
    // Count and state are copied once, so the reward, the chests and the animation all tell of the
    // same moment.
    const int current = progress.current;
    const TropicalAdventureState state = progress.state;

    const std::string& url = services.PlayerService().Player().url;
    if (!url.empty()) {
        services.AvatarService().Get(
            UntilHidden(), url, [avatar = parts.avatar](Sprite sprite) { avatar->SetSprite(sprite); }, true);
    }

    // What the event is about to pay is read first: `Shown` moves the state on.
    rewards_.reset();
    if (state == TropicalAdventureState::Won) {
        // An empty list leaves `rewards_` unset, so that its mere presence means a popup is still
        // due; `OnAnimationFinished` and `OnChanged` rely on that.
        std::vector<Reward> won = LiveOp(services).StageRewards(progress.id, current);
        if (!won.empty()) rewards_ = std::move(won);
    }
    teasers_.clear();
    for (std::size_t i = 0; i < kRewardsStep.size(); ++i) {
        const std::vector<Reward> chest = LiveOp(services).StageRewards(progress.id, kRewardsStep[i]);
        const int count = static_cast<int>(chest.size());
        // A count equal to the limit still gets the small bubble. The other bubble of the pair is
        // switched off, as a chest may have used it on an earlier show.
        const bool small = count <= TeaserProvider::kLargeBubbleAmount;
        const Node bubble = small ? parts.smallBubbles.at(i) : parts.bigBubbles.at(i);
        (small ? parts.bigBubbles : parts.smallBubbles).at(i).SetActive(false);
        bubble.SetActive(true);
        teasers_.push_back(teaserProvider_.Get(count, bubble));
        teasers_.back()->Setup(chest);
    }
    for (int i = 0; i < std::ssize(kRewardsStep); ++i) {
        AddOnClickEvent(parts.chestButtons.at(i), [this, i] { Clicked(i); });
        // A chest disappears once its step is reached: with 6 won, the chest for 9 stays and those
        // for 6 and 3 are hidden.
        parts.chests.at(i).SetActive(current < kRewardsStep.at(i));
    }

    AddOnClickEvent(parts.backButton, [this] { ShowMap(); });
    Views().LiveOps().TropicalAdventure().OnTimeChanged().Subscribe(UntilHidden(),
                                                                    [this](std::int64_t left) { OnTimeChanged(left); });
    // A lifetime of its own inside the showing, so that following the event can stop early without
    // losing the other subscriptions.
    followingOccurrence_.emplace(UntilHidden());
    LiveOp(services).Manager().OnChanged().Subscribe(
        *followingOccurrence_, [this](const LiveOpEntity<TropicalAdventureModel>&) { OnChanged(); });
    LiveOp(services).OnShowLevelStart().Subscribe(UntilHidden(), [this](std::shared_ptr<Board> board) {
        // A chest's bubble is the island's own, and goes when a board's start opens over it.
        for (const auto& teaser : teasers_) teaser->Hide();
        Views().Popups().Level().ShowLevelStart(std::move(board), GameType::TropicalAdventure,
                                                LevelStartSource::Default, {}, false);
    });
    services.PlayerService().OnAvatarChanged().Subscribe(UntilHidden(), [this](const std::string& changed) {
        if (changed.empty()) return;
        Services<LiveOpsViewServices>().AvatarService().Get(
            UntilHidden(), changed, [avatar = Component().avatar](Sprite sprite) { avatar->SetSprite(sprite); }, true);
    });

    // Only the next node to play gets a click. With 9 won there is none, and `at(9)` would throw.
    if (current >= 0 && current < kNodesCount) {
        AddOnClickEvent(parts.levels.at(current), [this] { LiveOp(Services<LiveOpsViewServices>()).Play(Life(), {}); });
    }
    // Places nodes and avatar now; the moves wait for the show-in clip.
    animationController_.Setup(
        parts, ChooseIslandAnimation(state, current), [this] { ShowRewardsPopup(); },
        [this] { OnAnimationFinished(); });
    // The final reward waits for its popup, whatever becomes of the occurrence meanwhile.
    if (state == TropicalAdventureState::Won && current == kNodesCount) followingOccurrence_.reset();
    // Comes last, as it can hide the view; `OnShow` and `Show` check for that afterwards.
    if (state == TropicalAdventureState::Completed) ShowMap();
}

void TropicalAdventureView::OnAnimationFinished() {
    // `rewards_` stays set while the popup is open, so an event that ends meanwhile doesn't put
    // its own popup on top.
    if (!rewards_) return Finish();
    Views().Popups().Shop().ShowReward(*rewards_, Life().Guard([this] {
        // Paid and seen: from now on the end of the occurrence counts again.
        rewards_.reset();
        Finish();
    }),
                                       kRewardTemplate);
}

void TropicalAdventureView::Finish() {
    EnableButtons();
    // Catches an end that `OnChanged` skipped while a reward was pending. It is checked before
    // `next_`, so that no board is started for an event that is over.
    if (LiveOp(Services<LiveOpsViewServices>()).Entity().IsEmpty()) return ShowMap();
    if (next_) LiveOp(Services<LiveOpsViewServices>()).Play(Life(), {});
}

void TropicalAdventureView::ShowRewardsPopup() {
    // The popup opens even with an empty list, because closing it is what leads to the map.
    // Buttons stay disabled on this path.
    Views().Popups().Shop().ShowReward(rewards_.value_or(std::vector<Reward>{}), Life().Guard([this] { ShowMap(); }),
                                       kRewardTemplate);
}

// The other chests' bubbles are hidden first; the tapped teaser then handles its own click.
// Teasers share the chests' index, as `SetupView` adds them in the same order.
void TropicalAdventureView::Clicked(int chest) {
    for (int i = 0; i < std::ssize(teasers_); ++i) {
        if (i != chest) teasers_[i]->Hide();
    }
    teasers_.at(chest)->Clicked();
}

void TropicalAdventureView::OnChanged() {
    if (rewards_) return;
    Views().Popups().LiveOps().ShowLiveOpsEnd(Life().Guard([this] { ShowMap(); }));
}

void TropicalAdventureView::OnTimeChanged(std::int64_t milliseconds) {
    // An update that arrives while the view has no game object is dropped.
    if (Go()) Component().timeText->SetText(TimeLeft(milliseconds));
}

// The back button, the event's end, the final reward and the completed state all leave through
// here, so that the close is reported for each of them.
void TropicalAdventureView::ShowMap() {
    ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::close, LiveOpsName::tropical_adventure);
    Views().Screens().ShowMenu(SubScreenType::Map);
}

void TropicalAdventureView::Destroy() {
    // The top bar goes first, and gives the back key back if its bubble is open. The view's life
    // ends before the game object is returned, so that pending timers and tweens don't move parts
    // that are no longer this view's.
    topBar_.Hide();
    for (const auto& teaser : teasers_) teaser->Destroy();
    teasers_.clear();
    EndLife();
    ReturnGameObject();
}

}  // namespace Vantor
