#pragma once

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// What a booster car does once it is on the board.
class IBonusCarController {
public:
    virtual ~IBonusCarController() = default;

    /// Called with every spawned field. Gives the controller that took charge of it, or null for a plain car.
    virtual Task<IBonusCarController*> ActivateAsBoosterAsync(FieldModel& boosterField) = 0;

    /// False while the booster still waits for RefreshAsync.
    virtual bool HasFinishedProcessing() const = 0;

    /// Whether the spawned car drives in like a plain one.
    virtual bool NeedsRegularMoveProcessing() const = 0;

    /// The booster's effect. The booster is used up even if the effect fails, so it is never tried twice.
    virtual Task<> RefreshAsync() = 0;
};

}  // namespace Jastrel::Gameplay
