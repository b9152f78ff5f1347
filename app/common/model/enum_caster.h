#pragma once

#include <string_view>

#include "app/common/model/reward_type.h"
#include "app/common/model/unlock_type.h"
#include "gameplay/level/enums.h"

namespace Vantor {

namespace EnumCaster {

/// Names match in any letter case. Rewards may also be called "money" and "heart".
BoostType ToEnum(std::string_view value, BoostType defaultValue);
RewardType ToEnum(std::string_view value, RewardType defaultValue);

/// NONE for a reward that is no booster.
BoostType GetBoostType(RewardType type);
FullScreenUnlockPopupType GetFullScreenPopupType(BoostType type);

}  // namespace EnumCaster

}  // namespace Vantor
