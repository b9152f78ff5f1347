/*
 * Gives read access to the player's last purchase, as an optional that may be empty.
 */
#pragma once

#include <optional>

#include "app/contracts/primitives.h"
#include "app/model/state/gamer_stats.h"

namespace Vantor {

class IPaymentHistoryService {
public:
    virtual ~IPaymentHistoryService() = default;

    virtual std::optional<PaymentHistory> GetLastPurchase() const = 0;
};

}  // namespace Vantor
