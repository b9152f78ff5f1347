#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/analytics/contracts/purchase_analytics.h"
#include "app/shop/contracts/i_offer_watch_service.h"

namespace Vantor {

class IApplication;
class ICurrencyService;
class ZPurchases;

/// Records which priced offers a screen has shown, in which place and position, and reports each once per watch.
class OfferWatchService final : public IOfferWatchService {
public:
    static constexpr std::string_view kShopOffer = "shop";
    static constexpr std::string_view kPromoOffer = "promo";
    static constexpr std::string_view kRescueOffer = "rescue_pack";
    static constexpr int kFirstElementOrder = 1;

    OfferWatchService(const IApplication& app, const ZPurchases& store, const ICurrencyService& currency,
                      IOfferWatchAnalytics& analytics)
        : app_(app), store_(store), currency_(currency), analytics_(analytics) {}

    void StartWatchOffers(std::string place) override;
    void AddNewOffer(const ProductPack& product, int productOrder) override;

private:
    /// The records as they are sent.
    OfferWatchModel Common(std::string place, int productOrder, const ProductPack& pack) const;
    OfferWatchModel ExchangePack(std::string place, int productOrder, const Vantor::ExchangePack& pack) const;
    OfferWatchModel PromoOffer(std::string place, int productOrder, const Vantor::PromoOffer& offer) const;

    const IApplication& app_;
    const ZPurchases& store_;
    const ICurrencyService& currency_;
    IOfferWatchAnalytics& analytics_;
    std::string offerPlace_;
    /// Absent until the first watch is opened: offers reported before it are dropped.
    std::optional<std::vector<ProductPackKey>> offers_;
};

}  // namespace Vantor
