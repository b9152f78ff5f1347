#pragma once

#include <string_view>

#include "app/common/contracts/primitives.h"
#include "gameplay/level/enums.h"

namespace Vantor {

namespace BoostSounds {

/// The sound of choosing a booster, or of putting it back. Empty for NONE.
constexpr std::string_view GetBoostSound(BoostType type, bool cancelVersion) {
    switch (type) {
        case BoostType::JOKER: return cancelVersion ? "joker_cancel" : "joker_choose";
        case BoostType::CLOWN: return cancelVersion ? "clown_cancel" : "clown_choose";
        case BoostType::TOWTRUCK: return cancelVersion ? "sprayer_cancel" : "sprayer_choose";
        case BoostType::POLICE: return cancelVersion ? "police_cancel" : "police_choose";
        default: return {};
    }
}

}  // namespace BoostSounds

}  // namespace Vantor
