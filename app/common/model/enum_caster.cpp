/*
 * Turns names into boost and reward types, and maps boosters to their rewards and unlock popups.
 */
#include "app/common/model/enum_caster.h"

namespace Vantor {

BoostType EnumCaster::ToEnum(std::string_view value, BoostType defaultValue) {
    return ParseEnum<BoostType>(value, LetterCase::Ignored).value_or(defaultValue);
}

RewardType EnumCaster::ToEnum(std::string_view value, RewardType defaultValue) {
    // The extra names go first, as they are no enum names: "Heart" gives LIFE here, while "coin"
    // goes on to ParseEnum.
    if (EqualsIgnoringCase(value, "money")) return RewardType::COIN;
    if (EqualsIgnoringCase(value, "heart")) return RewardType::LIFE;
    return ParseEnum<RewardType>(value, LetterCase::Ignored).value_or(defaultValue);
}

// RewardFormatUtils::GetRewardType searches this mapping backwards. Keep it one reward per
// booster, or that search has more than one match.
BoostType EnumCaster::GetBoostType(RewardType type) {
    switch (type) {
        case RewardType::REWIND: return BoostType::JOKER;
        case RewardType::CLEAN: return BoostType::CLOWN;
        case RewardType::SPRAYER: return BoostType::TOWTRUCK;
        case RewardType::POLICE: return BoostType::POLICE;
        default: return BoostType::NONE;
    }
}

FullScreenUnlockPopupType EnumCaster::GetFullScreenPopupType(BoostType type) {
    switch (type) {
        case BoostType::JOKER: return FullScreenUnlockPopupType::Joker;
        case BoostType::CLOWN: return FullScreenUnlockPopupType::Clown;
        case BoostType::TOWTRUCK: return FullScreenUnlockPopupType::TowTruck;
        case BoostType::POLICE: return FullScreenUnlockPopupType::Police;
        default: return FullScreenUnlockPopupType::None;
    }
}

}  // namespace Vantor
