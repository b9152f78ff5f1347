#pragma once

#include <optional>
#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/liveops/contracts/i_churn_return_service.h"

namespace Vantor {

class IAnalyticsService;
class AppStateService;
class IGameService;
class IGameStateService;
class IPlayService;
class IRewardService;
class ISettingsService;
class TimeService;
class IUpdateService;

/// A player back after `churnTime` without playing gets the welcome-back gift and a few easier levels. The check runs
/// once per run, after the first start-up; the time last seen only ever moves forwards.
class ChurnReturnService final : public IChurnReturnService {
public:
    struct Peers {
        IUpdateService& update;
        IPlayService& play;
        AppStateService& appState;
        IGameService& games;
        IGameStateService& state;
        ISettingsService& settings;
        const TimeService& time;
        IRewardService& rewards;
        Late<IAnalyticsService> analytics;
    };

    explicit ChurnReturnService(Peers peers);

    std::vector<Reward> Rewards() const override { return rewards_; }
    /// A conquered board is never easy.
    void SetMode(bool conquered) override;
    bool EasyMode() const override { return easyMode_.value_or(false); }

private:
    void CheckReturn();
    void UpdateLastSeen();

    Peers peers_;
    std::vector<Reward> rewards_;
    std::optional<bool> easyMode_;  // unset between games
    Lifetime life_;
};

}  // namespace Vantor
