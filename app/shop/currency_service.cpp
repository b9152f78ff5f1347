/*
 * Loads a table of currency rates and uses it to turn store prices into whole US cents. The
 * fetched text, the stored copy and the bundled resource go through the same parser, which gives
 * an empty optional for text that does not read, so the next source can be tried. `Init` starts
 * the load, and conversions find no rate until its callback fills the map.
 */
#include "app/shop/currency_service.h"

#include <cmath>

#include "app/assets/resources_service.h"
#include "app/common/model/content/content_paths.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/rx_service.h"
#include "app/startup/contracts/i_www_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

std::optional<CurrencyMap> CurrencyMapProvider::Parse(const std::string& text) {
    try {
        return JSON::Parse<CurrencyMap>(text, {}, "currency map");
    } catch (const std::exception& error) {
        Log::Warning(std::string("The currency rates do not read: ") + error.what());
        return std::nullopt;
    }
}

// Only a text that reads is stored: the copy is what later runs fall back on.
void CurrencyMapProvider::GetMap(std::function<void(CurrencyMap)> finished) {
    if (!app_.InternetReachable()) {
        // Put off by a frame so that `finished` does not run inside the caller's own call.
        rx_.NextFrame(lifetime_, [this, finished] { finished(Fallback()); });
        return;
    }
    www_.LoadText(
        lifetime_, url_,
        [this, finished](const std::string& text) {
            if (auto map = Parse(text)) {
                prefs_.SaveString(kStoredKey, text);
                return finished(std::move(*map));
            }
            // An answer that does not read is treated like a failed request, and the stored copy
            // stays as it was.
            finished(Fallback());
        },
        [this, finished](const std::string&) { finished(Fallback()); });
}

CurrencyMap CurrencyMapProvider::Fallback() const {
    if (prefs_.HasKey(kStoredKey)) {
        if (auto stored = Parse(prefs_.GetString(kStoredKey))) return std::move(*stored);
    }
    const std::optional<std::string> builtIn = resources_.Load(ResourcePaths::kCurrency);
    // Nothing is left to fall back on here, so a missing or unreadable resource throws.
    if (!builtIn) throw std::runtime_error("The game has no built-in currency rates");
    if (auto map = Parse(*builtIn)) return std::move(*map);
    throw std::runtime_error("The built-in currency rates do not read");
}

void CurrencyService::Init() {
    provider_.GetMap([this](CurrencyMap map) { map_ = std::move(map); });
}

// In 32-bit floats, as the rates are: 4.99 at a rate of 1 gives 498 cents.
int CurrencyService::ConvertToUsdCents(Money value, std::string_view currency) const {
    const float* rate = map_.Find(std::string(currency));
    // An unknown code gives 0, just as an empty map does.
    if (rate == nullptr) return 0;
    const float amount = *rate * static_cast<float>(value.ToDouble());
    const float cents = amount * 100.F;
    // Fractions of a cent are dropped: 0.99 at a rate of 0.25 is about 24.75 cents and gives 24.
    return static_cast<int>(std::floor(cents));
}

}  // namespace Vantor
