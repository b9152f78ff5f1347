#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/shop/contracts/i_shop_widgets.h"
#include "app/shop/model/product_pack.h"
#include "app/shop/model/promo_offer.h"
#include "app/shop/views/promotion_popups.h"
#include "app/ui/bases/template_binding.h"
#include "app/ui/bases/views.h"

namespace Vantor {

/// The places of a box's small reward slots for one number of rewards.
struct MappedContainers : References {
    std::vector<Node> containers;

    void Members(MemberVisitor& member) override;
};

/// The parts of the two price-list boxes.
struct PaymentsBigBoxRefs : ViewReferences {
    Ref<Label> ribbonTxt;
    Ref<Label> badgeTxt;
    Ref<Label> buyBtnTxt;
    Ref<Button> buyButton;
    Node headerSlot;
    /// Indexed by the number of rewards other than coins, less one: a box lays out 1, 2, 3 ... rewards differently.
    std::vector<Ref<MappedContainers>> slotsMappedToContainers;

    void Members(MemberVisitor& member) override;
};

/// A price-list entry of the shop: its offer's coins on top, its other rewards below, and its price.
class PaymentsBigBox final : public View<PaymentsBigBoxRefs> {
public:
    static constexpr PrefabType kSpecial{"Shop/PaymentsBigBoxSpecial", true};
    static constexpr PrefabType kDefault{"Shop/PaymentsBigBoxDefault", true};
    static constexpr PrefabType kHeaderSlot{"Shop/PaymentsBigBoxSlotHeader", true};
    static constexpr PrefabType kSmallSlot{"Shop/PaymentsBigBoxSlotDefaultSmaller", true};

    /// The first box of the list is the special one.
    PaymentsBigBox(ICarViews& views, bool first, std::function<void(const PromoOffer&)> onBuyClick);

    /// False, with a line in the log, for an entry that names no offer: it has nothing to sell.
    bool Build(std::shared_ptr<PricelistProduct> product);
    const std::shared_ptr<PromoOffer>& Pack() const { return pack_; }
    void SetParent(Node parent) { parent_ = parent; }

private:
    void HandleGetGameObject() override { GetPrefab(first_ ? kSpecial : kDefault, {}, parent_); }
    void OnEarlyShow() override;
    void OnShow() override;
    void OnHidden() override;

    bool first_;
    std::function<void(const PromoOffer&)> onBuyClick_;
    std::shared_ptr<PricelistProduct> product_;
    std::shared_ptr<PromoOffer> pack_;
    Node parent_;
    std::vector<std::shared_ptr<PromotionSlot>> slots_;
};

/// The parts of Shop/PaymentsSlotAd.
struct SecPaymentsAdSlotRefs : ViewReferences {
    Ref<Label> amountTxt;
    Ref<Image> icon;
    Ref<Label> timerLabel;
    Ref<Label> timerText;
    Node adsButton;

    void Members(MemberVisitor& member) override;
};

/// Coins for a rewarded video. The ads service grants them; the slot tells the shop what was won, and counts down to
/// the next video while there is none.
class PaymentsAdSlot final : public View<SecPaymentsAdSlotRefs> {
public:
    static constexpr PrefabType kPrefab{"Shop/PaymentsSlotAd", true};
    static constexpr int kAdSlotSiblingIndex = 2;

    PaymentsAdSlot(ICarViews& views, Placement placement, Node parent);

    IAdsButton* AdsButton() const { return button_.get(); }
    Event<const std::vector<Reward>&>& OnWatched() { return onWatched_; }
    Event<>& OnNoInternetClicked() { return onNoInternetClicked_; }
    /// It stands third among the shop's elements.
    void SetupSlotIndexInContainer();

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, parent_); }
    void OnShow() override;
    void OnHidden() override { countdown_.End(); }

    void UpdateTimer();
    void RefreshCountdown();

    Placement placement_;
    Node parent_;
    std::shared_ptr<IAdsButton> button_;
    std::vector<Reward> reward_;
    Lifetime countdown_;
    bool counting_ = false;
    Event<const std::vector<Reward>&> onWatched_;
    Event<> onNoInternetClicked_;
};

TemplateBindings ShopBoxTemplates();

}  // namespace Vantor
