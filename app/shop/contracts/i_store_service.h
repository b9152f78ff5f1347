#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/shop/model/product_pack.h"

namespace Vantor {

/// The coin shop and its sales.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual void Init() = 0;

    /// Whether the game has a shop at all. Without one, nothing may offer to open it.
    virtual bool IsAvailable() const = 0;
    virtual std::vector<std::shared_ptr<ExchangePack>> GetAvailableCoinPacks() const = 0;

    virtual bool IsInSaleMode() const = 0;
    virtual bool IsSaleTimerVisible() const = 0;
    /// In milliseconds, never below 0; none when there are no packs.
    virtual std::optional<std::int64_t> GetSaleModeTimeRemaining() const = 0;
    /// Every second, with the milliseconds left of the sale.
    virtual Event<std::int64_t>& AvailableCoinPacksTimerTick() = 0;
    /// Keeps a sale from starting or ending while the player looks at the packs.
    virtual void SetIsAvailablePacksRefreshPaused(bool paused) = 0;
};

}  // namespace Vantor
