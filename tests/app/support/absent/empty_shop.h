/*
 * Provides a shop with nothing to sell, no ads to show and no offers to make. Purchases and ads
 * can still be requested: they first raise the events that other services may listen to, then
 * report failure to the caller through AnswerNow. The events do not depend on the caller's
 * lifetime, but the callbacks do. Amounts and modes that are set are not stored, so queries keep
 * giving the same answers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/i_application_services.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/contracts/i_offer_watch_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "tests/app/support/absent/answer.h"

namespace Vantor {

// Stand-ins for the shop, the ads and the offers, for tests that leave them out.

/// Every purchase fails at once.
class EmptyPurchaseService : public IPurchaseService {
public:
    // Buy works the same whether or not a caller looks at this first: it refuses in either case.
    bool IsActive() const override { return false; }
    std::string GetLocalizedPrice(const ProductPack&) const override { return {}; }
    void Buy(LifetimeRef lifetime, const ExchangePack&, std::function<void()>, std::function<void()> fail) override {
        Refuse(lifetime, fail);
    }
    void Buy(LifetimeRef lifetime, const PromoOffer&, std::function<void()>, std::function<void()> fail) override {
        Refuse(lifetime, fail);
    }
    // Raises no event at all, unlike Buy, so listeners for a completed purchase hear nothing.
    void FakePurchase(Money) override {}
    Event<>& OnPurchaseStarted() override { return onPurchaseStarted_; }
    Event<>& OnPurchaseFailed() override { return onPurchaseFailed_; }
    Event<const PurchaseInfo&>& OnPurchaseCompleted() override { return onPurchaseCompleted_; }

private:
    // Started comes before failed, so a listener that shows a waiting state on the first can clear
    // it on the second. Both are raised even if the lifetime has ended; only the last step, the
    // caller's own callback, is held back then.
    void Refuse(const LifetimeRef& lifetime, const std::function<void()>& fail) {
        onPurchaseStarted_.Invoke();
        onPurchaseFailed_.Invoke();
        AnswerNow(lifetime, fail);
    }

    Event<> onPurchaseStarted_;
    Event<> onPurchaseFailed_;
    Event<const PurchaseInfo&> onPurchaseCompleted_;
};

class EmptyStoreService : public IStoreService {
public:
    void Init() override {}
    bool IsAvailable() const override { return false; }
    std::vector<std::shared_ptr<ExchangePack>> GetAvailableCoinPacks() const override { return {}; }
    bool IsInSaleMode() const override { return false; }
    bool IsSaleTimerVisible() const override { return false; }
    // No value means that there is no sale, which a caller can tell apart from a sale with 0 left.
    std::optional<std::int64_t> GetSaleModeTimeRemaining() const override { return std::nullopt; }
    void SetIsAvailablePacksRefreshPaused(bool) override {}
    Event<std::int64_t>& AvailableCoinPacksTimerTick() override { return availableCoinPacksTimerTick_; }

private:
    Event<std::int64_t> availableCoinPacksTimerTick_;
};

class EmptyCurrencyService : public ICurrencyService {
public:
    void Init() override {}
    // Gives 0 for every amount and currency, so sums built on it stay at 0.
    int ConvertToUsdCents(Money, std::string_view) const override { return 0; }
};

class EmptyPayerStatsService : public IPayerStatsService {
public:
    bool IsPayer() const override { return false; }
    // Agrees with IsPayer: the player matches every type except Payer. Code that picks content by
    // payer type therefore takes its non-payer path.
    bool PlayerMatchPayerType(PayerType type) const override { return type != PayerType::Payer; }
    // The amount is not stored and OnMoneySpendChanged is not raised, so spending cannot turn the
    // player into a payer.
    void SetMoneySpend(Money) override {}
    void IncreaseMoneySpend(Money) override {}
    Event<Money>& OnMoneySpendChanged() override { return onMoneySpendChanged_; }

private:
    Event<Money> onMoneySpendChanged_;
};

class EmptyOfferWatchService : public IOfferWatchService {
public:
    void StartWatchOffers(std::string) override {}
    void AddNewOffer(const ProductPack&, int) override {}
};

/// No placement exists, and an ad that is asked for anyway fails at once.
class EmptyAdsService : public IAdsService {
public:
    void Init() override {}
    std::string AdProvider() const override { return {}; }
    AdType GetPlacementType(Placement placement) const override {
        using enum Placement;
        // Splash screen, play and lost game give interstitials, and every other placement counts
        // as rewarded. For example, LostGame gives Interstitial. Show reports this type to its
        // listeners, so the split matters even though no ad exists.
        const bool forced = placement == SplashScreen || placement == PlayGame || placement == LostGame;
        return forced ? AdType::Interstitial : AdType::Rewarded;
    }
    bool Exists(Placement) const override { return false; }
    bool IsActive(Placement) const override { return false; }
    bool IsReady(Placement) const override { return false; }
    int GetReward(Placement) const override { return 0; }
    // A cap that is already reached gives callers one more reason not to ask for an ad, besides
    // Exists, IsActive and IsReady being false.
    bool CapReached(Placement) const override { return true; }
    bool CapReachedForAll() const override { return true; }
    std::int64_t TimeToRefill(Placement) const override { return 0; }
    void Show(LifetimeRef lifetime, Placement placement, std::function<void(const AdResult&)> callback,
              std::function<void()>) override {
        // Listeners hear of the unseen ad before the caller gets its failure, an order that a test
        // relies on. The start callback in the signature is unnamed because no ad starts.
        onShown_.Invoke(GetPlacementType(placement), placement, false);
        AnswerNow(lifetime, callback, AdResult{.status = AdStatus::Failed});
    }
    Event<AdType, Placement, bool>& OnShown() override { return onShown_; }
    Event<Placement>& OnAdFetched() override { return onAdFetched_; }
    std::string LogInterstitialsDebugInfo() const override { return {}; }

private:
    Event<AdType, Placement, bool> onShown_;
    Event<Placement> onAdFetched_;
};

class EmptyPromoManager : public IPromoManager {
public:
    // The type is written with its namespace because this method has the same name and would hide
    // it inside the class. The result is null, so callers must check it.
    std::shared_ptr<Vantor::PromoEntity> PromoEntity() const override { return nullptr; }
    Event<std::shared_ptr<Vantor::PromoEntity>>& OnPromoChanged() override { return onPromoChanged_; }
    Event<std::int64_t>& OnPromoTimeChanged() override { return onPromoTimeChanged_; }

private:
    Event<std::shared_ptr<Vantor::PromoEntity>> onPromoChanged_;
    Event<std::int64_t> onPromoTimeChanged_;
};

class EmptyPromoService : public IPromoService {
public:
    void Update(float) override {}
    // One manager serves all three kinds of promo. They can share it because it holds no promo and
    // raises no event, so nothing can pass from one kind to another.
    IPromoManager& GlobalPromoManager() override { return manager_; }
    IPromoManager& LevelLostPromoManager() override { return manager_; }
    IPromoManager& RemoveAdsPromoManager() override { return manager_; }
    void Refresh() override {}
    // Refuses even a promo that a test built itself and passed in.
    bool CanBeShown(const PromoEntity&) const override { return false; }
    std::vector<std::shared_ptr<PromoEntity>> GetDownloadableEntities() const override { return {}; }

private:
    EmptyPromoManager manager_;
};

}  // namespace Vantor
