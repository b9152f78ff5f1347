#pragma once

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

/// The car that a joker or a tow truck turns into.
struct Conversion {
    FieldColor newColor = FieldColor::None;
    int newCarId = 0;

    bool operator==(const Conversion&) const = default;
};

}  // namespace Jastrel::Gameplay
