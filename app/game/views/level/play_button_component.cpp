/*
 * Picks one of three play buttons for a level's popup and turns a tap on it into the
 * PopupClickAction that the popup closes with. The constructor settles once whether a video for
 * free moves is offered beside it, and the choice of button and the badge follow that decision. A
 * tap goes through Choice, which asks the services at that moment. The video's button closes the
 * popup through its own callbacks instead.
 */
#include "app/game/views/level/play_button_component.h"

#include <fmt/format.h>

#include "app/game/contracts/game_view_services.h"
#include "app/game/views/level/popup_component_activator.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_widgets.h"

namespace Vantor {

void PlayButtonComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("ButtonPlay", buttonPlay);
    member("FuelButtonPlay", fuelButtonPlay);
    member("ButtonPlayNoFreeMoves", buttonPlayNoFreeMoves);
    member("ButtonFreeMoves", buttonFreeMoves);
    member("BadgeAmount", badgeAmount, "ButtonFreeMoves/Badge/Count");
}

PlayButtonComponent::PlayButtonComponent(ICarViews& views, GameType gameType, bool isRetry, CloseAction closeAction)
    : PopupElement(views, std::move(closeAction)), gameType_(gameType), isRetry_(isRetry) {
    auto* const ads = views.Find<IAdsWidgets>();
    // The widgets may be absent, so the pointer is tested here, and its use below relies on the
    // early return. The fuel event and both reward rushes get no video even while the placement is
    // active.
    offersVideo_ = ads != nullptr && Services<GameViewServices>().Ads().IsActive(Placement::StartLevelMoves) &&
                   gameType != GameType::TropicalAdventure && !IsRewardRush(gameType);
    if (!offersVideo_) return;
    const auto video =
        ads->MakeAdsButton({.placement = Placement::StartLevelMoves,
                            .lockit = isRetry ? "LossFlow_Retry_CTA" : "Ads_StartLevelMoves_Button",
                            .noInternet = [this] { CloseAs(PopupClickAction::NoInternet); },
                            .canWatch = [this] { return Services<GameViewServices>().LifeService().HasLife(); }});
    video->OnCompleted().Subscribe(Life(), [this] { CloseAs(PopupClickAction::FreeMoves); });
    video->CantWatch().Subscribe(Life(), [this] { CloseAs(PopupClickAction::OutOfLifes); });
    AddChild(video, [this] { return Component().buttonFreeMoves; });
}

// The fuel event is answered before offersVideo_ is looked at, which the constructor leaves false
// for it anyway.
const TextButton& PlayButtonComponent::CurrentButton() const {
    if (gameType_ == GameType::TropicalAdventure) return Component().fuelButtonPlay;
    return offersVideo_ ? Component().buttonPlayNoFreeMoves : Component().buttonPlay;
}

void PlayButtonComponent::OnShow() {
    const TextButton& current = CurrentButton();
    // This only switches one button on. The other two are left as they are, so they have to be
    // inactive beforehand.
    current.SetActive(true);
    SetLockit(current.text, Lockit());
    AddOnClickEvent(current.button, [this] { CloseAs(Choice()); });
    if (offersVideo_) {
        Component().buttonFreeMoves.SetActive(true);
        // The video's button came in after the badge, which stands over its corner.
        Component().badgeAmount->GetNode().Parent().SetAsLastSibling();
        Component().badgeAmount->SetText(
            fmt::format("+{}", Services<GameViewServices>().Ads().GetReward(Placement::StartLevelMoves)));
    }
}

const char* PlayButtonComponent::Lockit() const {
    if (!isRetry_) return "LevelStartPopup_ButtonPlay";
    return IsRewardRush(gameType_) ? "ERR_RR_Retry_CTA" : "LossFlow_Retry_CTA";
}

// The order of the tests matters. A retry of the fuel event gives OutOfFuel with an empty tank and
// Retry otherwise; its first start with fuel gives Play without a look at lives. A retried regular
// level skips the Retry line and gives Play or OutOfLifes.
PopupClickAction PlayButtonComponent::Choice() const {
    const bool costsFuel = gameType_ == GameType::TropicalAdventure;
    if (costsFuel && !Services<GameViewServices>().Fuel().HasFuel()) return PopupClickAction::OutOfFuel;
    if (isRetry_ && !IsMapGame(gameType_)) return PopupClickAction::Retry;
    return costsFuel || Services<GameViewServices>().LifeService().HasLife() ? PopupClickAction::Play
                                                                             : PopupClickAction::OutOfLifes;
}

}  // namespace Vantor
