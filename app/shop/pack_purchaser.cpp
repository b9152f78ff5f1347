#include "app/shop/pack_purchaser.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/common/contracts/app_process.h"
#include "app/foundation/contracts/i_application.h"
#include "app/framework/z_purchases.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"

namespace Vantor {

template <class T>
PackPurchaser<T>::PackPurchaser(LifetimeRef lifetime, const PurchasePeers& peers, PurchaseWrapper& wrapper)
    : peers_(peers), wrapper_(wrapper), lifetime_(lifetime) {
    wrapper.OnPurchaseSuccess().Subscribe(lifetime_, [this](const auto& success) { PurchaseSuccess(success); });
    wrapper.OnPurchaseFailed().Subscribe(lifetime_, [this](const auto& failure) { PurchaseFail(failure); });
}

template <class T>
void PackPurchaser<T>::Buy(const T& pack, Callback bought, Callback fail) {
    PendingPackPurchase() = std::make_shared<T>(pack);
    // Before the store is asked: a payment that comes after a kill finds the pack on the device.
    peers_.state->Save();
    PurchaseInfo info = GetPurchaseInfo(pack.GetStoreId(StoreFrontOf(*peers_.app)));
    const std::string productId = info.productId;
    Analytics().Attempt(info, pack);
    request_ = Request{std::move(info), std::move(bought), std::move(fail)};
    wrapper_.Buy(productId);
}

template <class T>
PurchaseInfo PackPurchaser<T>::GetPurchaseInfo(const std::string& id) const {
    if (request_ && request_->info.productId == id) return request_->info;
    return wrapper_.GetProductInfo(id, peers_.process.Platform().Random().Guid());
}

template <class T>
std::shared_ptr<T> PackPurchaser<T>::PendingFor(const std::string& id) {
    if (!peers_.state->HasGameState()) return nullptr;
    const std::shared_ptr<T>& pending = PendingPackPurchase();
    if (pending == nullptr || pending->GetStoreId(StoreFrontOf(*peers_.app)) != id) return nullptr;
    return pending;
}

template <class T>
void PackPurchaser<T>::PurchaseSuccess(const PurchaseSuccessInfo& success) {
    PurchaseInfo info = GetPurchaseInfo(success.id);
    info.transactionId = success.transactionId;
    info.payload = success.payload;
    info.restore = success.restore;
    // Another product's answer belongs to the other purchaser, or to no pack of this run: the store keeps it.
    const std::shared_ptr<T> pack = PendingFor(success.id);
    if (pack == nullptr) return;

    GameState& state = peers_.state->GameState();
    if (state.transactionCount == 0) peers_.attribution->Helper().PurchasedSpecialPackage();
    ++state.transactionCount;
    // Cleared before the grant, so that a grant that throws can never be repeated.
    PendingPackPurchase() = nullptr;
    const bool granted = Log::Catch("The purchase of " + success.id + " was not granted", [&] { Grant(*pack); });
    // Reported, and never in the way of the save and the callbacks.
    if (granted)
        Log::Catch("The purchase of " + success.id + " was not reported", [&] { Analytics().Completed(info, *pack); });
    // The payment's own records (the money spent, the payment history) go into the save that holds the pack: the
    // store's transaction is finished after it, so a kill in between would leave them out for good.
    if (granted) {
        Log::Catch("The purchase of " + success.id + " was not recorded", [&] { onPurchaseSuccess_.Invoke(info); });
    }
    peers_.state->Save();
    peers_.state->SaveAndSync();
    wrapper_.FinishTransaction(success.transactionId);

    if (!granted) onPurchaseFail_.Invoke();
    TakeRequest(granted);
}

template <class T>
void PackPurchaser<T>::PurchaseFail(const PurchaseFailInfo& failure) {
    const std::shared_ptr<T> pack = PendingFor(failure.id);
    if (pack == nullptr) return;
    const PurchaseInfo info = GetPurchaseInfo(failure.id);
    Log::Catch("The failed purchase of " + failure.id + " was not reported", [&] {
        if (failure.reason == PurchaseFailureType::UserCancelled) {
            Analytics().Canceled(info, *pack);
        } else {
            Analytics().Failed(info, EnumName(failure.reason), *pack);
        }
    });
    onPurchaseFail_.Invoke();
    PendingPackPurchase() = nullptr;
    peers_.state->Save();
    TakeRequest(false);
}

template <class T>
void PackPurchaser<T>::TakeRequest(bool succeeded) {
    if (!request_) return;
    const Callback callback = succeeded ? request_->onSuccess : request_->onFail;
    request_.reset();
    if (callback) callback();
}

template class PackPurchaser<ExchangePack>;
template class PackPurchaser<PromoOffer>;

std::shared_ptr<ExchangePack>& ExchangePackPurchaser::PendingPackPurchase() {
    return peers_.state->GameState().restorableCoinsPurchase;
}

IPurchaseAnalytics<ExchangePack>& ExchangePackPurchaser::Analytics() {
    return peers_.analytics->Helper().ExchangePackPurchase();
}

void ExchangePackPurchaser::Grant(const ExchangePack& pack) {
    peers_.coins->Add(pack.quantity);
    // The sale of the moment of the grant decides, whatever it was at the tap.
    if (peers_.store->IsInSaleMode() && pack.BonusType() != RewardType::NONE) {
        peers_.rewards->AddItem(pack.BonusType(), pack.saleBonusAmount);
        peers_.analytics->Helper().ShopSaleBonusEvent(pack);
    }
}

std::shared_ptr<PromoOffer>& PromoOfferPurchaser::PendingPackPurchase() {
    return peers_.state->GameState().restorablePromoPurchase;
}

IPurchaseAnalytics<PromoOffer>& PromoOfferPurchaser::Analytics() {
    return peers_.analytics->Helper().PromoOfferPurchase();
}

void PromoOfferPurchaser::Grant(const PromoOffer& pack) {
    peers_.rewards->AddItems(pack.PackRewards());
}

}  // namespace Vantor
