#pragma once

#include <string_view>

#include "app/shop/contracts/i_offer_watch_service.h"
#include "app/shop/model/product_pack.h"
#include "app/shop/model/promo_offer.h"
#include "app/shop/model/purchase_info.h"

namespace Vantor {

/// The course of a store purchase of one kind of pack: the attempt, then exactly one of the other three.
template <class T>
class IPurchaseAnalytics {
public:
    virtual ~IPurchaseAnalytics() = default;

    virtual void Attempt(const PurchaseInfo& info, const T& pack) = 0;
    /// Once the transaction has been counted.
    virtual void Completed(const PurchaseInfo& info, const T& pack) = 0;
    /// `reason` names the store's failure.
    virtual void Failed(const PurchaseInfo& info, std::string_view reason, const T& pack) = 0;
    virtual void Canceled(const PurchaseInfo& info, const T& pack) = 0;
};

/// Reports an offer that the player has been shown.
class IOfferWatchAnalytics {
public:
    virtual ~IOfferWatchAnalytics() = default;

    virtual void SendWatchOfferEvent(const OfferWatchModel& offer) = 0;
};

}  // namespace Vantor
