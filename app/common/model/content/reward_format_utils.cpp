/*
 * Writes the amount of a reward or a booster pack as text; the overloads reduce their argument to
 * a quantity and a RewardType for the first one.
 */
#include "app/common/model/content/reward_format_utils.h"

#include <fmt/format.h>

#include "app/common/model/enum_caster.h"
#include "app/common/model/time_format_utils.h"
#include "shared/list.h"
#include "shared/log.h"

namespace Vantor {

std::string RewardFormatUtils::ToRewardText(int quantity, RewardType type, const RewardWords& words) {
    if (type == RewardType::LIVES_NOLIMIT) return TimeFormatUtils::TimeLeft(quantity, words.time);
    // Relies on the declaration order of RewardType: the two garage boosts come after WS_MOVES and
    // so reach the error. LIVES_NOLIMIT lies inside the range, so its own test must come first.
    if (type >= RewardType::NONE && type <= RewardType::WS_MOVES) return words.quantity(quantity);
    Log::Error("Unknown RewardType to format: " + EnumName(type));
    return {};
}

std::string RewardFormatUtils::ToRewardText(const Reward& reward, const RewardWords& words) {
    return ToRewardText(reward.quantity, reward.Type(), words);
}

std::string RewardFormatUtils::ToRewardText(const BoostPack& pack, const RewardWords& words) {
    return ToRewardText(pack.quantity, GetRewardType(pack.type), words);
}

RewardType RewardFormatUtils::GetRewardType(BoostType type) {
    const RewardType* reward =
        List::Find(EnumValues<RewardType>(), [&](RewardType r) { return EnumCaster::GetBoostType(r) == type; });
    return reward != nullptr ? *reward : RewardType::NONE;
}

}  // namespace Vantor
