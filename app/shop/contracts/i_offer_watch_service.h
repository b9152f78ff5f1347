#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "app/shop/model/product_pack.h"
#include "shared/money.h"

namespace Vantor {

/// An offer that the player has seen, as analytics reports it.
struct OfferWatchModel {
    std::string place;
    ProductPackKey sku;
    std::string orderInView;  ///< "offer_" and the position
    int priceInCents = 0;
    Money priceInLocalCurrency;
    std::string localCurrencyCode;
    int coinsQuantity = 0;
    int rewindQuantity = 0;
    int cleanQuantity = 0;
    int policeQuantity = 0;
    int sprayerQuantity = 0;
    int livesQuantity = 0;
    int infiniteLivesQuantity = 0;
    RewardType bonusType = RewardType::NONE;
    int saleBonusAmount = 0;
};

/// Reports which offers the player has been shown.
class IOfferWatchService {
public:
    virtual ~IOfferWatchService() = default;

    /// Forgets the offers of the watch before.
    virtual void StartWatchOffers(std::string place) = 0;
    /// An offer counts once per watch.
    virtual void AddNewOffer(const ProductPack& product, int productOrder) = 0;
};

}  // namespace Vantor
