/*
 * Reports store purchases stage by stage and the offers shown to the player. Each stage calls
 * `SendStage`, which fills in what all stages share and then lets the caller add its own
 * parameters; the pack-specific parts come from virtual methods of the derived classes. A
 * completed purchase goes on to Facebook and to attribution after its event is sent. Offers shown
 * are reported separately, from a ready-made model.
 */
#include "app/analytics/features/purchase_analytics.h"

#include <fmt/format.h>

#include "app/analytics/analytics_utilities.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/log.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

// Pairs each reward type with the parameter that reports it. Promo offers send every row, so a
// further reward type needs just a row here.
const struct {
    const char* parameter;
    RewardType type;
} kRewardChanges[] = {
    {"coins_change", RewardType::COIN},         {"lives_change", RewardType::LIFE},
    {"boostrewind_change", RewardType::REWIND}, {"boostclean_change", RewardType::CLEAN},
    {"boostpolice_change", RewardType::POLICE}, {"boostsprayer_change", RewardType::SPRAYER},
};

}  // namespace

// Logs the stage, then sends it. `addRest` runs after the common parameters and before the
// purchase source is added.
template <class T>
template <class AddRest>
void PackPurchaseAnalytics<T>::SendStage(std::string_view stage, const PurchaseInfo& info, const T& pack,
                                         const AddRest& addRest) {
    const AnalyticsPeers& peers = Peers();
    Log::Info(fmt::format("Purchase {}: {} {} from the {}", stage, ItemType(), pack.name, Source()));
    const std::string shortStoreId = pack.GetShortStoreId(StoreFront());
    // Packs of the plain shop type leave the tag empty; others send their own.
    const std::string tag = pack.CustomTag() == ExchangePack::kProductTypeShop ? "" : pack.CustomTag();
    Send(EventHead{stage, "iap_purchase", shortStoreId, tag}.WithFacebook(), [&](Builder& event) {
        // The event's value is converted to US cents, while "iap_amount" stays in the currency
        // named by "iap_currency_id": a price of 4.99 EUR is sent as 4.99 there and as converted
        // cents here.
        event.Value(peers.currency->ConvertToUsdCents(info.price, info.currency))
            .Parameter("iap_funnel_id", info.purchaseId)
            .Parameter("restore", info.restore)
            .Parameter("iap_currency_id", info.currency)
            .Parameter("iap_amount", info.price.ToDouble())
            .Parameter("offer_id", pack.name);
        // An empty id is left out, so the parameter's presence means that there is a transaction
        // to look up.
        if (!info.transactionId.empty()) event.Parameter("transaction_id", info.transactionId);
        // Held in a local so that the raw pointer passed on stays valid. It can be null, as a
        // purchase does not need a running game.
        const auto game = RunningGame(peers);
        AddSeedAndVersion(event, game.get());
        AddRules(peers, event);
        AddGameType(peers, event, GameType::None);
        addRest(event);
        // Takes no builder because it writes to the shared one, so it must be called here, while
        // this event is still being built.
        sourceHelper_.AddParameterIfShould();
    });
}

template <class T>
void PackPurchaseAnalytics<T>::Attempt(const PurchaseInfo& info, const T& pack) {
    SendStage("attempt", info, pack, [&](Builder& event) { BonusParameters(event, pack); });
}

template <class T>
void PackPurchaseAnalytics<T>::Failed(const PurchaseInfo& info, std::string_view reason, const T& pack) {
    // The one stage that carries a reason, added after the bonus so that it stands last among the
    // caller's parameters.
    SendStage("failed", info, pack, [&](Builder& event) {
        BonusParameters(event, pack);
        event.Parameter("reason", reason);
    });
}

template <class T>
void PackPurchaseAnalytics<T>::Canceled(const PurchaseInfo& info, const T& pack) {
    SendStage("cancelled", info, pack, [&](Builder& event) { BonusParameters(event, pack); });
}

template <class T>
void PackPurchaseAnalytics<T>::Completed(const PurchaseInfo& info, const T& pack) {
    SendStage("completed", info, pack, [&](Builder& event) {
        // Only a completed purchase reports what the pack brings; the other stages change nothing
        // the player owns.
        ExtraParameters(event, pack);
        BonusParameters(event, pack);
    });
    const AnalyticsPeers& peers = Peers();
    const auto amount = static_cast<float>(info.price.ToDouble());
    // The amount goes out unconverted, so the currency has to go with it.
    peers.facebook->LogPurchase(amount, info.currency, pack.name);
    IAppsFlyerHelper& attribution = peers.attribution->Helper();
    attribution.Payment(info.price, info.currency, GetPackQuantity(pack));
    const int cents = peers.currency->ConvertToUsdCents(info.price, info.currency);
    // The comparisons take the count to include this purchase already: 1 leads to `FTD`, 2 to
    // `STD`, and from 3 on neither is called. `Completed` must therefore run after the count has
    // been raised.
    const int transactions = peers.state->GameState().transactionCount;
    if (transactions == 1) attribution.FTD(Money::FromDouble(cents));
    if (transactions == 2) attribution.STD(Money::FromDouble(cents));
}

// The member templates are defined in this source file, so other files can link only to the
// instantiations made here. A further pack type needs its own line.
template class PackPurchaseAnalytics<ExchangePack>;
template class PackPurchaseAnalytics<PromoOffer>;

void ExchangePackPurchaseAnalytics::ExtraParameters(Builder& event, const ExchangePack& pack) const {
    event.Parameter("coins_change", pack.quantity);
}

void ExchangePackPurchaseAnalytics::BonusParameters(Builder& event, const ExchangePack& pack) const {
    // Only a coin bonus has a parameter; a pack with another bonus type sends none.
    if (pack.BonusType() == RewardType::COIN) event.Parameter("sale_coins", pack.saleBonusAmount);
}

void PromoOfferPurchaseAnalytics::ExtraParameters(Builder& event, const PromoOffer& pack) const {
    const ISettingsService& settings = *Peers().settings;
    for (const auto& change : kRewardChanges)
        event.Parameter(change.parameter, settings.GetRewardCount(pack, change.type));
}

void OfferWatchAnalytics::SendWatchOfferEvent(const OfferWatchModel& offer) {
    // The head has the short store id, and "offer_id" below has the full one.
    Send({"displayed", offer.place, offer.sku.shortStoreId, offer.orderInView}, [&](Builder& event) {
        // The price in cents goes out twice, as the event's value and as the "value" parameter;
        // "iap_amount" is the local price.
        event.Value(offer.priceInCents)
            .Parameter("offer_id", offer.sku.storeId)
            .Parameter("value", offer.priceInCents)
            .Parameter("iap_amount", offer.priceInLocalCurrency.ToDouble())
            .Parameter("iap_currency_id", offer.localCurrencyCode)
            .Parameter("coins_quantity", offer.coinsQuantity)
            .Parameter("rewind_quantity", offer.rewindQuantity)
            .Parameter("clean_quantity", offer.cleanQuantity)
            .Parameter("police_quantity", offer.policeQuantity)
            .Parameter("sprayer_quantity", offer.sprayerQuantity)
            .Parameter("lives_quantity", offer.livesQuantity)
            .Parameter("infinite_lives_quantity", offer.infiniteLivesQuantity);
        if (offer.bonusType == RewardType::COIN) event.Parameter("sale_coins", offer.saleBonusAmount);
    });
}

}  // namespace Vantor
