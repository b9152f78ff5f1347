/*
 * Shows the coins of a level, both as an announcement and as the reward of a won level. In the
 * reward popup, a finished ad doubles the number on display, and the next button either closes at
 * once or first lets the coins fly to the top bar's counter. The amount is read from the settings
 * by difficulty each time it is needed.
 */
#include "app/game/views/level/components/coin_reward.h"

#include <fmt/format.h>

#include "app/assets/contracts/elements_transform_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/views/level/quit_manager.h"
#include "app/game/views/level/style.h"
#include "app/shop/contracts/i_shop_widgets.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_view.h"

namespace Vantor {
namespace {

// Time from the start of the flight until the popup closes.
constexpr float kFlightSeconds = 2;

int LevelCoins(const ISettingsService& settings, bool isHard) {
    const Parameters& parameters = settings.GetParameters();
    return isHard ? parameters.hardLevelCoins : parameters.regularLevelCoins;
}

}  // namespace

void CoinRewardIndicatorComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("RewardText", rewardText);
    member("BackgroundImage", backgroundImage, ".");
    member("RaysImage", raysImage);
}

void CoinRewardIndicatorComponent::OnShow() {
    const auto& parts = Component();
    parts.backgroundImage->SetSprite(Sprites().Get(Style::Of(isHard_).coinIndicator));
    parts.rewardText->SetText(fmt::format("{} {}", Translate("PreLevel_Inflation"),
                                          LevelCoins(ApplicationServices().SettingsService(), isHard_)));
    parts.raysImage.SetActive(isHard_);
}

void CoinRewardPopupComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("RewardText", rewardText);
    member("Reward", reward);
    member("DoubleReward", doubleReward);
    member("NextButton", nextButton);
    member("CoinIcon", coinIcon);
}

CoinRewardPopupComponent::CoinRewardPopupComponent(ICarViews& views, IViewElement& popup, const IGame& game,
                                                   CloseAction closeAction)
    : PopupElement(views, std::move(closeAction)), popup_(popup), game_(game) {
    // The ad widgets are optional. Without them `ad_` stays null, which the other methods check
    // for.
    auto* const ads = views.Find<IAdsWidgets>();
    if (ads == nullptr) return;
    ad_ = ads->MakeAdsButton({.placement = Placement::DoubleLevelReward,
                              .lockit = "GameWon_MultplyCoinsButton",
                              .hideIfNotAvailable = true,
                              .noInternet = [this] { CloseAs(PopupClickAction::NoInternet); }});
    // The only way into `DoubleReward`, which can therefore use `ad_` without a null check.
    ad_->OnCompleted().Subscribe(Life(), [this] { DoubleReward(); });
    AddChild(ad_, [this] { return Component().doubleReward; });
}

void CoinRewardPopupComponent::OnShow() {
    // Hides the place for the offer when there is no ad button or it is not active.
    Component().doubleReward.SetActive(ad_ && ad_->IsActive());
    AddOnClickEvent(Component().nextButton, [this] {
        // When the animation starts, it takes over the closing, so the popup must not be closed
        // here as well.
        if (!TryShowAnimation()) CloseAs(PopupClickAction::Next);
    });
    SetReward(1);
}

void CoinRewardPopupComponent::SetReward(int multiplier) const {
    // With a level worth 50 coins, multiplier 1 shows "50" and multiplier 2 shows "100".
    Component().rewardText->SetText(
        std::to_string(multiplier * LevelCoins(ApplicationServices().SettingsService(), game_.Board().isHard)));
}

void CoinRewardPopupComponent::DoubleReward() {
    // The offer goes away as soon as it is used.
    ad_->Hide();
    const Ref<Animator>& reward = Component().reward;
    // The text changes when the animation reaches its event, not when the ad ends. The listener is
    // set before the trigger so that the event is not missed.
    reward->On(UntilHidden(), "Multiply", [this] { SetReward(2); });
    reward->SetTrigger("multiply");
}

bool CoinRewardPopupComponent::TryShowAnimation() {
    const Node counter =
        Services<GameViewServices>().ElementsTransformService().GetElementTransform(Element::TopBarCoinBar);
    // Without a counter there is nowhere to fly to, and when the game leads straight on the flight
    // is skipped. Nothing has been changed yet, so the caller can simply close.
    if (!counter || LeadsStraightOn(Services<GameViewServices>().TutorialService(), game_)) return false;

    // Keeps a second click on the next button from starting another flight during the wait.
    popup_.DisableButtons();
    if (ad_) ad_->Hide();
    Views().Popups().Level().ShowLevelWonCoinAnimation(
        Vec2(Component().coinIcon.Position()), Vec2(counter.Position()),
        LevelCoins(ApplicationServices().SettingsService(), game_.Board().isHard));
    // The stack has lifted the dimming to just under the flight, and so over the popup that the coins come from.
    IBlend& blend = Views().CarView().Blend();
    blend.SetSortingOrder(blend.CreationSortingOrder());
    // Tied to `UntilHidden()`, so if the popup is hidden earlier the delayed close does not run.
    ApplicationServices().Rx().Delay(UntilHidden(), [this] { CloseAs(PopupClickAction::Next); }, kFlightSeconds);
    return true;
}

}  // namespace Vantor
