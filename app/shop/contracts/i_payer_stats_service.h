#pragma once

#include "app/common/contracts/primitives.h"
#include "app/shop/model/product_pack.h"
#include "shared/money.h"

namespace Vantor {

/// How much money the player has spent.
class IPayerStatsService {
public:
    virtual ~IPayerStatsService() = default;

    virtual bool IsPayer() const = 0;
    virtual bool PlayerMatchPayerType(PayerType type) const = 0;

    virtual void SetMoneySpend(Money value) = 0;
    virtual void IncreaseMoneySpend(Money value) = 0;
    /// With the value that was set or added.
    virtual Event<Money>& OnMoneySpendChanged() = 0;
};

}  // namespace Vantor
