#pragma once

#include <memory>

#include "app/common/model/content/reward.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/ui/bases/template_binding.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_popup.h"

namespace Vantor {

class ICarViews;

/// The parts of the reward slots of the promotions.
struct PromotionSlotRefs : ViewReferences {
    Ref<Label> priceTxt;
    Ref<Image> icon;

    void Members(MemberVisitor& member) override;
};

/// The templates of the reward slots, each a look of its own.
struct PromotionSlotKind {
    static constexpr PrefabType kDefault{"Promo/PromotionIcon", true};
    static constexpr PrefabType kRays{"Promo/PromotionIconRays", true};
    static constexpr PrefabType kHorizontal{"Promo/PromotionIconHorizontal", true};
    static constexpr PrefabType kVertical{"Promo/PromotionIconVertical", true};
    static constexpr PrefabType kPack{"Promo/PromotionIconPack", true};
};

/// One reward of an offer: its amount and its icon, in an instance of its template under `parent`.
class PromotionSlot final : public View<PromotionSlotRefs> {
public:
    /// The banner's slots write the amount with a plus.
    PromotionSlot(ICarViews& views, const PrefabType& kind, Reward reward, Node parent)
        : View(views), kind_(kind), reward_(std::move(reward)), parent_(parent) {}

private:
    void HandleGetGameObject() override { GetPrefab(kind_, {}, parent_); }
    void OnShow() override;

    PrefabType kind_;
    Reward reward_;
    Node parent_;
};

TemplateBindings PromotionTemplates();

/// The map's icon of the current promotion and the banner that other popups show, for as long as the views live.
void OfferPromotions(ICarViews& views);

/// The popup that the offer of the map's current promotion names; null while there is none, or when it has nothing
/// to show.
PopupPtr ShowPromotionPopup(ICarViews& views, PromoSource source);
PopupPtr ShowRemoveAdsPromotionPopup(ICarViews& views, std::shared_ptr<PromoEntity> entity, Callback onClose);

}  // namespace Vantor
