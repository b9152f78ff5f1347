#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/promo_policies.h"

namespace Vantor {

class AppStateService;
class ICarViews;
class EntranceRegisterActionService;
class ILevelService;
class IPurchaseService;
class ISettingsService;

/// One place's rotation: each `Refresh` moves on to the next registered promotion, and a timed one counts down.
class PromoManager final : public IPromoManager {
public:
    /// `refreshAll` is the service's, for when the current promotion runs out.
    PromoManager(const TimeService& time, std::function<void()> refreshAll)
        : clock_(time), refreshAll_(std::move(refreshAll)) {}

    std::shared_ptr<Vantor::PromoEntity> PromoEntity() const override { return current_; }
    Event<std::shared_ptr<Vantor::PromoEntity>>& OnPromoChanged() override { return onPromoChanged_; }
    Event<std::int64_t>& OnPromoTimeChanged() override { return onPromoTimeChanged_; }

    /// The list becomes the rotation; where it stands in it does not change.
    void RegisterPromotions(std::vector<std::shared_ptr<Vantor::PromoEntity>> promotions) {
        registered_ = std::move(promotions);
    }
    bool HasPromotionToShow() const { return !registered_.empty(); }

    void Refresh();
    /// Ticks once a second for a timed default offer.
    void Update(float deltaTime);

private:
    const TimeService& clock_;
    std::function<void()> refreshAll_;
    std::vector<std::shared_ptr<Vantor::PromoEntity>> registered_;
    std::size_t index_ = 0;
    float time_ = 0;
    std::shared_ptr<Vantor::PromoEntity> current_;
    Event<std::shared_ptr<Vantor::PromoEntity>> onPromoChanged_;
    Event<std::int64_t> onPromoTimeChanged_;
};

/// Decides which promotions are open to the player, keeps one current promotion in each of three places (the map and
/// its popups, a lost level, the remove-ads offer), and shows the map's by itself at start-up, on the map and by link.
class PromoService final : public IPromoService {
public:
    /// Without an entrance it never shows by itself, and without views it shows nothing.
    PromoService(const TimeService& time, IGameStateService& state, IPayerStatsService& payerStats,
                 ILevelService& levels, IPurchaseService& purchase, AppStateService& appState,
                 const ISettingsService& settings, EntranceRegisterActionService* entrance, const ICarViews* views);

    void Update(float deltaTime) override { global_.Update(deltaTime); }

    PromoManager& GlobalPromoManager() override { return global_; }
    PromoManager& LevelLostPromoManager() override { return levelLost_; }
    PromoManager& RemoveAdsPromoManager() override { return removeAds_; }

    void Refresh() override;
    bool CanBeShown(const PromoEntity& entity) const override { return policies_.CanBeShown(entity); }
    std::vector<std::shared_ptr<PromoEntity>> GetDownloadableEntities() const override;

    bool CanBeActivated(const PromoEntity& entity) const { return policies_.CanBeActivated(entity); }
    bool CanBeDownloaded(const PromoEntity& entity) const { return policies_.CanBeDownloaded(entity); }
    const PromoPolicyManager& PolicyManager() const { return policies_; }
    PromoModel& GetOrCreatePromoModel(int id);

    /// The entrance's actions; each is true when it showed a popup.
    bool ShowPromoOnStartUpIfCan();
    bool ShowPromoOnMapIfCan();
    bool ShowPromoDeepLinkIfCan();

private:
    using Policy = bool (PromoPolicyManager::*)(const PromoEntity&) const;

    void OnFirstGameState();
    void UpdateActivePromo();
    bool ShowPromoIfCan(PromoSource source, Policy policy, bool registerPromoShown);
    /// Counts an automatic show towards the offer's daily cap.
    void RegisterPromoShown();
    /// Null for a row whose offer is not in the content.
    std::shared_ptr<PromoEntity> DefaultEntityOf(const std::shared_ptr<PromoCalendar>& row) const;
    std::shared_ptr<PromoEntity> SpecialEntityOf(const std::shared_ptr<PromoOffer>& offer) const;

    const TimeService& time_;
    IGameStateService& state_;
    IPayerStatsService& payerStats_;
    ILevelService& levels_;
    IPurchaseService& purchase_;
    AppStateService& appState_;
    const ISettingsService& settings_;
    const ICarViews* views_;
    Lifetime lifetime_;
    Lifetime waitingForState_;
    PromoPolicyManager policies_;
    PromoManager global_;
    PromoManager levelLost_;
    PromoManager removeAds_;
    std::vector<std::shared_ptr<PromoEntity>> activableEntities_;
    // An entity lives as long as its row: rotation compares entities by identity, and a row that new content replaced
    // keeps its entity until the next rebuild. Holding the row keeps its address from being reused.
    mutable std::map<std::shared_ptr<PromoCalendar>, std::shared_ptr<PromoEntity>> defaultEntities_;
    /// By offer id: each special promotion holds one offer.
    mutable std::map<int, std::shared_ptr<PromoEntity>> specialEntities_;
};

}  // namespace Vantor
