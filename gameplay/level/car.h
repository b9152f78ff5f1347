#pragma once

#include <string_view>

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

/// A car waiting to enter the board. A booster car has no id and no colour.
struct Car {
    int id = 0;
    std::string_view asset;  // always one of the built-in template paths, so it never dangles
    FieldColor color = FieldColor::None;
    BoostType type = BoostType::NONE;
    BoostSource source = BoostSource::Default;

    bool operator==(const Car&) const = default;
};

}  // namespace Jastrel::Gameplay
