#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/shop/model/product_pack.h"
#include "app/shop/model/promo_offer.h"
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
    // What a sale adds.
    Node overlayContainer;
    Node infoRibbon;
    Ref<Label> infoRibbonText;
    Node coinsBonusBackground;
    Ref<Image> coinsCrossedImage;
    Ref<Label> coinsAmountText;
    Node endlessLivesBackground;
    Ref<Label> endlessLivesText;
    Node gameplayBonusBackground;
    Ref<Image> gameplayBonusImage;
    Ref<Label> gameplayBonusAmountText;

    void Members(MemberVisitor& member) override;
};

/// One coin pack: its picture, its coins, and its price, which buys it. While the shop is in a sale it also shows the
/// pack's ribbon, the bonus that the pack brings then, and the sale's art, when that has been downloaded.
class CoinPackSlot final : public View<CoinSlotReferences> {
public:
    static constexpr PrefabType kPrefab{"Shop/CoinSlot", true};

    CoinPackSlot(ICarViews& views, std::shared_ptr<ExchangePack> pack, std::function<void(const ExchangePack&)> onBuy)
        : View(views, kPrefab), pack_(std::move(pack)), onBuy_(std::move(onBuy)) {}

private:
    void OnShow() override;
    void OnHidden() override;
    void ShowSaleOverlay() const;
    void ShowSaleElements() const;

    std::shared_ptr<ExchangePack> pack_;
    std::function<void(const ExchangePack&)> onBuy_;
};

/// What a host does instead of the component when a slot is tapped, a video has paid or the connection is missing.
/// Without it the component buys the tapped pack itself and shows what follows over its host.
struct ShopSlotSetup {
    std::function<void(const ExchangePack&)> onCoinPackClick;
    std::function<void(const PromoOffer&)> onPromoOfferClick;
    std::function<void(const std::vector<Reward>&)> onAdWatched;
    Callback onNoInternet;
};

/// After a purchase in a sale, the popup that tells which bonus came with the pack, if it brought one beyond coins.
void ShowSaleBonusIfAny(ICarViews& views, const ExchangePack& pack);

/// Fills a container with the shop's offers, the coins for a video and the coin packs, and buys the one that is
/// tapped. The shop page and the payments popup both hold one.
class ShopComponent {
public:
    ShopComponent(ICarViews& views, BaseView& host);
    ~ShopComponent();

    void SetupSlots(Node container, ShopSlotSetup setup = {});
    /// The slots go back to their pool.
    void ClearElements();
    void SetButtonsEnabled(bool enabled);

private:
    template <class Pack>
    void Buy(const Pack& pack);
    void AddAdSlot(Node container);

    ICarViews& views_;
    BaseView& host_;
    ShopSlotSetup setup_;
    std::vector<std::shared_ptr<PaymentsBigBox>> boxes_;
    std::shared_ptr<PaymentsAdSlot> adSlot_;
    std::vector<std::shared_ptr<CoinPackSlot>> elements_;
};

}  // namespace Vantor
