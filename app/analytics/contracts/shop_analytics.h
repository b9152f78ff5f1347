#pragma once

#include <optional>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "app/common/model/placement.h"
#include "app/shop/contracts/ad_result.h"
#include "app/shop/model/promo_offer.h"
#include "gameplay/level/enums.h"

namespace Vantor {

CARPOOL_ENUM(AdEventState, started, finished, skipped, failed);
CARPOOL_ENUM(InterstitialType, non_rewarded_splash, non_rewarded_resume, non_rewarded_level_won,
             non_rewarded_level_lost);

class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;

    /// The course of one video.
    virtual void AdEvent(Placement placement, AdEventState state) = 0;
    /// An event of a popup or a button that offers a video.
    virtual void AdEvent(std::string_view name, std::optional<bool> videoAvailable, Placement placement) = 0;
    /// Writes to the event that is being built.
    virtual void AddAdParameters(std::optional<bool> videoAvailable, std::string_view st2) = 0;
    virtual void InterstitialEvent(Placement placement, InterstitialType type, std::string_view name) = 0;
    virtual void OnAdShown(Placement placement, AdStatus status, InterstitialType type) = 0;
    /// A video offer of the losing flow; `noMovesType` names the view that offers it.
    virtual void LosingFlowAdEvent(std::string_view name, std::string_view noMovesType) = 0;
};

/// Remembers what sent the player to the shop, for the events of a purchase.
class IPurchaseSourceHelper {
public:
    virtual ~IPurchaseSourceHelper() = default;

    /// Closing the shop forgets the source.
    virtual void SetShopActive(bool active) = 0;
    virtual void SetMoves(int paidContinuesUsed) = 0;
    virtual void SetBoost(BoostType boostType) = 0;
    virtual void SetLives() = 0;
    virtual void SetCoins() = 0;
    virtual void SetSpin() = 0;
    virtual void SetEnergy() = 0;
    virtual void SetPromo(PromoType type) = 0;
    /// While the shop is open, writes "purchase_source" to the event that is being built.
    virtual void AddParameterIfShould() = 0;
};

}  // namespace Vantor
