#pragma once

#include <optional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/shop/contracts/i_currency_service.h"
#include "shared/ordered_map.h"

namespace Vantor {

class IApplication;
class IPlayerPrefsService;
class ResourcesService;
class RxService;
class IWwwService;

/// The value of one unit of each currency in US dollars, by the code that the store gives.
using CurrencyMap = OrderedMap<std::string, float>;

/// Fetches the rates: from the server, else the copy of its last good answer, else the ones the game ships with.
class CurrencyMapProvider {
public:
    static constexpr std::string_view kStoredKey = "currency_map";

    /// The rates come from `url`.
    CurrencyMapProvider(LifetimeRef life, std::string url, const IApplication& app, RxService& rx, IWwwService& www,
                        IPlayerPrefsService& prefs, const ResourcesService& resources)
        : url_(std::move(url)), app_(app), rx_(rx), www_(www), prefs_(prefs), resources_(resources), lifetime_(life) {}

    /// Calls back once, in a later frame.
    void GetMap(std::function<void(CurrencyMap)> finished);

    /// Nothing unless the text is such a map.
    static std::optional<CurrencyMap> Parse(const std::string& text);

private:
    CurrencyMap Fallback() const;

    std::string url_;
    const IApplication& app_;
    RxService& rx_;
    IWwwService& www_;
    IPlayerPrefsService& prefs_;
    const ResourcesService& resources_;
    Lifetime lifetime_;
};

/// Turns a store price into US cents, for analytics and the payment history.
class CurrencyService final : public ICurrencyService {
public:
    CurrencyService(LifetimeRef life, std::string url, const IApplication& app, RxService& rx, IWwwService& www,
                    IPlayerPrefsService& prefs, const ResourcesService& resources)
        : provider_(life, std::move(url), app, rx, www, prefs, resources), lifetime_(life) {}

    void Init() override;
    /// 0 before the rates have come.
    int ConvertToUsdCents(Money value, std::string_view currency) const override;

private:
    CurrencyMapProvider provider_;
    CurrencyMap map_;
    Lifetime lifetime_;
};

}  // namespace Vantor
