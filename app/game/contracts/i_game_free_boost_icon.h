#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// The icon in a level that offers a booster for watching a video. It shows itself when a level starts.
class IGameFreeBoostIcon {
public:
    virtual ~IGameFreeBoostIcon() = default;

    /// It stays away for the rest of the level.
    virtual void Hide() = 0;
    virtual void Reset() = 0;
};

}  // namespace Vantor
