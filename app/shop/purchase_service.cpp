/*
 * Registers the content's products with the store, supplies price texts and passes purchases to
 * one of two purchasers, by kind of pack. The first finished update starts Init, which collects
 * the store ids; the wrapper then calls OnInit whenever the store is ready, and the prices are
 * backed up. Both purchasers report success to Completed, which updates the player's spending
 * before it tells the rest of the game. Failures are passed on without details.
 */
#include "app/shop/purchase_service.h"

#include "app/common/contracts/app_process.h"
#include "app/content/model/settings.h"
#include "app/foundation/contracts/i_application.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "shared/list.h"

namespace Vantor {

namespace {

// Shown when neither the store nor the backup has a price for the pack.
constexpr char kUnknownPrice[] = "?????";

// Adds the ids that a table's packs have in this store. A missing table adds nothing, and packs
// that share an id add it once.
template <class Pack>
void AddStoreIds(std::vector<std::string>& ids, const Table<Pack>& table, const StoreFront& store) {
    if (!table) return;
    for (const auto& pack : *table) {
        const std::string id = pack->GetStoreId(store);
        // A pack with an empty id is not offered to the store.
        if (!id.empty()) List::AddIfNotPresent(ids, id);
    }
}

/// Calls back only while the caller's lifetime lasts; the goods come in any case.
Callback Guarded(LifetimeRef lifetime, std::function<void()> callback) {
    // An empty callback stays empty. Wrapped, it would look set and fail when called.
    if (!callback) return {};
    // The lifetime is tested when the purchase ends, not when it starts, as the caller may close
    // in between.
    return [lifetime, callback = std::move(callback)] {
        if (lifetime.Alive()) callback();
    };
}

}  // namespace

// The members are built in the order of their declaration. peers_ comes first because the argument
// is moved into it, and the wrapper comes before the purchasers that use it.
PurchaseService::PurchaseService(LifetimeRef lifetime, PurchasePeers peers)
    : peers_(std::move(peers)),
      lifetime_(lifetime),
      initOnce_(lifetime_),
      wrapper_(lifetime_, peers_.process.Framework().Purchases()),
      pricesBackup_(peers_.prefs),
      exchangePackPurchaser_(lifetime, peers_, wrapper_),
      promoOfferPurchaser_(lifetime, peers_, wrapper_) {
    peers_.update.OnComplete().Subscribe(initOnce_, [this] { Init(); });
    exchangePackPurchaser_.OnPurchaseSuccess().Subscribe(lifetime_, [this](const auto& info) { Completed(info); });
    promoOfferPurchaser_.OnPurchaseSuccess().Subscribe(lifetime_, [this](const auto& info) { Completed(info); });
    exchangePackPurchaser_.OnPurchaseFail().Subscribe(lifetime_, [this] { onPurchaseFailed_.Invoke(); });
    promoOfferPurchaser_.OnPurchaseFail().Subscribe(lifetime_, [this] { onPurchaseFailed_.Invoke(); });
}

// Later runs of the update (after a sign-in, or a reload) would register the products again.
void PurchaseService::Init() {
    initOnce_.End();
    const Settings& content = peers_.settings.Content();
    const StoreFront store = StoreFrontOf(*peers_.app);
    AddStoreIds(allPurchaseIds_, content.shopCoins, store);
    AddStoreIds(allPurchaseIds_, content.promoOffer, store);
    // The member list is complete before this call, because OnInit walks it and may run as soon as
    // the store is ready.
    wrapper_.Init(allPurchaseIds_, [this] { OnInit(); });
}

void PurchaseService::OnInit() {
    for (const std::string& id : allPurchaseIds_) {
        // A product without a store price is skipped, so its earlier backup survives.
        if (ThereIsPrice(id)) pricesBackup_.SavePrice(id, wrapper_.GetLocalizedPrice(id));
    }
}

bool PurchaseService::ThereIsPrice(const std::string& id) const {
    // A default Money stands for no price.
    return wrapper_.IsInitialized() && wrapper_.GetPrice(id) != Money();
}

// Reads the connection at each call, so the answer can change after the store has become ready.
bool PurchaseService::IsActive() const {
    return wrapper_.IsInitialized() && peers_.app->InternetReachable();
}

// Prefers the store's price, then the last one saved, then the placeholder. Each store price read
// here also renews the backup.
std::string PurchaseService::GetLocalizedPrice(const ProductPack& pack) const {
    const std::string id = pack.GetStoreId(StoreFrontOf(*peers_.app));
    if (ThereIsPrice(id)) {
        std::string price = wrapper_.GetLocalizedPrice(id);
        pricesBackup_.SavePrice(id, price);
        return price;
    }
    if (pricesBackup_.HasPrice(id)) return pricesBackup_.GetPackPrice(id);
    return kUnknownPrice;
}

void PurchaseService::Buy(LifetimeRef lifetime, const ExchangePack& pack, std::function<void()> bought,
                          std::function<void()> fail) {
    // Sent before the purchaser runs, so listeners hear of the start before any success or
    // failure.
    onPurchaseStarted_.Invoke();
    exchangePackPurchaser_.Buy(pack, Guarded(lifetime, std::move(bought)), Guarded(lifetime, std::move(fail)));
}

void PurchaseService::Buy(LifetimeRef lifetime, const PromoOffer& pack, std::function<void()> bought,
                          std::function<void()> fail) {
    onPurchaseStarted_.Invoke();
    promoOfferPurchaser_.Buy(pack, Guarded(lifetime, std::move(bought)), Guarded(lifetime, std::move(fail)));
}

// Only announces a completed purchase, under a fresh id. It skips the purchasers, the started
// event and the spending total.
void PurchaseService::FakePurchase(Money price) {
    onPurchaseCompleted_.Invoke(PurchaseInfo::Create(peers_.process.Platform().Random().Guid(), "id", price, "USD"));
}

void PurchaseService::Completed(const PurchaseInfo& info) {
    IPayerStatsService& payer = *peers_.payer;
    // SetMoneySpend takes the new total, not the increase: 5 spent before and a price of 2 pass 7.
    // It comes before the event so that listeners, such as the promotions, already see a payer.
    payer.SetMoneySpend(peers_.state->GameState().stats.moneySpend + info.price);
    onPurchaseCompleted_.Invoke(info);
}

}  // namespace Vantor
