/*
 * Fills the hearts of the top bar in one of two ways: the count of lives with the time to the
 * next, or the time left of unlimited lives. The first redraws when the lives, the refill time or
 * the login change; the second redraws on a timer. Both use the same labels, button and icons, so
 * each OnShow has to set whatever the other may have left behind.
 */
#include "app/menu/views/heart_components.h"

#include "app/foundation/time_service.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/social/contracts/i_apple_id_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/state/contracts/i_items.h"
#include "app/ui/contracts/i_car_popups.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {

void HeartComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("LifesText", lifesText);
    member("TimeText", timeText);
    member("AddButton", addButton);
    member("Icons", icons);
}

// The order of the icons must follow the enum: InfiniteLives is 1, so icons[1] is switched on and
// the others off.
void HeartComponent::ShowIcon() const {
    const std::vector<Node>& icons = Component().icons;
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i].SetActive(i == static_cast<std::size_t>(IconIndex()));
}

void DefaultHeartComponent::OnShow() {
    ShowIcon();
    AddOnClickEvent(Component().addButton, [this] { Views().Popups().Losing().ShowLifes(); });
    ILifeService& lives = Services<MenuViewServices>().LifeService();
    // The subscriptions last until the component is hidden, and OnShow makes them anew, so they do
    // not pile up.
    lives.OnLifesChanged().Subscribe(UntilHidden(), [this](int) { Refresh(); });
    lives.RefillManager().OnTimeChanged().Subscribe(UntilHidden(), [this](std::int64_t) { Refresh(); });
    Services<MenuViewServices>().AppleIdService().OnLoggedIn().Subscribe(UntilHidden(), [this] { Refresh(); });
    // The events tell only of changes, so the first values are drawn here.
    Refresh();
}

void DefaultHeartComponent::Refresh() const {
    ILifeService& lives = Services<MenuViewServices>().LifeService();
    // A refill time that has already passed counts as zero, so no negative time is shown.
    const std::int64_t untilNext = std::max<std::int64_t>(lives.RefillManager().Time(), 0);
    Component().lifesText->SetText(std::to_string(lives.Lifes()));
    Component().timeText->SetText(lives.IsFull() ? Translate("TopBar_HeartsFull") : TimeLeft(untilNext));

    // A player who has lives can only ask friends for more.
    const bool hasOffer = lives.Lifes() == 0 || (Services<MenuViewServices>().SocialService().IsAvailable() &&
                                                 Views().Popups().Social().HasLifeRequests());
    // With no lives the button shows even without friends. With three lives it needs both the
    // social service and life requests. A player logged in with an Apple ID does not see it in
    // either case.
    Component().addButton->GetNode().SetActive(hasOffer && !Services<MenuViewServices>().AppleIdService().IsLoggedIn());
}

void InfiniteLivesHeartComponent::OnShow() {
    ShowIcon();
    // Clears the count and hides the button that the other kind may have left on the shared
    // object.
    Component().lifesText->SetText("");
    Component().addButton->GetNode().SetActive(false);
    ApplicationServices().Rx().IntervalMilliseconds(
        UntilHidden(), [this](std::int64_t) { Refresh(); }, kUpdateInterval);
    Refresh();
}

void InfiniteLivesHeartComponent::Refresh() const {
    const std::int64_t left =
        ApplicationServices().Items().GetTime(ItemType::BuffLivesNoLimit) - ApplicationServices().TimeService().Time();
    // One interval is added to what is left: with 4500 left the label gets the text for 5500, and
    // at the moment of expiry the text for 1000.
    Component().timeText->SetText(TimeLeft(left + kUpdateInterval));
}

}  // namespace Vantor
