#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/analytics/contracts/purchase_analytics.h"
#include "app/common/contracts/i_car_services.h"
#include "app/shop/contracts/i_offer_watch_service.h"

namespace Vantor {

/// Records which priced offers a screen has shown, in which place and position, and reports each once per watch.
class OfferWatchService final : public IOfferWatchService {
public:
    static constexpr std::string_view kShopOffer = "shop";
    static constexpr std::string_view kPromoOffer = "promo";
    static constexpr std::string_view kRescueOffer = "rescue_pack";
    static constexpr int kFirstElementOrder = 1;

    OfferWatchService(ICarServices& services, IOfferWatchAnalytics& analytics)
        : services_(services), analytics_(analytics) {}

    void StartWatchOffers(std::string place) override;
    void AddNewOffer(const ProductPack& product, int productOrder) override;

    /// The records as they are sent.
    static OfferWatchModel ExchangePack(std::string place, int productOrder, const Vantor::ExchangePack& pack,
                                        const ICarServices& services);
    static OfferWatchModel PromoOffer(std::string place, int productOrder, const Vantor::PromoOffer& offer,
                                      const ICarServices& services);

private:
    ICarServices& services_;
    IOfferWatchAnalytics& analytics_;
    std::string offerPlace_;
    /// Absent until the first watch is opened: offers reported before it are dropped.
    std::optional<std::vector<ProductPackKey>> offers_;
};

}  // namespace Vantor
