#pragma once

#include "app/common/contracts/primitives.h"
#include "app/play/contracts/i_refiller.h"

namespace Vantor {

/// Changes the lives in memory; the caller saves the state.
class ILifeService {
public:
    virtual ~ILifeService() = default;

    /// Carries the new number. Also raised when a game state is set.
    virtual Event<int>& OnLifesChanged() = 0;
    virtual IRefiller& RefillManager() = 0;

    virtual int Lifes() const = 0;
    virtual int MaxLifes() const = 0;
    virtual bool IsFull() const = 0;
    /// Also true with unlimited lives.
    virtual bool HasLife() const = 0;

    /// The player has the coins for `RefillLifes`, which otherwise does nothing.
    virtual bool CanRefill() const = 0;
    virtual void RefillLifes() = 0;

    /// Takes nothing with unlimited lives, and then `GainLife` gives nothing back.
    virtual void UseLife() = 0;
    virtual void GainLife() = 0;
    /// Stops at the maximum, but takes nothing from a player who is above it.
    virtual void AddLifes(int count) = 0;
    virtual void AddLifesWithoutLimit(int count) = 0;
    virtual void SetLifesAndDispatch(int value) = 0;

    virtual void Update(float deltaTime) = 0;
};

}  // namespace Vantor
