/*
 * Builds rewards from parallel lists of type names and quantities, and parses the text of a range
 * reward.
 */
#include "app/common/model/content/reward.h"

#include "app/common/model/enum_caster.h"
#include "shared/storage/json.h"

namespace Vantor {

Reward Reward::Of(RewardType type, int quantity) {
    Reward reward;
    reward.type = EnumName(type);
    reward.quantity = quantity;
    return reward;
}

// The type stays as text until it is asked for here, so a row with an unknown name keeps that
// name.
RewardType Reward::Type() const {
    return EnumCaster::ToEnum(type, RewardType::NONE);
}

std::string Reward::ToString() const {
    return JSON::Stringify(*this);
}

std::vector<Reward> MakeRewards(const std::vector<std::string>& types, const std::vector<int>& quantities) {
    std::vector<Reward> rewards(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        // Types {COIN, LIFE} with quantities {5} give 5 COIN as number 1 and 1 LIFE as number 2.
        // Surplus quantities are ignored.
        rewards[i].id = rewards[i].position = static_cast<int>(i) + 1;
        rewards[i].type = types[i];
        rewards[i].quantity = i < quantities.size() ? quantities[i] : 1;
    }
    return rewards;
}

RangeReward::Range RangeReward::RewardRange() const {
    const auto parts = Split(range, '\n');
    if (parts.size() != 2) return {};
    const auto minimum = ParseInt(parts[0]);
    const auto maximum = ParseInt(parts[1]);
    return minimum && maximum ? Range{*minimum, *maximum} : Range{};
}

std::vector<Reward> RewardPack::StageRewards(int stage) const {
    // The plain pack has stage 0 alone; a pack with more stages overrides this.
    return stage == 0 ? MakeRewards(rewardTypes, rewardQuantities) : std::vector<Reward>{};
}

}  // namespace Vantor
