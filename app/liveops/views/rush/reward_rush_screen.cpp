/*
 * Runs the reward rush screen: five boards in a row, an avatar on the current one and a chest
 * whose bubble previews the rewards. On showing, it reads the saved progress, poses the boards as
 * they stood before the latest result and then animates that result. Buttons are off from Show
 * until the animation ends, and stay off when the last board is won, where the reward popup
 * follows instead. The close button, the back key, a changed occurrence and a collected reward all
 * leave through OnCloseView, which acts only once.
 */
#include "app/liveops/views/rush/reward_rush_screen.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/rx_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/map_icons.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

constexpr PrefabType kInformationButton{"RewardRush/InformationButton"};

// The default screen's bubble holds its rewards in one row.
std::unique_ptr<IRewardTeaser> MakeTeaser(ICarViews& views, Node screen, Node bubble) {
    // Both bubbles have five slots, and the choice rests on the name of the screen's node alone:
    // under another name the screen gets the bubble with two rows.
    if (screen.Name() == RewardRushScreen::kDefaultRewardRushRuntimePrefabName)
        return std::make_unique<FiveRewardsOneContainerTeaser>(views, bubble);
    return std::make_unique<FiveRewardsTeaser>(views, bubble);
}

ITempEventsAnalytics& TempEvents(IApplicationServices& services) {
    return services.AnalyticsService().Helper().TempEvents();
}

}  // namespace

void RewardRushSlotReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("AvatarPosition", avatarPosition);
    member("Button", button);
}

void AvatarReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Icon", icon);
}

void RewardRushScreenReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("InformationHandPosition", informationHandPosition);
    member("ChestHandPosition", chestHandPosition);
    member("Bubble", bubble);
    member("UpParticle", upParticle);
    member("DownParticle", downParticle);
    member("Back", back);
    member("Teaser", teaser);
    // A screen may lack this button; AddListeners then makes one from a prefab.
    member.Optional("Information", information);
    // The pattern gathers the boards into one list, whose length the constructor checks.
    member("Boards", boards, "Board*");
    member("Name", name);
    member("Rewards", rewards);
    member("Time", time);
    member.Optional("BackImage", backImage);
    member.Optional("InformationImage", informationImage);
    member("ChestCutOffImage", chestCutOffImage);
    member("Avatar", avatar);
}

RewardRushScreen::RewardRushScreen(ICarViews& views, LiveOpsShowSource source, std::string_view prefab)
    : Screen(views, kPrefab, prefab),
      source_(source),
      rush_(views.Services<LiveOpsViewServices>().LiveOps().RewardRush()),
      teaser_(MakeTeaser(views, Go(), Component().bubble)) {
    // Slots are addressed by index from 0 to 4 throughout, so a screen with another number of
    // boards is refused here rather than failing in the middle of an animation.
    if (Component().boards.size() != RewardRushScreenReferences::kBoards)
        throw std::runtime_error("A reward rush screen needs five boards");
}

void RewardRushScreen::Show() {
    Screen::Show();
    DisableButtons();
    // Only a showing from some other source counts as an automatic opening; these two sources send
    // no such event.
    if (source_ == LiveOpsShowSource::Icon || source_ == LiveOpsShowSource::PlayIntro) return;
    TempEvents(ApplicationServices()).Event(LiveOpsEvent::auto_open, LiveOpsName::reward_rush);
}

// With the bubble open, the first press closes it and the next one leaves the screen. The result
// is None because OnCloseView switches to the map itself.
CarViewType RewardRushScreen::Back() {
    if (teaser_->IsShown()) {
        teaser_->Hide();
    } else {
        OnCloseView();
    }
    return CarViewType::None;
}

void RewardRushScreen::Destroy() {
    // The particles are switched off before the object is returned, so that it is not handed back
    // with them still active. The object may already be gone, hence the test.
    if (Go()) {
        Component().upParticle.SetActive(false);
        Component().downParticle.SetActive(false);
    }
    followingOccurrence_.End();
    teaser_->Destroy();
    RemoveOnClickEvents();
    ReturnGameObject();
}

void RewardRushScreen::OnShow() {
    // Without an occurrence there is no model to read the name from, so the screen leaves before
    // Setup.
    if (rush_.Entity().IsEmpty()) {
        OnCloseView();
        return;
    }
    Setup();
    AddListeners();
    SetupView();
    rush_.Shown();
}

void RewardRushScreen::Setup() {
    SetLockit(Component().name, rush_.Entity().Model().name);
    SetLockit(Component().rewards, "Event_CheckRewards");
    // Set once by hand, since the subscription in AddListeners writes the label only when the time
    // next changes.
    Component().time->SetText(TimeLeft(Views().LiveOps().RewardRush().RemainingTime()));
    SetAvatar(Services<LiveOpsViewServices>().PlayerService().Player().url);
}

void RewardRushScreen::AddListeners() {
    const RewardRushScreenReferences& parts = Component();
    AddOnClickEvent(parts.back, [this] { OnCloseClick(); });
    AddOnClickEvent(parts.teaser, [this] { OnTeaserClick(); });
    information_ = parts.information ? parts.information : MakeInformationButton();
    AddOnClickEvent(information_, [this] { OnInformationClick(); });
    Views().LiveOps().RewardRush().OnTimeChanged().Subscribe(
        UntilHidden(), [this](std::int64_t left) { Component().time->SetText(TimeLeft(left)); });
    Services<LiveOpsViewServices>().PlayerService().OnAvatarChanged().Subscribe(
        UntilHidden(), [this](const std::string& url) { SetAvatar(url); });
    // This subscription has a lifetime of its own instead of UntilHidden, because SetupView must
    // be able to end it while the screen is still showing.
    rush_.Manager().OnChanged().Subscribe(followingOccurrence_,
                                          [this](const LiveOpEntity<RewardRushModel>&) { EventChanged(); });
}

void RewardRushScreen::OnTeaserClick() {
    TempEvents(ApplicationServices()).RewardRush().ChestClicked();
    teaser_->Clicked();
}

void RewardRushScreen::OnInformationClick() {
    TempEvents(ApplicationServices()).RewardRush().InformationButtonClicked();
    Views().Popups().LiveOps().ShowRewardRushHowToPlay({}, {});
}

void RewardRushScreen::OnCloseClick() {
    TempEvents(ApplicationServices()).RewardRush().BackButtonClicked();
    OnCloseView();
}

// An occurrence that ends or changes under the screen takes the player back to the map, even with the chest open.
void RewardRushScreen::EventChanged() {
    OnCloseView();
}

void RewardRushScreen::SetupView() {
    const RewardRushProgress progress = ApplicationServices().GameStateService().GameState().happeningProgress;
    SetupRewards(progress.id);
    if (const Ref<Image>& image = Component().backImage) {
        const bool test = ApplicationServices().SettingsService().GetGatekeeper().eventNewBackButton;
        image->SetSprite(ApplicationServices().SpriteFactoryService().Get(test ? "TestBackBtn" : "BackBtn"));
    }
    // The index of the board to play, which is also the number of boards won; 5 means that all are
    // won and no board gets a handler. After a loss play restarts at the first board: lost at 3,
    // the handler goes on board 0, while in the default state at 3 it goes on board 3.
    const int current = progress.current;
    if (current <= 4) {
        const int playable = progress.state == RewardRushState::Lost ? 0 : current;
        AddOnClickEvent(Component().boards.at(playable)->button, [this] { OnOkClick(); });
    }

    using Kind = RewardRushViewAnimaton::Kind;
    switch (progress.state) {
        case RewardRushState::Lost:
            // A loss on board 0 has no boards to walk back over, so it has an animation of its
            // own.
            animation_ = RewardRushViewAnimaton{current > 0 ? Kind::Lost : Kind::FirstLost, current};
            ShowDefaultView(current);
            break;
        case RewardRushState::Won:
            animation_ = RewardRushViewAnimaton{Kind::Won, current};
            // After the fifth win the screen stops following the occurrence, so that a change to
            // it cannot close the screen before the reward is shown.
            if (current >= RewardRushScreenReferences::kBoards) followingOccurrence_.End();
            // Poses the boards as they were before the win: with current at 2, the avatar stands
            // on board 1 and only board 0 is marked as won. WinBoard then plays the win of board 1
            // and the move to board 2.
            ShowDefaultView(std::max(current - 1, 0));
            break;
        case RewardRushState::Default:
            animation_ = RewardRushViewAnimaton{Kind::Default, current};
            ShowDefaultView(current);
            break;
        case RewardRushState::Completed: OnCloseView(); return;
    }
    // The animation is set by each case that gets this far, since Completed returns above, so it
    // can be dereferenced when "showIn" has played.
    PlayThen("showIn", [this] { Animate(*animation_, UntilHidden()); }, kShowInEnd);
}

// Looks the rewards up by the id in the saved progress. The running occurrence is used if its id
// matches, otherwise the row with that id in the settings' content. An id that the list does not
// hold leaves the rewards empty and the bubble as it was.
void RewardRushScreen::SetupRewards(int id) {
    rewards_.clear();
    const LiveOpEntity<RewardRushModel> entity = rush_.Entity();
    if (!entity.IsEmpty() && entity.Model().id == id) {
        rewards_ = entity.Model().PackRewards();
    } else if (const auto& list = ApplicationServices().SettingsService().Content().rewardRush) {
        const auto model = std::find_if(list->begin(), list->end(), [id](const auto& row) { return row->id == id; });
        if (model == list->end()) return;
        rewards_ = (*model)->PackRewards();
    }
    teaser_->Setup(rewards_);
}

void RewardRushScreen::ShowDefaultView(int value) {
    const auto& boards = Component().boards;
    // The avatar has five places, so a value of 5 keeps it on the last board, with all five slots
    // marked as won and none as current. A value of 2 marks slots 0 and 1 as won and slot 2 as
    // current, with the avatar there.
    Component().avatar->GetNode().SetPosition(boards.at(std::min(value, 4))->avatarPosition.Position());
    for (int slot = 0; slot < std::min(value, 5); ++slot) SetSlotTrigger(slot, "winState");
    if (value < 5) SetSlotTrigger(value, "currentState");
}

Task<> RewardRushScreen::Animate(RewardRushViewAnimaton showing, LifetimeRef life) {
    using Kind = RewardRushViewAnimaton::Kind;
    switch (showing.kind) {
        case Kind::Default: break;
        case Kind::FirstLost:
            SetAvatarTrigger("down");
            Component().downParticle.SetActive(true);
            break;
        case Kind::Lost: co_await WalkBack(showing.current, life); break;
        case Kind::Won: co_await WinBoard(showing.current, life); break;
    }
    // Winning the last board leads to the reward popup and leaves the buttons off; the other
    // outcomes turn them on again.
    if (showing.kind == Kind::Won && showing.current >= RewardRushScreenReferences::kBoards) {
        OnComplete();
    } else {
        OnAnimationFinished();
    }
}

Task<> RewardRushScreen::WalkBack(int lost, LifetimeRef life) {
    // Lost at board 2: slot 2 plays "animateLostCurrent" and the avatar moves to board 1, slot 1
    // plays "animateLost" and it moves to board 0, then slot 0 plays "animateLostFirst" and the
    // loop ends. The break has to come before the move, which would otherwise ask for board -1.
    for (int at = lost;; --at) {
        SetSlotTrigger(at, at == 0 ? "animateLostFirst" : at == lost ? "animateLostCurrent" : "animateLost");
        if (at < 1) break;
        SetAvatarTrigger("down");
        const Node target = Component().boards.at(at - 1)->avatarPosition;
        co_await ApplicationServices().TweenService().Move(life, Component().avatar->GetNode(), Vec2(target.Position()),
                                                           kWalkBackSeconds);
    }
    Component().downParticle.SetActive(true);
}

Task<> RewardRushScreen::WinBoard(int current, LifetimeRef life) {
    // The progress already counts this win, so the board just won is one below it.
    const int won = current - 1;
    SetSlotTrigger(won, "animateWon");
    SetAvatarTrigger("jump");
    co_await ApplicationServices().Rx().DelayAsync(life, kParticleSpawnOffset * 1000);
    const Node particle = Component().upParticle;
    particle.SetPosition(Component().boards.at(won)->GetNode().Position());
    particle.SetActive(true);
    // Waits only for the rest of the time, so both delays together come to kAnimationOffset from
    // the start of the jump.
    co_await ApplicationServices().Rx().DelayAsync(life, (kAnimationOffset - kParticleSpawnOffset) * 1000);
    // After the fifth win there is no next board to move to, and index 5 would throw below.
    if (current >= RewardRushScreenReferences::kBoards) co_return;
    SetAvatarTrigger("up");
    SetSlotTrigger(current, "animateStart");
    const Node target = Component().boards.at(current)->avatarPosition;
    co_await ApplicationServices().TweenService().Move(life, Component().avatar->GetNode(), Vec2(target.Position()),
                                                       kJumpSeconds);
}

void RewardRushScreen::OnAnimationFinished() {
    EnableButtons();
    // Looked at again here because the occurrence may have ended by the time the animation is
    // over.
    if (rush_.Entity().IsEmpty()) OnCloseView();
}

void RewardRushScreen::OnComplete() {
    Views().Popups().Shop().ShowReward(
        rewards_,
        [this, life = UntilHidden()] {
            if (life.Alive()) OnCloseView();
        },
        "EventYourReward");
}

void RewardRushScreen::OnOkClick() {
    // Keeps a second tap from starting another play; the callback given to Play turns the buttons
    // on again.
    DisableButtons();
    rush_.Play(UntilHidden(), [this] { EnableButtons(); });
}

void RewardRushScreen::OnCloseView() {
    if (closed_) return;
    // Set before the menu is shown, so that a call arriving during the switch returns at once and
    // the close event is sent a single time.
    closed_ = true;
    Views().Screens().ShowMenu(SubScreenType::Map);
    onClose_.Invoke();
    TempEvents(ApplicationServices()).Event(LiveOpsEvent::close, LiveOpsName::reward_rush);
}

void RewardRushScreen::SetAvatar(const std::string& url) {
    // Without an address the picture already in place stays.
    if (url.empty()) return;
    Services<LiveOpsViewServices>().AvatarService().Get(
        UntilHidden(), url, [this](const Sprite& sprite) { Component().avatar->icon->SetSprite(sprite); }, true);
}

// A board without an animator is passed over silently, but a slot outside 0 to 4 throws.
void RewardRushScreen::SetSlotTrigger(int slot, std::string_view trigger) const {
    if (const Ref<Animator>& animator = Component().boards.at(slot)->animator) animator->SetTrigger(trigger);
}

void RewardRushScreen::SetAvatarTrigger(std::string_view trigger) const {
    if (const Ref<Animator>& animator = Component().avatar->animator) animator->SetTrigger(trigger);
}

Ref<Button> RewardRushScreen::MakeInformationButton() {
    const Node button = ApplicationServices().PrefabService().GetActive(kInformationButton, Go());
    // The button is searched for in the prefab's hierarchy, so it need not sit on the root node.
    return button.GetInChildren<Button>();
}

}  // namespace Vantor
