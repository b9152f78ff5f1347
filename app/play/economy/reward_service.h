/*
 * Declares the service that turns rewards into coins, lives, fuel, boosters or buff time, and
 * answers questions about what a pack gives and what is still locked. It has no state beyond its
 * peers.
 */
#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/play/contracts/i_reward_service.h"

namespace Vantor {

class IBoostService;
class ICoinsService;
class IFuelService;
class IItemService;
class ILifeService;
class ILiveOpsService;

class RewardService final : public IRewardService {
public:
    struct Peers {
        // These three must exist before this service and outlive it; the Late ones are found on
        // first need.
        ILifeService& lives;
        IBoostService& boosts;
        IItemService& items;
        Late<ICoinsService> coins;
        Late<IFuelService> fuel;
        Late<ILiveOpsService> liveOps;
    };

    explicit RewardService(Peers peers) : peers_(std::move(peers)) {}

    void AddItem(RewardType type, int quantity) override;
    void AddItems(const std::vector<Reward>& rewards) override;

    std::vector<Reward> GetRewards(const ExtendedContinuesPack& pack) const override;
    int GetRewardCount(const std::vector<Reward>& rewards, RewardType type) const override;
    bool IsLocked(RewardType type) const override;

private:
    // Expects a booster reward, and does nothing for a type without a table row.
    void AddBoosters(RewardType type, int quantity);

    Peers peers_;
};

}  // namespace Vantor
