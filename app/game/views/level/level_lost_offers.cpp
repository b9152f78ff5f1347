#include "app/game/views/level/level_lost_offers.h"

#include "app/common/contracts/i_car_services.h"
#include "app/game/views/level/style.h"
#include "app/shop/contracts/i_offer_watch_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_shop_widgets.h"

namespace Vantor {
namespace {

std::shared_ptr<PromoOffer> LevelLostOffer(const ICarServices& services) {
    return services.PromoService().LevelLostPromoManager().PromoEntity()->Offer();
}

void Watch(const ICarServices& services, const PromoOffer& offer) {
    services.OfferWatchService().StartWatchOffers("rescue_pack");
    services.OfferWatchService().AddNewOffer(offer, 1);
}

}  // namespace

void LevelLostPromoPopupComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("FrameBackground", frameBackground, ".");
    member("LightBackground", lightBackground);
}

LevelLostPromoPopupComponent::LevelLostPromoPopupComponent(ICarViews& views, bool isHard, CloseAction closeAction)
    : PopupElement(views, std::move(closeAction)), promoOffer_(LevelLostOffer(Services())), isHard_(isHard) {
    const auto onBought = Life().Guard([this] { CloseAs(PopupClickAction::PromoBought); });
    AddChild(views.Get<IPromoWidgets>().MakePromoLevelLoseButton(promoOffer_, onBought), [this] { return Go(); });
}

void LevelLostPromoPopupComponent::OnShow() {
    Component().frameBackground->SetSprite(Sprites().Get(Style::Of(isHard_).promoFrame));
    Component().lightBackground->SetSprite(Sprites().Get(Style::Of(isHard_).promoLight));
    Watch(Services(), *promoOffer_);
}

RescuePackComponent::RescuePackComponent(ICarViews& views, CloseAction buySuccessAction, IGame& game,
                                         std::string viewName)
    : PopupElement(views, std::move(buySuccessAction)), promoOffer_(LevelLostOffer(Services())) {
    const auto onBought = Life().Guard([this] {
        if (CanClose()) CloseAs(PopupClickAction::PromoBought);
    });
    AddChild(views.Get<IPromoWidgets>().MakeRescuePackButton(promoOffer_, onBought, game, std::move(viewName)),
             [this] { return Go(); });
}

void RescuePackComponent::OnShow() {
    Watch(Services(), *promoOffer_);
}

}  // namespace Vantor
