/*
 * Shows the extended reward rush as three stage screens in one scrolling container under a common
 * header. The outer view creates the stages, places them, and hands them hooks through which a
 * stage closes the whole screen or switches the header's buttons. Each stage compares its index
 * with the player's current stage and prepares either the avatar's animation or the celebration of
 * a stage just won. That animation waits for the show-in clip and for any reward popup with its
 * scroll. Buttons and the back key stay locked meanwhile, and whoever ends the sequence must
 * release them.
 */
#include "app/liveops/views/extended/reward_rush_extended_screens.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/prefab_utils.h"
#include "app/foundation/app_state_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/extended/extended_views.h"
#include "app/liveops/views/map_icons.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/popups_manager.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

// An event at the end of the stage's show-in clip, "EventWindowScreen2ShowIn".
constexpr char kShowInEnded[] = "ShowInCompleted";
constexpr float kScrollDuration = 3.0F;
// Boards per stage, first to last. They add up to 15, the bound that `SetupView` checks
// `progress.current` against, so the two must change together.
constexpr std::array kStageBoards = {3, 5, 7};
constexpr char kDefaultStagePrefab[] = "RewardRushExtendedStage{}";

IRewardRushExtended& LiveOp(const LiveOpsViewServices& services) {
    return services.LiveOps().RewardRushExtended();
}

const RewardRushExtendedProgress& Progress(const IApplicationServices& services) {
    return services.GameStateService().GameState().rewardRushExtendedProgress;
}

/// The stage's template: the occurrence's own, or the game's.
std::string StagePrefab(const RewardRushExtendedModel& model, int stage) {
    const std::string own = model.GetBackground(stage);
    // Stage indices start at 0 but template names at 1, so index 0 gives
    // "RewardRushExtendedStage1".
    return own.empty() ? fmt::format(kDefaultStagePrefab, stage + 1) : own;
}

}  // namespace

void RewardRushExtendedStagesViewReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("scrollContainer", scrollContainer, "Stages/Container");
    member("buttonBack", buttonBack, "Header/Back");
    member("time", time, "Header/Time/Text");
    member("backImage", backImage, "Header/Back");
    member("treasureRush", treasureRush, "Header/Title");
    member("treasureRushStages", treasureRushStages, "Header/Stage");
}

// --- The avatar

void EventAvatar::Init(LifetimeRef life) {
    // The same lifetime bounds both the subscription and the picture requests that it starts.
    services_.PlayerService().OnAvatarChanged().Subscribe(
        life, [this, life](const std::string& url) { AvatarChanged(life, url); });
}

void EventAvatar::AvatarChanged(LifetimeRef life, const std::string& url) {
    // Without an address there is nothing to fetch, and the picture already in place stays.
    if (url.empty()) return;
    // The lifetime drops a picture that arrives after the screen has gone.
    services_.AvatarService().Get(life, url, [icon = icon_](Sprite sprite) { icon->SetSprite(sprite); }, true);
}

// --- One stage

RewardRushExtendedScreen::RewardRushExtendedScreen(ICarViews& views, int stage, Hooks hooks,
                                                   const ScrollPositionManager& scroll, bool showcase,
                                                   const std::string& prefab)
    : Screen(views, PrefabType{prefab}),
      stage_(stage),
      hooks_(std::move(hooks)),
      scroll_(scroll),
      animator_(views.ApplicationServices(), Life(), scroll, showcase, hooks_.closeClick),
      teaser_(std::make_unique<FiveRewardsTeaser>(views, Component().bubble)),
      avatar_(views.Services<LiveOpsViewServices>(), Component().avatarIcon) {
    // The clip's own event, not a timer, tells when the stage's animation may begin.
    Component().animator->On(Life(), kShowInEnded, [this] { ShowInCompleted(); });
}

// A stage starts out locked. `AnimationFinished` releases the buttons and the back key once the
// avatar has settled.
void RewardRushExtendedScreen::Show() {
    Screen::Show();
    DisableButtons();
    SetBackKey(false);
}

void RewardRushExtendedScreen::EnableButtons() {
    // The header's buttons follow the stage's, because a tap on them during an animation would
    // leave the screen halfway through it.
    hooks_.enableButtons();
    Screen::EnableButtons();
}

void RewardRushExtendedScreen::DisableButtons() {
    hooks_.disableButtons();
    Screen::DisableButtons();
}

void RewardRushExtendedScreen::OnShow() {
    Setup();
    SetupView();
    AddListeners();
}

void RewardRushExtendedScreen::Setup() {
    RewardRushExtendedViewReferences& parts = Component();
    SetLockit(parts.checkRewardsText, "Event_CheckRewards");
    avatar_.AvatarChanged(UntilHidden(), Services<LiveOpsViewServices>().PlayerService().Player().url);
    // Only the stage that the player is on shows the avatar and the yellow bubble.
    const bool current = stage_ == LiveOp(Services<LiveOpsViewServices>()).ProgressProvider().Stage();
    parts.avatar.SetActive(current);
    parts.yellowBubble.SetActive(current);
    // This layer catches taps anywhere in order to close the chest's bubble, so it stays off until
    // the bubble opens.
    parts.background->GetNode().SetActive(false);
    parts.upParticle.SetActive(false);
    parts.downParticle.SetActive(false);
    parts.chest.SetActive(true);
}

void RewardRushExtendedScreen::SetupView() {
    const RewardRushExtendedProgress& progress = Progress(ApplicationServices());
    const auto model = FindById(ApplicationServices().SettingsService().Content().extendedRewardRush, progress.id);
    // Without content for the saved id the stage stays bare: no rewards, no clickable board and no
    // animation.
    if (!model) return;
    rewards_ = model->StageRewards(stage_);
    teaser_->Setup(rewards_);

    const int providerStage = LiveOp(Services<LiveOpsViewServices>()).ProgressProvider().Stage();
    const bool inRange = progress.current >= 0 && progress.current < 15;
    const int inStage = BoardInStage(progress.current);
    RewardRushExtendedViewReferences& parts = Component();
    // The first case is the stage that the player is on. The second is the one just finished: for
    // example, stage 0 when the state is `Won`, the player's stage is already 1 and the board
    // within it is 0. Other stages only show their boards and chest.
    if (stage_ == providerStage) {
        // Keeps the board index within the stage: stage 1 has 5 boards, so only 0 to 4 pass. The
        // checked `at` below would throw on an index past the end.
        if (inRange && inStage < kStageBoards.at(stage_)) {
            // After a loss the stage begins again: a player who was on board 2 gets the first
            // board as the one to tap.
            const int board = progress.state == RewardRushExtendedState::Lost ? 0 : inStage;
            AddOnClickEvent(parts.levelSet.at(board), [this] { OnLevelClicked(); });
        }
        // The flag passed at the end tells a finished event, which leads to the last prize, from
        // an ordinary move, which unlocks the screen.
        animator_.SetAnimation(
            stage_, parts, [this] { AnimationStarted(); }, [this](bool complete) { AnimationFinished(complete); });
    } else if (progress.state == RewardRushExtendedState::Won && providerStage == stage_ + 1 && inRange &&
               inStage == 0) {
        animator_.SetStageCompletedAnimation([this] { StageComplete(); }, parts, stage_);
    }
}

void RewardRushExtendedScreen::AddListeners() {
    RewardRushExtendedViewReferences& parts = Component();
    AddOnClickEvent(parts.buttonYellowBubble, [this] { TeaserClicked(); });
    AddOnClickEvent(parts.rewardButton, [this] { TeaserClicked(); });
    AddOnClickEvent(parts.background, [this] { OnAnyClick(); });
    avatar_.Init(UntilHidden());
}

void RewardRushExtendedScreen::TeaserClicked() {
    teaser_->Clicked();
    // The layer is on exactly while the bubble is, since one tap may open the bubble and the next
    // close it.
    Component().background->GetNode().SetActive(teaser_->IsShown());
}

void RewardRushExtendedScreen::OnAnyClick() {
    if (teaser_->IsShown()) teaser_->Clicked();
    Component().background->GetNode().SetActive(false);
}

void RewardRushExtendedScreen::OnLevelClicked() {
    // Locked before `Play`, so that a second tap cannot start the board again; the callback gives
    // the buttons back.
    DisableButtons();
    LiveOp(Services<LiveOpsViewServices>()).Play(Life(), [this] { EnableButtons(); });
    ApplicationServices().AppStateService().SetOnMap(false);
}

void RewardRushExtendedScreen::ShowInCompleted() {
    showInEnded_ = true;
    // A reward that is still open or scrolling holds a lock. In that case only the flag is kept,
    // and `OnRewardsHiden` starts the animation when it drops the last lock.
    if (locks_ == 0) Unlocked();
}

void RewardRushExtendedScreen::Unlocked() {
    // Cleared so that one end of the show-in clip starts the animation once, whichever of the two
    // callers comes last.
    showInEnded_ = false;
    if (IEventViewAnimation* animation = animator_.Animation()) animation->Animate();
}

void RewardRushExtendedScreen::AnimationStarted() {
    DisableButtons();
    SetBackKey(false);
}

void RewardRushExtendedScreen::AnimationFinished(bool complete) {
    // A finished event stays locked: the only way on is through the prize popup that `Complete`
    // opens.
    if (complete) return Complete();
    EnableButtons();
    SetBackKey(true);
    // The occurrence may have run out during the animation, and then the screen closes instead of
    // offering a board.
    if (LiveOp(Services<LiveOpsViewServices>()).Entity().IsEmpty()) hooks_.closeClick();
}

void RewardRushExtendedScreen::StageComplete() {
    RewardRushExtendedViewReferences& parts = Component();
    parts.yellowBubble.SetActive(false);
    parts.chest.SetActive(false);
    // Taken before the popup opens and released after the scroll, so the show-in clip's end cannot
    // start the animation in between.
    ++locks_;
    // The guard drops the callback if the stage has gone by then. The popup is remembered weakly,
    // so that `OnChanged` can close it without this stage keeping it alive.
    stageReward_ = Views().Popups().Shop().ShowReward(rewards_, Life().Guard([this] { OnRewardsHiden(); }),
                                                      PrefabUtils::kRewardRushExtendedRewards.at(stage_));
}

void RewardRushExtendedScreen::OnRewardsHiden() {
    // Progress has already moved on, so this is the position of the next stage, not of this one.
    const Vec2 to = scroll_.GetStageLocalPosition(LiveOp(Services<LiveOpsViewServices>()).ProgressProvider().Stage());
    // Locks the buttons and the back key again, for the length of the scroll.
    AnimationStarted();
    Views().CarView().ShowBlend(0, 0.1372F, 0.0745F, 0.1686F);
    Tween(Life(), scroll_.Container()).MoveAnchored(to, kScrollDuration, Ease::InOutQuad).OnComplete([this] {
        AnimationFinished(false);
        Views().CarView().HideBlend();
        // If the show-in clip ended first, its flag is set and the animation starts here. If the
        // scroll ended first, the count is already 0 when `ShowInCompleted` comes, and it starts
        // there.
        if (--locks_ == 0 && showInEnded_) Unlocked();
    });
}

void RewardRushExtendedScreen::Complete() {
    SetBackKey(false);
    Component().chest.SetActive(false);
    // Closing the last prize closes the whole screen through the hook, so no scroll and no
    // unlocking follow.
    Views().Popups().Shop().ShowReward(rewards_, Life().Guard([close = hooks_.closeClick] { close(); }),
                                       PrefabUtils::kRewardRushExtendedRewards.at(stage_));
}

void RewardRushExtendedScreen::Back() {
    if (teaser_->IsShown()) teaser_->Hide();
    // The layer that closes the bubble at a tap goes with it: left behind, it would take the taps meant for the boards.
    Component().background->GetNode().SetActive(false);
}

// The particles go off while their nodes still exist. The lifetime ends before the node is
// destroyed, so that guarded callbacks and subscriptions cannot reach a stage without its parts.
void RewardRushExtendedScreen::Destroy() {
    if (Go()) {
        Component().upParticle.SetActive(false);
        Component().downParticle.SetActive(false);
    }
    teaser_->Destroy();
    EndLife();
    if (Go()) Go().Destroy();
}

void RewardRushExtendedScreen::SetBackKey(bool enabled) const {
    Views().BackPressHandler().SetEnabled(enabled);
}

// --- The stages

RewardRushExtendedStagesView::RewardRushExtendedStagesView(ICarViews& views, LiveOpsShowSource source, bool showcase)
    : Screen(views, kPrefab),
      source_(source),
      hasOccurrence_(!LiveOp(views.Services<LiveOpsViewServices>()).Entity().IsEmpty()),
      scroll_(Component().scrollContainer) {
    // An intro left open past the end of the occurrence leads here with nothing to show but the end.
    if (hasOccurrence_) CreateViews(LiveOp(views.Services<LiveOpsViewServices>()).Entity().Model(), showcase);
    // Bound even when there is no occurrence, so the header's button works on a screen without
    // stages.
    AddOnClickEvent(Component().buttonBack, [this] { CloseClick(); });
}

void RewardRushExtendedStagesView::CreateViews(const RewardRushExtendedModel& model, bool showcase) {
    const RewardRushExtendedScreen::Hooks hooks{
        .closeClick = [this] { CloseClick(); },
        .enableButtons =
            [this] {
                // Remembered as well as applied, because `Show` has to bring the header back to
                // the state that the stages last asked for.
                stagesEnabled_ = true;
                EnableButtons();
            },
        .disableButtons =
            [this] {
                stagesEnabled_ = false;
                DisableButtons();
            },
    };
    for (int stage = 0; stage < std::ssize(kStageBoards); ++stage) {
        auto screen = std::make_unique<RewardRushExtendedScreen>(Views(), stage, hooks, scroll_, showcase,
                                                                 StagePrefab(model, stage));
        const Node go = screen->Go();
        go.SetParent(scroll_.Container());
        // Each new stage goes behind the earlier ones, which leaves the siblings in the order 2,
        // 1, 0, with the first stage drawn over the others.
        go.SetAsFirstSibling();
        screens_.push_back(std::move(screen));
    }
}

void RewardRushExtendedStagesView::Show() {
    Screen::Show();
    if (!stagesEnabled_) DisableButtons();
}

void RewardRushExtendedStagesView::OnShow() {
    const auto services = Services<LiveOpsViewServices>();
    IApplicationServices& shared = ApplicationServices();
    RewardRushExtendedStagesViewReferences& parts = Component();
    const bool newBack = shared.SettingsService().GetGatekeeper().eventNewBackButton;
    parts.backImage->SetSprite(shared.SpriteFactoryService().Get(newBack ? UiType::TestBackBtn : UiType::BackBtn));
    // An opening from the icon or from the intro's play button is the player's own; every other
    // source counts as automatic, a closed intro included.
    if (source_ != LiveOpsShowSource::Icon && source_ != LiveOpsShowSource::PlayIntro)
        ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::auto_open, LiveOpsName::extended_reward_rush);

    Views().LiveOps().RewardRushExtended().OnTimeChanged().Subscribe(UntilHidden(),
                                                                     [this](std::int64_t left) { TimeChanged(left); });
    // Subscribed before `Shown` at the end of this method, which can itself end the occurrence and
    // so cause a change.
    LiveOp(services).Manager().OnChanged().Subscribe(
        UntilHidden(), [this](const LiveOpEntity<RewardRushExtendedModel>&) { OnChanged(); });
    // Written at once: the last board's completion in `Shown` ends the occurrence, and with it the ticks, so the
    // header behind the last prize would otherwise stay blank.
    TimeChanged(Views().LiveOps().RewardRushExtended().RemainingTime());
    if (!hasOccurrence_) {
        // The callback captures the views and not this screen, which may be gone by the time the
        // popup closes.
        Views().Popups().LiveOps().ShowLiveOpsEnd([&views = Views()] { views.Screens().ShowMenu(SubScreenType::Map); });
        return;
    }

    // One container height apart, the third on top: the container's own position brings each into view.
    for (int stage = 0; stage < std::ssize(screens_); ++stage) {
        // The stage takes the opposite of the container's position for it, so that the two cancel
        // out: if a stage needs the container at y -1000, it sits at y 1000 inside it.
        screens_[stage]->Go().SetAnchoredPosition({0, -scroll_.GetStageLocalPosition(stage).y});
    }
    for (const auto& screen : screens_) {
        screen->Show();
        if (!IsShown()) return;  // a completed event goes straight back to the map
    }
    shared.AppStateService().SetOnMap(true);
    const auto entity = LiveOp(services).Entity();
    SetLockit(parts.treasureRush, entity.Model().name);
    // The key is looked up with a checked index: stage 0 gives "Event_Stage_01", and anything
    // outside 0 to 2 throws.
    SetLockit(parts.treasureRushStages, GetStageLockit(LiveOp(services).ProgressProvider().Stage()));
    // Comes last, when the stages are up and the header is filled, since it may change or end the
    // occurrence.
    LiveOp(services).Shown();
}

// The stages keep the back key while one of them moves, and a popup over them (a start popup from the quest's button)
// may lead into a level before that is over: whatever takes their place gets the key.
void RewardRushExtendedStagesView::OnHidden() {
    Views().BackPressHandler().SetEnabled(true);
}

void RewardRushExtendedStagesView::TimeChanged(std::int64_t milliseconds) {
    Component().time->SetText(TimeLeft(milliseconds));
}

void RewardRushExtendedStagesView::OnChanged() {
    // A completed event already has its own way out through the last prize, and an end popup would
    // get in its way.
    if (Progress(ApplicationServices()).state == RewardRushExtendedState::Completed) return;
    PopupsManager& popups = Views().Popups().Manager();
    for (const auto& screen : screens_) {
        const PopupPtr reward = screen->StageReward();
        // Closes a stage's reward only when it is the topmost popup; one that lies under another
        // popup is left alone.
        if (reward && !popups.PopupStack().empty() && popups.PopupStack().back() == reward) reward->Close();
    }
    Views().Popups().LiveOps().ShowLiveOpsEnd([&views = Views()] { views.Screens().ShowMenu(SubScreenType::Map); });
}

CarViewType RewardRushExtendedStagesView::Back() {
    // Read before the stages handle the press, because their `Back` hides the bubbles and the
    // answer would then be yes every time. So with a bubble open, the first press closes it and
    // the second leaves.
    const bool canExit = std::all_of(screens_.begin(), screens_.end(), [](const auto& s) { return s->CanExit(); });
    for (const auto& screen : screens_) screen->Back();
    if (canExit) CloseClick();
    // The move to the map has been made above, so the caller gets no view to go to.
    return CarViewType::None;
}

// The common exit for the header's button, the back key and the stages' hook. The key is turned on
// first, because a stage may have left it off and the map needs it.
void RewardRushExtendedStagesView::CloseClick() {
    Views().BackPressHandler().SetEnabled(true);
    Views().Screens().ShowMenu(SubScreenType::Map);
    ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::close, LiveOpsName::extended_reward_rush);
}

void RewardRushExtendedStagesView::Destroy() {
    // Ends this view's subscriptions before the stages are taken down, so that no change of the
    // event reaches `OnChanged` halfway through.
    EndLife();
    // The stage screens stay until this view goes: one may be the caller.
    for (const auto& screen : screens_) screen->Destroy();
    Hide();
    ReturnGameObject();
}

}  // namespace Vantor
