#pragma once

#include <map>
#include <memory>

#include "app/common/contracts/primitives.h"
#include "app/shop/ads_managers.h"
#include "app/shop/contracts/i_ads_service.h"

namespace Vantor {

/// Answers for every placement through its manager. The managers are made once the content and the player's state
/// are both there; until then no placement exists and every ad fails.
class AdsService final : public IAdsService {
public:
    explicit AdsService(AdsPeers peers);

    void Init() override { wrapper_.Init(); }

    std::string AdProvider() const override { return "AppLovin"; }
    AdType GetPlacementType(Placement placement) const override;

    bool Exists(Placement placement) const override;
    bool IsActive(Placement placement) const override;
    bool IsReady(Placement placement) const override;
    int GetReward(Placement placement) const override;
    bool CapReached(Placement placement) const override;
    bool CapReachedForAll() const override;
    std::int64_t TimeToRefill(Placement placement) const override;

    void Show(LifetimeRef lifetime, Placement placement, std::function<void(const AdResult&)> callback,
              std::function<void()> onShow) override;
    Event<AdType, Placement, bool>& OnShown() override { return onShown_; }
    Event<Placement>& OnAdFetched() override { return onAdFetched_; }
    std::string LogInterstitialsDebugInfo() const override;

private:
    void CreateManagers();
    void FindAds();
    /// Null before the managers exist, and for `None`.
    AdsManager* Find(Placement placement) const;
    void Report(LifetimeRef lifetime, Placement placement, const std::function<void(const AdResult&)>& callback,
                const AdResult& result);

    AdsPeers peers_;
    Lifetime lifetime_;
    Lifetime waitingForContent_;
    AdsWrapper wrapper_;
    std::map<Placement, std::unique_ptr<AdsManager>> managers_;
    Event<AdType, Placement, bool> onShown_;
    Event<Placement> onAdFetched_;
};

}  // namespace Vantor
