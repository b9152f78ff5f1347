#pragma once

#include <string>

#include "app/common/model/content/boost.h"
#include "app/common/model/content/reward.h"
#include "app/common/model/time_format_utils.h"

namespace Vantor {

namespace RewardFormatUtils {

/// "x3", or for unlimited lives how long they last in those words ("2h"). A kind that has no text logs an error and
/// gives the empty text.
std::string ToRewardText(int quantity, RewardType type, const TimeFormatUtils::TimeWords& timeWords);
std::string ToRewardText(const Reward& reward, const TimeFormatUtils::TimeWords& timeWords);
std::string ToRewardText(const BoostPack& pack, const TimeFormatUtils::TimeWords& timeWords);

RewardType GetRewardType(BoostType type);

}  // namespace RewardFormatUtils

}  // namespace Vantor
