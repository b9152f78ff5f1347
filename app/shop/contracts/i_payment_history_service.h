#pragma once

namespace Vantor {

/// Keeps the record of purchases up to date. It works through its subscriptions alone.
class IPaymentHistoryService {
public:
    virtual ~IPaymentHistoryService() = default;
};

}  // namespace Vantor
