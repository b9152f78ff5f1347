#pragma once

#include "app/play/contracts/i_reward_service.h"

namespace Vantor {

class ICarServices;

class RewardService final : public IRewardService {
public:
    explicit RewardService(ICarServices& services) : services_(services) {}

    void AddItem(RewardType type, int quantity) override;
    void AddItems(const std::vector<Reward>& rewards) override;

    std::vector<Reward> GetRewards(const ExtendedContinuesPack& pack) const override;
    int GetRewardCount(const std::vector<Reward>& rewards, RewardType type) const override;
    bool IsLocked(RewardType type) const override;

private:
    void AddBoosters(RewardType type, int quantity);

    ICarServices& services_;
};

}  // namespace Vantor
