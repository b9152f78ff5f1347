#pragma once

#include <string_view>

#include "app/common/contracts/primitives.h"
#include "shared/money.h"

namespace Vantor {

class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    /// Asks for the exchange rates.
    virtual void Init() = 0;
    /// Rounded down; 0 for a currency whose rate is not known.
    virtual int ConvertToUsdCents(Money value, std::string_view currency) const = 0;
};

}  // namespace Vantor
