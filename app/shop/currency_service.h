#pragma once

#include <optional>
#include <string>

#include "app/common/contracts/i_car_services.h"
#include "app/shop/contracts/i_currency_service.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// The value of one unit of each currency in US dollars, by the code that the store gives.
using CurrencyMap = OrderedMap<std::string, float>;

/// Fetches the rates: from the server, else the copy of its last good answer, else the ones the game ships with.
class CurrencyMapProvider {
public:
    static constexpr std::string_view kStoredKey = "currency_map";

    explicit CurrencyMapProvider(ICarServices& services) : services_(services), lifetime_(services.Life()) {}

    /// Calls back once, in a later frame.
    void GetMap(std::function<void(CurrencyMap)> finished);

    /// Nothing unless the text is such a map.
    static std::optional<CurrencyMap> Parse(const std::string& text);

private:
    CurrencyMap Fallback() const;

    ICarServices& services_;
    Lifetime lifetime_;
};

/// Turns a store price into US cents, for analytics and the payment history.
class CurrencyService final : public ICurrencyService {
public:
    explicit CurrencyService(ICarServices& services) : provider_(services), lifetime_(services.Life()) {}

    void Init() override;
    /// 0 before the rates have come.
    int ConvertToUsdCents(Money value, std::string_view currency) const override;

private:
    CurrencyMapProvider provider_;
    CurrencyMap map_;
    Lifetime lifetime_;
};

}  // namespace Vantor
