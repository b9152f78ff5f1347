#pragma once

#include <optional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/liveops/contracts/i_churn_return_service.h"

namespace Vantor {

class ICarServices;

/// A player back after `churnTime` without playing gets the welcome-back gift and a few easier levels. The check runs
/// once per run, after the first start-up; the time last seen only ever moves forwards.
class ChurnReturnService final : public IChurnReturnService {
public:
    explicit ChurnReturnService(ICarServices& services);

    std::vector<Reward> Rewards() const override { return rewards_; }
    /// A conquered board is never easy.
    void SetMode(bool conquered) override;
    bool EasyMode() const override { return easyMode_.value_or(false); }

private:
    void CheckReturn();
    void UpdateLastSeen();

    ICarServices& services_;
    std::vector<Reward> rewards_;
    std::optional<bool> easyMode_;  // unset between games
    Lifetime life_;
};

}  // namespace Vantor
