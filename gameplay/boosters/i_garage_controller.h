#pragma once

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

/// Grants a booster every few taps.
class IGarageController {
public:
    virtual ~IGarageController() = default;

    virtual Event<BoostType>& OnBoostAdded() = 0;

    /// Carries the fill of the garage bar: CurrentStep / TotalSteps, or 0 without a total.
    virtual Event<float>& OnProgressChanged() = 0;

    virtual int CurrentStep() const = 0;
    virtual void SetCurrentStep(int step) = 0;
    virtual int TotalSteps() const = 0;

    /// Completes the running cycle now, which grants a booster unless the goals are complete.
    virtual void Fill() = 0;

    /// Puts the garage where it stood after `n` taps, granting nothing.
    virtual void RewindToMoveNumber(int n) = 0;

    virtual void Dispose() = 0;
};

}  // namespace Jastrel::Gameplay
