#pragma once

#include "app/shop/contracts/i_store_service.h"

namespace Vantor {

class ICarViews;
class ISettingsService;
class TimeService;

/// The coin shop's sale clock. The first coin pack carries the sale's window, and once a second the shop is in a sale
/// while the clock is inside it, both ends included.
class StoreService final : public IStoreService {
public:
    /// Without views, there is no shop to show.
    StoreService(LifetimeRef life, const ISettingsService& settings, TimeService& time, const ICarViews* views)
        : settings_(settings), time_(time), views_(views), lifetime_(life) {}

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

    const ISettingsService& settings_;
    TimeService& time_;
    const ICarViews* views_;
    Lifetime lifetime_;
    bool isInSaleMode_ = false;
    bool isAvailablePacksRefreshPaused_ = false;
    Event<std::int64_t> availableCoinPacksTimerTick_;
};

}  // namespace Vantor
