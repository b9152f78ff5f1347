#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/reward.h"
#include "app/shop/contracts/ad_result.h"
#include "shared/enum_names.h"

namespace Vantor {

/// What one opening of the wheel was spun with. `Default` is not spun, and `NoCoins` a paid spin that was refused.
CARPOOL_ENUM(SpinState, Default, Free, Ads, Pay, NoCoins);

/// The daily spin. One opening of the wheel calls `SetWheelType`, `OnShow`, then at most one of `Buy` + `Spin(Pay)`,
/// `Spin(Free)` or `WatchAd` + `Spin(Ads)`, and `OnHide` with what it spun.
class ISpinService {
public:
    virtual ~ISpinService() = default;

    /// Whether the game has a daily spin at all. Without one, nothing may show, unlock or open it.
    virtual bool IsAvailable() const = 0;
    /// Milliseconds until the next free spin; 0 or less when it is there.
    virtual std::int64_t GetTimeToRefill() const = 0;

    /// Taps on the map's icon in this run, for analytics.
    virtual int NumberOfSpinButtonClicks() const = 0;
    virtual void SetNumberOfSpinButtonClicks(int clicks) = 0;

    /// Asks for the wheel's popup.
    virtual Event<>& OnShowSpin() = 0;
    virtual Event<SpinState>& OnSpin() = 0;

    /// Asks for the wheel once the feature is fully unlocked; false while it is not.
    virtual bool TryOpenSpin() = 0;
    /// The player has the coins for a paid spin.
    virtual bool CanBuy() const = 0;
    virtual void Buy() = 0;

    /// The wheel's rewards, slot by slot; fewer than eight when the content lacks some.
    virtual std::vector<SpinReward> GetRewards(DailySpinWheelType type) const = 0;
    virtual void SetWheelType(DailySpinWheelType type) = 0;
    virtual void OnShow() = 0;
    /// Draws from the wheel of this opening and gives the slot that it landed on.
    virtual int Spin(SpinState state) = 0;
    /// Shows the wheel's video; `onWatched` gets its result while `lifetime` lasts.
    virtual void WatchAd(LifetimeRef lifetime, std::function<void(const AdResult&)> onWatched) = 0;
    virtual void OnHide(SpinState state) = 0;
    /// The prize of this opening; null before a spin.
    virtual const SpinReward* Reward() const = 0;
    /// Whether the last opening ended with a free or a video spin.
    virtual bool UsedFreeSpin() const = 0;
};

}  // namespace Vantor
