#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/model/shop/product_pack.h"
#include "app/model/shop/promo_offer.h"
#include "app/ui/bases/views.h"

namespace Vantor {

class PaymentsAdSlot;
class PaymentsBigBox;

/// The parts of Shop/CoinSlot.
struct CoinSlotReferences : ViewReferences {
    Ref<Image> icon;
    Ref<Label> count;
    Ref<Button> buyButton;
    Ref<Label> price;

    void Members(MemberVisitor& member) override;
};

/// One coin pack: its picture, its coins, and its price, which buys it.
class CoinPackSlot final : public View<CoinSlotReferences> {
public:
    static constexpr PrefabType kPrefab{"Shop/CoinSlot", true};

    CoinPackSlot(ICarViews& views, std::shared_ptr<ExchangePack> pack, std::function<void(const ExchangePack&)> onBuy)
        : View(views, kPrefab), pack_(std::move(pack)), onBuy_(std::move(onBuy)) {}

private:
    void OnShow() override;

    std::shared_ptr<ExchangePack> pack_;
    std::function<void(const ExchangePack&)> onBuy_;
};

/// Fills a container with the shop's offers, the coins for a video and the coin packs, and buys the one that is
/// tapped. The shop page and the payments popup both hold one.
class ShopComponent {
public:
    /// `onBought` follows a purchase once the player has seen its confirmation.
    ShopComponent(ICarViews& views, BaseView& host, Callback onBought);
    ~ShopComponent();

    void SetupSlots(Node container);
    /// The slots go back to their pool.
    void ClearElements();
    void SetButtonsEnabled(bool enabled);

private:
    template <class Pack>
    void Buy(const Pack& pack);
    void AddAdSlot(Node container);

    ICarViews& views_;
    BaseView& host_;
    Callback onBought_;
    std::vector<std::shared_ptr<PaymentsBigBox>> boxes_;
    std::shared_ptr<PaymentsAdSlot> adSlot_;
    std::vector<std::shared_ptr<CoinPackSlot>> elements_;
};

}  // namespace Vantor
