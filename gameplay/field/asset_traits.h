#pragma once

#include <string_view>

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

/// What an asset path says about a field. Worked out once, when the asset is set, so that no rule compares texts.
struct AssetTraits {
    BoostType boostType = BoostType::NONE;
    bool fountainH = false;
    bool fountainV = false;
    bool silo = false;
    bool smog = false;
    bool flowerPot = false;
    bool colorTarget = false;
    bool barrier = false;
    bool wagon = false;
    bool joker = false;
    bool towTruck = false;
    bool bollard = false;
    bool lawn = false;
    bool smallPlane = false;
    bool bigPlane = false;
    bool chopper = false;

    /// A colour target's path only counts when it names the field's own `color`.
    static AssetTraits Of(std::string_view asset, FieldColor color);
};

}  // namespace Jastrel::Gameplay
