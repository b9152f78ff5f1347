#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/continues_pack.h"

namespace Vantor {

/// Every grant passes through here.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    /// The win streak's own reward types grant nothing.
    virtual void AddItem(RewardType type, int quantity) = 0;
    virtual void AddItems(const std::vector<Reward>& rewards) = 0;

    /// Without its lives, unless they are all that it holds.
    virtual std::vector<Reward> GetRewards(const ExtendedContinuesPack& pack) const = 0;
    /// The quantity of the first reward of that type, or 0.
    virtual int GetRewardCount(const std::vector<Reward>& rewards, RewardType type) const = 0;

    /// The player cannot use it yet: its booster is locked, or it is fuel outside a tropical adventure.
    virtual bool IsLocked(RewardType type) const = 0;

    template <class AnyReward>
    void TrimLockedRewards(std::vector<AnyReward>& rewards) const {
        std::erase_if(rewards, [this](const Reward& reward) { return IsLocked(reward.Type()); });
    }
};

}  // namespace Vantor
