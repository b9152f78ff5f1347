#pragma once

#include "gameplay/board/life_cycle.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

/// Flies goal items from the board to the HUD. Most goals count in no other way.
class IFlyAnimationController : public Destroyable {
public:
    /// Raises the goal's progress by one when the item arrives, and holds the board's lock from the call until then.
    virtual void AnimateTarget(Point position, int targetId) = 0;
};

}  // namespace Jastrel::Gameplay
