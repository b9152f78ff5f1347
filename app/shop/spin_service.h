#pragma once

#include <optional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"
#include "app/common/model/content/reward.h"
#include "app/common/model/unlock_type.h"
#include "app/shop/contracts/i_spin_service.h"

namespace Engine {
class IRandom;
}

namespace Vantor {

class IAdsService;
class IAnalyticsService;
class ICoinsService;
class IContinuesPlayService;
class EntranceRegisterActionService;
class IGameStateService;
class IPlayerPrefsService;
class IRewardService;
class ISettingsService;
class TimeService;
class IUnlockService;
struct GamerStats;
struct Parameters;

/// Draws without replacement: each row may come up `weight` times, counted per `rewardId`, before the counts start
/// over.
class RewardPicker {
public:
    explicit RewardPicker(IRandom& random) : random_(random) {}

    /// Counts the draw in `idToCount`.
    int Pick(const std::vector<SpinReward>& rewards, OrderedMap<int, int>& idToCount) const;

private:
    IRandom& random_;
};

/// Which rewards a wheel shows, and which one a spin lands on.
class SpinRewardProvider {
public:
    struct Peers {
        const ISettingsService& settings;
        IGameStateService& state;
        IPlayerPrefsService& prefs;
        IRewardService& rewards;
    };

    SpinRewardProvider(Peers peers, IRandom& random) : peers_(std::move(peers)), picker_(random) {}

    /// One row per position, in the order of the positions. Until the first spin, a joker stands in for one row.
    std::vector<SpinReward> GetRewards(DailySpinWheelType type) const;
    /// The first spin lands on the joker.
    int DrawReward(const std::vector<SpinReward>& rewards) const;

private:
    bool IsFirstSpin() const;

    Peers peers_;
    RewardPicker picker_;
};

/// The wheel's rules: its rewards, its costs, the free spin's clock and the openings on entering the map.
class SpinService final : public ISpinService {
public:
    struct Peers {
        EntranceRegisterActionService& entrance;
        IContinuesPlayService& continues;
        IUnlockService& unlocks;
        const TimeService& time;
        SpinRewardProvider::Peers wheel;
        Late<ICoinsService> coins;
        Late<IAdsService> ads;
        Late<IAnalyticsService> analytics;
    };

    SpinService(LifetimeRef lifetime, IRandom& random, Peers peers);

    bool IsAvailable() const override { return true; }
    std::int64_t GetTimeToRefill() const override;
    int NumberOfSpinButtonClicks() const override { return clicks_; }
    void SetNumberOfSpinButtonClicks(int clicks) override { clicks_ = clicks; }
    Event<>& OnShowSpin() override { return onShowSpin_; }
    Event<SpinState>& OnSpin() override { return onSpin_; }

    bool TryOpenSpin() override;
    bool CanBuy() const override;
    void Buy() override;

    std::vector<SpinReward> GetRewards(DailySpinWheelType type) const override { return provider_.GetRewards(type); }
    void SetWheelType(DailySpinWheelType type) override { wheelType_ = type; }
    void OnShow() override;
    int Spin(SpinState state) override;
    void WatchAd(LifetimeRef lifetime, std::function<void(const AdResult&)> onWatched) override;
    void OnHide(SpinState state) override;
    const SpinReward* Reward() const override { return reward_ ? &*reward_ : nullptr; }
    bool UsedFreeSpin() const override { return usedFreeSpin_; }

    /// The automatic opening on entering the map; true unless the player is not due one.
    bool OpenSpinWhenAdOrFreeSpinReady();
    bool CapReachedLimit() const;
    void ResetSpinCapCounter();

private:
    void OnSpinUnlocked(UnlockState state);
    /// The wheel that the popups open now.
    DailySpinWheelType WheelToOpen() const;
    void ReportSpin(SpinState state);
    void ReportPrize(SpinState state);
    const Parameters& Values() const;
    GamerStats& Stats() const;

    Peers peers_;
    Lifetime lifetime_;
    SpinRewardProvider provider_;
    Event<> onShowSpin_;
    Event<SpinState> onSpin_;
    std::vector<SpinReward> rewards_;
    std::optional<SpinReward> reward_;
    DailySpinWheelType wheelType_ = DailySpinWheelType::RV;
    bool usedFreeSpin_ = false;
    int clicks_ = 0;
};

}  // namespace Vantor
