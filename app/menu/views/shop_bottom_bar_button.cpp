/*
 * Drives the shop entry of the bottom bar: a sale countdown while it is raised, and an indicator
 * for when the ad placement has refilled. The first completed update starts a repeating check,
 * which in turn starts a faster poll while the placement refills. A refill that ends while the
 * button is hidden is remembered in canShowIndicator_ until the next show. Raising the button
 * clears the indicator, and lowering it ends the countdown.
 */
#include "app/menu/views/shop_bottom_bar_button.h"

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/menu/views/sale_ribbon.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/ui/car_screens.h"
#include "engine/ui/label.h"
#include "shared/date_time.h"

namespace Vantor {
namespace {

constexpr Placement kPlacementType = Placement::PriceList;

}  // namespace

void ShopBottomBarButtonReferences::Members(MemberVisitor& member) {
    member("SaleRibbon", saleRibbon);
    member("TimerContainer", timerContainer);
    member("TimerText", timerText);
    member("Icon", icon);
    member("ClosedSign", closedSign);
}

ShopBottomBarButton::ShopBottomBarButton(ICarViews& views) : BottomBarButton(views, "Button_Shop") {
    firstUpdate_ =
        ApplicationServices().UpdateService().OnComplete().Subscribe(Life(), [this] { SetupIndicatorTimer(); });
}

bool ShopBottomBarButton::IsAvailable() const {
    return Services<MenuViewServices>().StoreService().IsAvailable();
}

void ShopBottomBarButton::OnClick() {
    ApplicationServices().AnalyticsService().Helper().ShopWindowEvent("open", "bottom_bar");
    Views().Screens().ShowMenu(SubScreenType::Shop);
}

void ShopBottomBarButton::OnShow() {
    BottomBarButton::OnShow();
    Shop().icon.SetActive(IsAvailable());
    Shop().closedSign.SetActive(!IsAvailable());
    KeepSaleRibbonFresh(UntilHidden(), Views(), Shop().saleRibbon);
    // The exchange clears the flag as it reads it, so a notice earned while hidden appears at one
    // show and not again at the following ones.
    if (std::exchange(canShowIndicator_, false)) Component().indicator.SetActive(true);
}

void ShopBottomBarButton::OnRaised() {
    Component().indicator.SetActive(false);
    IStoreService& store = Services<MenuViewServices>().StoreService();
    // With a visible sale timer the base's reaction to being raised is skipped, and the countdown
    // takes its place.
    if (!store.IsInSaleMode() || !store.IsSaleTimerVisible()) return BottomBarButton::OnRaised();

    if (const auto remaining = store.GetSaleModeTimeRemaining()) {
        Shop().timerContainer.SetActive(true);
        WriteCountdown(*remaining);
    }
    store.AvailableCoinPacksTimerTick().Subscribe(countdown_, [this](std::int64_t left) { WriteCountdown(left); });
}

void ShopBottomBarButton::OnLowered() {
    BottomBarButton::OnLowered();
    Shop().timerContainer.SetActive(false);
    // Ends the tick subscription made in OnRaised; otherwise each raise would leave one more
    // behind.
    countdown_.Renew();
}

void ShopBottomBarButton::WriteCountdown(std::int64_t milliseconds) const {
    Shop().timerText->SetText(TimeLeft(milliseconds));
}

void ShopBottomBarButton::SetupIndicatorTimer() {
    // Cancelled first, so that a later completed update cannot start a second interval.
    firstUpdate_.Cancel();
    if (!IsAvailable()) return;
    canShowIndicator_ = Services<MenuViewServices>().Ads().IsActive(kPlacementType);
    ApplicationServices().Rx().Interval(Life(), [this](std::int64_t) { CheckIndicator(); }, 1);
}

void ShopBottomBarButton::CheckIndicator() {
    const IAdsService& ads = Services<MenuViewServices>().Ads();
    // A placement that does not exist counts as 0, which fits neither branch below: a cooldown
    // needs a positive time and the first notice a negative one.
    const std::int64_t timeToRefill = ads.Exists(kPlacementType) ? ads.TimeToRefill(kPlacementType) : 0;
    if (timeToRefill > 0 && !ads.IsActive(kPlacementType) && !coolingDown_) {
        coolingDown_ = true;
        ApplicationServices().Rx().Interval(cooldownPoll_, [this](std::int64_t) { CheckCooldown(); }, 0.5F);
    } else if (timeToRefill < 0 && IsShown() && std::exchange(firstIndicatorShow_, false)) {
        // firstIndicatorShow_ is tested last in the condition, so a check made while the button is
        // hidden does not use it up.
        Component().indicator.SetActive(true);
    }
}

void ShopBottomBarButton::CheckCooldown() {
    if (Services<MenuViewServices>().Ads().TimeToRefill(kPlacementType) > 0) return;
    if (IsShown()) {
        Component().indicator.SetActive(true);
    } else {
        canShowIndicator_ = true;
    }
    // The flag and the poll end together. If the flag stayed up, CheckIndicator could not start a
    // poll for the next refill.
    coolingDown_ = false;
    cooldownPoll_.Renew();
}

}  // namespace Vantor
