#pragma once

#include <cstdint>

#include "app/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// What one opening of the wheel was spun with. `Default` is not spun, and `NoCoins` a paid spin that was refused.
CARPOOL_ENUM(SpinState, Default, Free, Ads, Pay, NoCoins);

/// The daily spin.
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
};

}  // namespace Vantor
