/*
 * Takes the country from the stored preference and asks the device only when that is blank.
 */
#include "app/startup/country_detection_service.h"

#include "app/framework/z_framework.h"
#include "app/framework/z_native_country_code.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "shared/text.h"

namespace Vantor {

void CountryDetectionService::Init() {
    constexpr std::string_view kCountryKey = "country";
    if (!IsDetected()) countryCode_ = prefs_.GetString(kCountryKey);
    if (Trim(countryCode_).empty()) {
        // An empty answer is stored too, and the next `Init` then asks the device again.
        countryCode_ = ToUpper(framework_.NativeCountryCode().GetCountryCode().country);
        prefs_.SaveString(kCountryKey, countryCode_);
    }
}

}  // namespace Vantor
