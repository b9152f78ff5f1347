/*
 * Builds analytics records of the offers a screen shows and sends each product once per watch.
 * `StartWatchOffers` sets the place and opens an empty list; `AddNewOffer` then checks the
 * product's key against that list, notes it and sends the event. Both kinds of record start from
 * `Common`, which fills in identity, position and price, and then add their own quantities.
 */
#include "app/shop/offer_watch_service.h"

#include <algorithm>

#include "app/framework/z_purchases.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/purchase_wrapper.h"

namespace Vantor {

namespace {

/// The quantity of the first reward of that type, 0 when there is none.
int FirstOf(const std::vector<Reward>& rewards, RewardType type) {
    const auto reward =
        std::find_if(rewards.begin(), rewards.end(), [type](const Reward& r) { return r.Type() == type; });
    return reward != rewards.end() ? reward->quantity : 0;
}

}  // namespace

OfferWatchModel OfferWatchService::Common(std::string place, int productOrder, const ProductPack& pack) const {
    OfferWatchModel model{.place = std::move(place),
                          .sku = pack.UniqueKey(StoreFrontOf(app_)),
                          .orderInView = "offer_" + std::to_string(productOrder)};
    // Until the store is ready the price fields keep their defaults, and the record is still sent
    // without a price.
    if (store_.IsInitialized()) {
        model.priceInLocalCurrency = store_.GetPrice(model.sku.storeId);
        model.localCurrencyCode = store_.GetCurrencyCode(model.sku.storeId);
        // Needs the price and the currency code set just above, so it has to come last.
        model.priceInCents = currency_.ConvertToUsdCents(model.priceInLocalCurrency, model.localCurrencyCode);
    }
    return model;
}

void OfferWatchService::StartWatchOffers(std::string place) {
    offerPlace_ = std::move(place);
    // Replaces any earlier list, so products reported in the previous watch are reported again in
    // this one.
    offers_.emplace();
}

void OfferWatchService::AddNewOffer(const ProductPack& product, int productOrder) {
    // Inside this class `ExchangePack` and `PromoOffer` name member functions, so the types need
    // the namespace in front.
    const auto* pack = dynamic_cast<const Vantor::ExchangePack*>(&product);
    const auto* offer = dynamic_cast<const Vantor::PromoOffer*>(&product);
    if ((pack == nullptr && offer == nullptr) || !offers_) return;
    ProductPackKey key = product.UniqueKey(StoreFrontOf(app_));
    // The position is not part of the key: a product already seen at 1 is not reported again at 3.
    if (std::find(offers_->begin(), offers_->end(), key) != offers_->end()) return;
    // Noted before the event is sent, so a send that throws still counts as reported.
    offers_->push_back(std::move(key));
    analytics_.SendWatchOfferEvent(pack != nullptr ? ExchangePack(offerPlace_, productOrder, *pack)
                                                   : PromoOffer(offerPlace_, productOrder, *offer));
}

OfferWatchModel OfferWatchService::ExchangePack(std::string place, int productOrder,
                                                const Vantor::ExchangePack& pack) const {
    OfferWatchModel model = Common(std::move(place), productOrder, pack);
    model.coinsQuantity = pack.quantity;
    model.bonusType = pack.BonusType();
    model.saleBonusAmount = pack.saleBonusAmount;
    return model;
}

OfferWatchModel OfferWatchService::PromoOffer(std::string place, int productOrder,
                                              const Vantor::PromoOffer& offer) const {
    OfferWatchModel model = Common(std::move(place), productOrder, offer);
    const std::vector<Reward> rewards = offer.PackRewards();
    // Quantities of one type are not summed: coin rewards of 100 and 50 are recorded as 100.
    model.coinsQuantity = FirstOf(rewards, RewardType::COIN);
    model.rewindQuantity = FirstOf(rewards, RewardType::REWIND);
    model.cleanQuantity = FirstOf(rewards, RewardType::CLEAN);
    model.policeQuantity = FirstOf(rewards, RewardType::POLICE);
    model.sprayerQuantity = FirstOf(rewards, RewardType::SPRAYER);
    model.livesQuantity = FirstOf(rewards, RewardType::LIFE);
    model.infiniteLivesQuantity = FirstOf(rewards, RewardType::LIVES_NOLIMIT);
    return model;
}

}  // namespace Vantor
