/*
 * Puts the level-lost promotion's purchase buttons on two kinds of popup. Both components take the
 * offer while being constructed and give it to the shop's widget factory, together with a callback
 * that closes the popup as PromoBought. Showing either one registers the offer with the watch
 * service.
 */
#include "app/game/views/level/level_lost_offers.h"

#include "app/game/contracts/game_view_services.h"
#include "app/game/views/level/style.h"
#include "app/shop/contracts/i_offer_watch_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_shop_widgets.h"

namespace Vantor {
namespace {

std::shared_ptr<PromoOffer> LevelLostOffer(IPromoService& promos) {
    return promos.LevelLostPromoManager().PromoEntity()->Offer();
}

void Watch(IOfferWatchService& watch, const PromoOffer& offer) {
    watch.StartWatchOffers("rescue_pack");
    watch.AddNewOffer(offer, 1);
}

}  // namespace

void LevelLostPromoPopupComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("FrameBackground", frameBackground, ".");
    member("LightBackground", lightBackground);
}

LevelLostPromoPopupComponent::LevelLostPromoPopupComponent(ICarViews& views, bool isHard, CloseAction closeAction)
    : PopupElement(views, std::move(closeAction)),
      promoOffer_(LevelLostOffer(Services<GameViewServices>().PromoService())),
      isHard_(isHard) {
    // The lambda holds a bare this and a purchase can finish late, so it is tied to the
    // component's life.
    const auto onBought = Life().Guard([this] { CloseAs(PopupClickAction::PromoBought); });
    // The button is placed on this component's own object, inside the frame.
    AddChild(views.Get<IPromoWidgets>().MakePromoLevelLoseButton(promoOffer_, onBought), [this] { return Go(); });
}

void LevelLostPromoPopupComponent::OnShow() {
    Component().frameBackground->SetSprite(Sprites().Get(Style::Of(isHard_).promoFrame));
    Component().lightBackground->SetSprite(Sprites().Get(Style::Of(isHard_).promoLight));
    // Dereferenced here, so the offer must have existed when the component was built.
    Watch(Services<GameViewServices>().OfferWatchService(), *promoOffer_);
}

RescuePackComponent::RescuePackComponent(ICarViews& views, CloseAction buySuccessAction, IGame& game,
                                         std::string viewName)
    : PopupElement(views, std::move(buySuccessAction)),
      promoOffer_(LevelLostOffer(Services<GameViewServices>().PromoService())) {
    const auto onBought = Life().Guard([this] {
        // Without a close action a purchase leaves the popup open; the lose popup's component
        // makes no such test and so needs one.
        if (CanClose()) CloseAs(PopupClickAction::PromoBought);
    });
    AddChild(views.Get<IPromoWidgets>().MakeRescuePackButton(promoOffer_, onBought, game, std::move(viewName)),
             [this] { return Go(); });
}

void RescuePackComponent::OnShow() {
    Watch(Services<GameViewServices>().OfferWatchService(), *promoOffer_);
}

}  // namespace Vantor
