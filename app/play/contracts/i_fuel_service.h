#pragma once

#include "app/common/contracts/primitives.h"
#include "app/play/contracts/i_refiller.h"

namespace Vantor {

/// What a tropical adventure level costs. Changes it in memory; the caller saves the state.
class IFuelService {
public:
    virtual ~IFuelService() = default;

    /// Carries the new amount.
    virtual Event<int>& OnFuelsChanged() = 0;
    virtual IRefiller& Refiller() = 0;

    virtual int Fuels() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool HasFuel() const = 0;

    /// The player has the coins for `Refill`, which otherwise does nothing.
    virtual bool CanRefill() const = 0;
    virtual void Refill() = 0;

    virtual void UseFuel() = 0;
    virtual void AddFuelWithoutLimit(int count) = 0;
    virtual void SetFuelsAndDispatch(int value) = 0;

    virtual void Update(float deltaTime) = 0;
};

}  // namespace Vantor
