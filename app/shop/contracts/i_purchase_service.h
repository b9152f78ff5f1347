#pragma once

#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/shop/model/promo_offer.h"
#include "app/shop/model/purchase_info.h"

namespace Vantor {

/// Purchases for money.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    /// A purchase can be started now.
    virtual bool IsActive() const = 0;
    /// The store's text, else the last one that it gave, else "?????"; empty in a game without a store.
    virtual std::string GetLocalizedPrice(const ProductPack& pack) const = 0;

    /// Exactly one of the callbacks follows, perhaps before this returns; either may be empty. The goods are granted
    /// even if the lifetime has ended by then.
    virtual void Buy(LifetimeRef lifetime, const ExchangePack& pack, std::function<void()> bought,
                     std::function<void()> fail) = 0;
    virtual void Buy(LifetimeRef lifetime, const PromoOffer& pack, std::function<void()> bought,
                     std::function<void()> fail) = 0;
    /// For developers: reports a purchase of that many US dollars without a store.
    virtual void FakePurchase(Money price) = 0;

    virtual Event<>& OnPurchaseStarted() = 0;
    /// Also when the player cancels.
    virtual Event<>& OnPurchaseFailed() = 0;
    /// The price has been added to the money spent by now.
    virtual Event<const PurchaseInfo&>& OnPurchaseCompleted() = 0;
};

}  // namespace Vantor
