#pragma once

#include <string>

#include "app/common/model/content/boost.h"
#include "app/common/model/content/reward.h"

namespace Vantor {

namespace RewardFormatUtils {

/// "x3", or "2h" for unlimited lives. A kind that has no text logs an error and gives the empty text.
std::string ToRewardText(int quantity, RewardType type);
std::string ToRewardText(const Reward& reward);
std::string ToRewardText(const BoostPack& pack);

RewardType GetRewardType(BoostType type);

}  // namespace RewardFormatUtils

}  // namespace Vantor
