#pragma once

#include "gameplay/board/life_cycle.h"
#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

/// Puts booster cars at the head of the car supply. At most one booster is selected at a time.
class IBoostController : public Destroyable {
public:
    /// A tap is about to send in a booster car.
    virtual Event<BoostType, BoostSource>& OnBoostUsed() = 0;

    /// Carries the booster selected now, NONE when there is none.
    virtual Event<BoostType>& OnBoostSelected() = 0;

    /// Grants a booster, cancelling the player's selection.
    virtual void AddBoost(BoostSource source, BoostType type, bool showInRibbonPanel) = 0;

    /// A tap on the booster bar: selects, swaps, or cancels when `type` is already selected.
    virtual void SelectBoost(BoostType type) = 0;
};

}  // namespace Jastrel::Gameplay
