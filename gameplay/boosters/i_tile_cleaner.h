#pragma once

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Clears a cell for a booster or the snow plough, through whichever rule removes what stands there.
class ITileCleaner {
public:
    virtual ~ITileCleaner() = default;

    /// Raised for every car or collectable that is hit.
    virtual Event<FieldModel&>& OnCleanField() = 0;

    /// Raised when such a hit scores.
    virtual Event<FieldModel&>& OnScoreFxDisplayed() = 0;

    /// Needs the level's behaviours and goals to be in place.
    virtual void Init() = 0;

    /// An empty cell and a point outside the board are both fine.
    virtual void Clean(Point position, bool addPoint) = 0;
    virtual void CleanSnow(Point position) = 0;
};

}  // namespace Jastrel::Gameplay
