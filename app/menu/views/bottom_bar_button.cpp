/*
 * Runs a tab of the bottom bar: its taps, its raised or lowered state and its animation. A tap
 * activates the tab, which tells the bar through the event, and then runs the OnClick of the
 * concrete tab, which opens the page. When the menu switches pages by itself it calls Activate
 * directly, so the tab rises without OnClick. The movement runs on one lifetime that is renewed at
 * each change of state, so a new movement replaces the old one.
 */
#include "app/menu/views/bottom_bar_button.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/map/contracts/i_map_entrance.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/social/contracts/i_social_service.h"
#include "app/ui/car_screens.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

constexpr Color kHiddenButtonColor{0.3F, 0.73F, 0.87F, 1};
constexpr float kAnimationDuration = 0.2F;
constexpr float kHiddenButtonLocalPosY = 0;
constexpr float kShownButtonLocalPosY = 35;

}  // namespace

void BottomBarButtonReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Text", text);
    member("Button", button, ".");
    member("Indicator", indicator);
    member("ButtonRect", buttonRect);
    member("ButtonImage", buttonImage);
    member("Plate", plate);
}

void BottomBarButton::OnShow() {
    SetLockit(Component().text, nameLockit_);
    SetLocked(false);
    AddOnClickEvent(Component().button, [this] {
        // Checked before Activate, which sets the flag; a tap on the tab that is already active
        // must not open its page again.
        if (isActive_) return;
        Activate();
        OnClick();
    });
}

void BottomBarButton::Activate() {
    // Makes repeated calls harmless: after a tap, the page switch may call Activate again for the
    // same tab.
    if (std::exchange(isActive_, true)) return;
    // Drops a lowering that is still running, and with it any raise that waits for the next frame.
    motion_.Renew();
    ApplicationServices().Rx().NextFrame(motion_, [this] {
        Move(kShownButtonLocalPosY, {1, 1, 1, 1}, 1);
        OnRaised();
    });
    // Goes out at once, before the tab starts to rise, so the bar has locked the tabs before
    // OnClick opens the page.
    onActivated_.Invoke();
}

void BottomBarButton::Deactivate() {
    if (!std::exchange(isActive_, false)) return;
    // If the tab was activated in this same frame, its waiting raise is cancelled here and cannot
    // undo the lowering.
    motion_.Renew();
    Move(kHiddenButtonLocalPosY, kHiddenButtonColor, 0);
    OnLowered();
}

void BottomBarButton::SetLocked(bool locked) {
    // Unlocking does not enable a tab without a page: IsAvailable has the last word. Before the
    // tab has its node there is nothing to set, and OnShow unlocks it later.
    if (Go()) Component().button->SetInteractable(!locked && IsAvailable());
}

void BottomBarButton::HideIndicator() {
    if (Go()) Component().indicator.SetActive(false);
}

void BottomBarButton::OnRaised() {
    Component().text->GetNode().SetActive(true);
}

void BottomBarButton::OnLowered() {
    Component().text->GetNode().SetActive(false);
}

// The three tweens share one lifetime and one duration, so they start, stop and end together.
void BottomBarButton::Move(float y, Color color, float plateAlpha) {
    Tween(motion_, Component().buttonRect).To("y", y, kAnimationDuration);
    Tween(motion_, Component().buttonImage).Tint(color, kAnimationDuration);
    Tween(motion_, Component().plate).Fade(plateAlpha, kAnimationDuration);
}

void SettingsBottomBarButton::OnClick() {
    Views().Screens().ShowMenu(SubScreenType::Settings);
    // The impression is reported only for a player who can log out, and after the page has been
    // asked for.
    if (!Services<MenuViewServices>().SocialService().CanLogout()) return;
    ApplicationServices().AnalyticsService().Helper().SendAccountDeletionEvent("profile", "edit_profile", "impression");
}

void MapBottomBarButton::OnClick() {
    ApplicationServices().AnalyticsService().Helper().SubScreens().OpenMapEvent();
    // The entrance state is added before the map is shown, so that it is already there when the
    // map opens.
    Services<MenuViewServices>().MapService().MapEntrance().AddState(MapEntranceState::SubscreenTransition);
    Views().Screens().ShowMenu(SubScreenType::Map);
}

}  // namespace Vantor
