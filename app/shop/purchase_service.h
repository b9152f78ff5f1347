#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/pack_purchaser.h"
#include "app/shop/purchase_wrapper.h"

namespace Vantor {

/// The game's one way to buy for money. It registers the content's products once the first update has delivered
/// them, and remembers the last price that the store showed for each.
class PurchaseService final : public IPurchaseService {
public:
    PurchaseService(LifetimeRef lifetime, PurchasePeers peers);

    bool IsActive() const override;
    std::string GetLocalizedPrice(const ProductPack& pack) const override;

    void Buy(LifetimeRef lifetime, const ExchangePack& pack, std::function<void()> bought,
             std::function<void()> fail) override;
    void Buy(LifetimeRef lifetime, const PromoOffer& pack, std::function<void()> bought,
             std::function<void()> fail) override;
    void FakePurchase(Money price) override;

    Event<>& OnPurchaseStarted() override { return onPurchaseStarted_; }
    Event<>& OnPurchaseFailed() override { return onPurchaseFailed_; }
    Event<const PurchaseInfo&>& OnPurchaseCompleted() override { return onPurchaseCompleted_; }

private:
    void Init();
    void OnInit();
    void Completed(const PurchaseInfo& info);
    /// A store price, which a store that is not ready yet has not.
    bool ThereIsPrice(const std::string& id) const;

    PurchasePeers peers_;
    Lifetime lifetime_;
    Lifetime initOnce_;
    PurchaseWrapper wrapper_;
    mutable PricesBackup pricesBackup_;
    ExchangePackPurchaser exchangePackPurchaser_;
    PromoOfferPurchaser promoOfferPurchaser_;
    std::vector<std::string> allPurchaseIds_;
    Event<> onPurchaseStarted_;
    Event<> onPurchaseFailed_;
    Event<const PurchaseInfo&> onPurchaseCompleted_;
};

}  // namespace Vantor
