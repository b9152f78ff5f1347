#pragma once

#include <memory>
#include <string>

#include "app/game/views/level/components/popup_element.h"

namespace Vantor {

class IGame;
struct PromoOffer;

// The two frames of the level-lost promotion. Each needs its offer: ask `PopupComponentActivator` first. The
// promotion's own button fills in the items and the price, and a purchase closes the popup as `PromoBought`.

struct LevelLostPromoPopupComponentReferences : ViewReferences {
    Ref<Image> frameBackground;
    Ref<Image> lightBackground;

    void Members(MemberVisitor& member) override;
};

/// On the lose popup.
class LevelLostPromoPopupComponent final : public PopupElement<LevelLostPromoPopupComponentReferences> {
public:
    LevelLostPromoPopupComponent(ICarViews& views, bool isHard, CloseAction closeAction);

private:
    void OnShow() override;

    std::shared_ptr<PromoOffer> promoOffer_;
    bool isHard_;
};

/// On the popups that offer a continue; its template is Level/RescuePack.
class RescuePackComponent final : public PopupElement<ViewReferences> {
public:
    RescuePackComponent(ICarViews& views, CloseAction buySuccessAction, IGame& game, std::string viewName);

private:
    void OnShow() override;

    std::shared_ptr<PromoOffer> promoOffer_;
};

}  // namespace Vantor
