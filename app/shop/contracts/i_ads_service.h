#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/common/model/placement.h"
#include "app/shop/contracts/ad_result.h"

namespace Vantor {

/// Rewarded videos and interstitials, by placement.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void Init() = 0;

    /// The name of the mediation, for analytics.
    virtual std::string AdProvider() const = 0;
    virtual AdType GetPlacementType(Placement placement) const = 0;

    /// The content configures the placement for this player.
    virtual bool Exists(Placement placement) const = 0;
    /// It is switched on and under its cap.
    virtual bool IsActive(Placement placement) const = 0;
    /// An ad is loaded for it.
    virtual bool IsReady(Placement placement) const = 0;
    bool CanShow(Placement placement) const { return IsActive(placement) && IsReady(placement); }

    /// How many moves, lives or coins a watched video gives.
    virtual int GetReward(Placement placement) const = 0;
    virtual bool CapReached(Placement placement) const = 0;
    /// Also true when there are no placements.
    virtual bool CapReachedForAll() const = 0;
    /// Milliseconds until the cap is lifted; negative once it is.
    virtual std::int64_t TimeToRefill(Placement placement) const = 0;

    /// `onShow` runs if the ad starts, and `callback` once in any case, perhaps before this returns. Either may be
    /// empty.
    virtual void Show(LifetimeRef lifetime, Placement placement, std::function<void(const AdResult&)> callback,
                      std::function<void()> onShow) = 0;
    /// Raised before the callback of every `Show`, with whether an ad was seen.
    virtual Event<AdType, Placement, bool>& OnShown() = 0;
    virtual Event<Placement>& OnAdFetched() = 0;
    /// What decides each interstitial placement, for a developer; the caller chooses where the text goes.
    virtual std::string LogInterstitialsDebugInfo() const = 0;
};

}  // namespace Vantor
