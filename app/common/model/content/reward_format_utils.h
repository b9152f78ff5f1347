#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/common/model/content/boost.h"
#include "app/common/model/content/reward.h"
#include "app/common/model/time_format_utils.h"

namespace Vantor {

namespace RewardFormatUtils {

/// How a language writes what a reward gives: its units of time, and how many of a thing ("×13,000", "×13.000").
struct RewardWords {
    TimeFormatUtils::TimeWords time;
    std::function<std::string(std::int64_t)> quantity;
};

/// "×3" ("×13.000"), or for unlimited lives how long they last in those words ("2h"). A kind that has no text logs an
/// error and gives the empty text.
std::string ToRewardText(int quantity, RewardType type, const RewardWords& words);
std::string ToRewardText(const Reward& reward, const RewardWords& words);
std::string ToRewardText(const BoostPack& pack, const RewardWords& words);

RewardType GetRewardType(BoostType type);

}  // namespace RewardFormatUtils

}  // namespace Vantor
