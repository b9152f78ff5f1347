#pragma once

#include <memory>
#include <string>

#include "app/analytics/contracts/purchase_analytics.h"
#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"
#include "app/shop/model/product_pack.h"
#include "app/shop/model/promo_offer.h"
#include "app/shop/model/purchase_info.h"
#include "app/shop/purchase_wrapper.h"

namespace Vantor {

class AppProcess;
class IAnalyticsService;
class IApplication;
class IAppsFlyerService;
class ICoinsService;
class IGameStateService;
class IPayerStatsService;
class IPlayerPrefsService;
class IRewardService;
class ISettingsService;
class IStoreService;
class IUpdateService;

/// What the purchase and its purchasers use. The game makes the store's service before most of them.
struct PurchasePeers {
    AppProcess& process;
    IUpdateService& update;
    ISettingsService& settings;
    IPlayerPrefsService& prefs;
    Late<IApplication> app;
    Late<IGameStateService> state;
    Late<IPayerStatsService> payer;
    Late<IAppsFlyerService> attribution;
    Late<IAnalyticsService> analytics;
    Late<ICoinsService> coins;
    Late<IRewardService> rewards;
    Late<IStoreService> store;
};

/// Runs the purchase of one kind of pack from the tap to the grant. The pack waits in the saved state, so that a
/// payment that the store confirms after a kill or a restart is granted at the next start, once.
template <class T>
class PackPurchaser {
public:
    PackPurchaser(LifetimeRef lifetime, const PurchasePeers& peers, PurchaseWrapper& wrapper);
    virtual ~PackPurchaser() = default;

    /// After a failure or a cancel.
    Event<>& OnPurchaseFail() { return onPurchaseFail_; }
    /// After a grant.
    Event<const PurchaseInfo&>& OnPurchaseSuccess() { return onPurchaseSuccess_; }

    /// At most one of the callbacks follows. A later `Buy` replaces this one, whose callbacks are then dropped.
    void Buy(const T& pack, Callback bought, Callback fail);

protected:
    /// The field of the saved state that holds the pack while the store is asked.
    virtual std::shared_ptr<T>& PendingPackPurchase() = 0;
    virtual void Grant(const T& pack) = 0;
    virtual IPurchaseAnalytics<T>& Analytics() = 0;

    const PurchasePeers& peers_;

private:
    struct Request {
        PurchaseInfo info;
        Callback onSuccess;
        Callback onFail;
    };

    PurchaseInfo GetPurchaseInfo(const std::string& id) const;
    /// Null unless the reported product is the pending pack's.
    std::shared_ptr<T> PendingFor(const std::string& id);
    void PurchaseSuccess(const PurchaseSuccessInfo& success);
    void PurchaseFail(const PurchaseFailInfo& failure);
    void TakeRequest(bool succeeded);

    PurchaseWrapper& wrapper_;
    std::optional<Request> request_;
    Event<> onPurchaseFail_;
    Event<const PurchaseInfo&> onPurchaseSuccess_;
    Lifetime lifetime_;
};

/// Coins, and the sale's bonus if the shop is in a sale when the store answers.
class ExchangePackPurchaser final : public PackPurchaser<ExchangePack> {
public:
    using PackPurchaser<ExchangePack>::PackPurchaser;

private:
    std::shared_ptr<ExchangePack>& PendingPackPurchase() override;
    void Grant(const ExchangePack& pack) override;
    IPurchaseAnalytics<ExchangePack>& Analytics() override;
};

/// Every reward of the offer, in order.
class PromoOfferPurchaser final : public PackPurchaser<PromoOffer> {
public:
    using PackPurchaser<PromoOffer>::PackPurchaser;

private:
    std::shared_ptr<PromoOffer>& PendingPackPurchase() override;
    void Grant(const PromoOffer& pack) override;
    IPurchaseAnalytics<PromoOffer>& Analytics() override;
};

}  // namespace Vantor
