#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Every change is saved and synchronised.
class ICoinsService {
public:
    virtual ~ICoinsService() = default;

    /// Carries the new balance. Also raised when a game state is set.
    virtual Event<int>& OnCoinsChanged() = 0;
    /// Carries the amount.
    virtual Event<int>& OnCoinsSpent() = 0;

    virtual int Coins() const = 0;
    virtual bool HasCoins(int cost) const = 0;
    /// Does not check the balance: ask `HasCoins` first.
    virtual void Consume(int cost) = 0;
    virtual void Add(int amount) = 0;
    virtual void SetCoinsAndSynchronize(int value) = 0;
};

}  // namespace Vantor
