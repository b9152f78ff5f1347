/*
 * Hands out rewards by sending each to the service that owns it. Coins, lives, fuel and unlimited
 * time have their own cases; what remains is looked up in a table that splits a reward into
 * boosters. The same table tells which booster must be unlocked before a reward is offered.
 */
#include "app/play/economy/reward_service.h"

#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_item_service.h"
#include "app/play/contracts/i_life_service.h"
#include "shared/list.h"

namespace Vantor {

namespace {

struct BoosterShare {
    BoostType type = BoostType::NONE;
    int count = 0;
};

struct BoosterReward {
    RewardType type;
    BoostType needs;         ///< the reward is not offered until this one is unlocked
    // Unused places keep a count of 0, which AddBoosters skips.
    BoosterShare shares[3];  ///< of each unit of the reward
};

// Shares are multiplied by the quantity: two MEDIUM_JACKPOT give 4 JOKER and 2 CLOWN. Types must
// not repeat, as the search takes one row.
constexpr BoosterReward kBoosterRewards[] = {
    {RewardType::REWIND, BoostType::JOKER, {{BoostType::JOKER, 1}}},
    {RewardType::CLEAN, BoostType::CLOWN, {{BoostType::CLOWN, 1}}},
    {RewardType::SPRAYER, BoostType::TOWTRUCK, {{BoostType::TOWTRUCK, 1}}},
    {RewardType::POLICE, BoostType::POLICE, {{BoostType::POLICE, 1}}},
    {RewardType::SMALL_JACKPOT, BoostType::JOKER, {{BoostType::JOKER, 3}}},
    {RewardType::MEDIUM_JACKPOT, BoostType::CLOWN, {{BoostType::JOKER, 2}, {BoostType::CLOWN, 1}}},
    {RewardType::JACKPOT, BoostType::POLICE, {{BoostType::CLOWN, 1}, {BoostType::POLICE, 1}, {BoostType::JOKER, 1}}},
};

const BoosterReward* FindBoosterReward(RewardType type) {
    return List::Find(kBoosterRewards, [type](const BoosterReward& reward) { return reward.type == type; });
}

}  // namespace

void RewardService::AddItem(RewardType type, int quantity) {
    switch (type) {
        case RewardType::COIN: return peers_.coins->Add(quantity);
        // A reward may lift the count above the maximum, as fuel does below.
        case RewardType::LIFE: return peers_.lives.AddLifesWithoutLimit(quantity);
        case RewardType::FUEL: return peers_.fuel->AddFuelWithoutLimit(quantity);
        // Here the quantity is an amount of time, not a number of items.
        case RewardType::LIVES_NOLIMIT: return peers_.items.Items().ChangeTime(ItemType::BuffLivesNoLimit, quantity);
        default: return AddBoosters(type, quantity);
    }
}

void RewardService::AddItems(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) AddItem(reward.Type(), reward.quantity);
}

std::vector<Reward> RewardService::GetRewards(const ExtendedContinuesPack& pack) const {
    std::vector<Reward> rewards = pack.PackRewards();
    // Lives are dropped from a pack that offers something else as well; a pack with a single life
    // reward keeps it.
    if (rewards.size() > 1)
        std::erase_if(rewards, [](const Reward& reward) { return reward.Type() == RewardType::LIFE; });
    return rewards;
}

int RewardService::GetRewardCount(const std::vector<Reward>& rewards, RewardType type) const {
    const Reward* first = List::Find(rewards, [type](const Reward& reward) { return reward.Type() == type; });
    // Takes the first match and does not add up: COIN 10 followed by COIN 5 gives 10.
    return first != nullptr ? first->quantity : 0;
}

bool RewardService::IsLocked(RewardType type) const {
    // Fuel hangs on the event and not on a booster: it is locked while the event's entity is
    // empty.
    if (type == RewardType::FUEL) return peers_.liveOps->TropicalAdventure().Entity().IsEmpty();
    const BoosterReward* reward = FindBoosterReward(type);
    // A type without a row, such as COIN, is never locked.
    return reward != nullptr && !peers_.boosts.IsUnlocked(reward->needs);
}

void RewardService::AddBoosters(RewardType type, int quantity) {
    const BoosterReward* reward = FindBoosterReward(type);
    // Types that neither the switch nor the table knows are ignored.
    if (reward == nullptr) return;
    for (const BoosterShare& share : reward->shares) {
        if (share.count > 0) peers_.boosts.Add(share.type, share.count * quantity);
    }
}

}  // namespace Vantor
