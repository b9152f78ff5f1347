#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/shop/contracts/i_store_service.h"

namespace Vantor {

/// The coin shop's sale clock. The first coin pack carries the sale's window, and once a second the shop is in a sale
/// while the clock is inside it, both ends included.
class StoreService final : public IStoreService {
public:
    explicit StoreService(ICarServices& services) : services_(services), lifetime_(services.Life()) {}

    void Init() override;

    /// While the views have a shop to show.
    bool IsAvailable() const override;
    std::vector<std::shared_ptr<ExchangePack>> GetAvailableCoinPacks() const override;

    bool IsInSaleMode() const override { return HasPacks() && isInSaleMode_; }
    bool IsSaleTimerVisible() const override;
    std::optional<std::int64_t> GetSaleModeTimeRemaining() const override;
    Event<std::int64_t>& AvailableCoinPacksTimerTick() override { return availableCoinPacksTimerTick_; }
    void SetIsAvailablePacksRefreshPaused(bool paused) override { isAvailablePacksRefreshPaused_ = paused; }

private:
    bool HasPacks() const;
    const ExchangePack& FirstPack() const;
    void Tick();

    ICarServices& services_;
    Lifetime lifetime_;
    bool isInSaleMode_ = false;
    bool isAvailablePacksRefreshPaused_ = false;
    Event<std::int64_t> availableCoinPacksTimerTick_;
};

}  // namespace Vantor
