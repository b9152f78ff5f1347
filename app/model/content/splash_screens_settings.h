#pragma once

#include <string>
#include <vector>

#include "app/model/primitives.h"

namespace Vantor {

struct Settings;

struct CustomSplashScreenSettings {
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
    std::string addressableName;

    static void Members(auto& member) {
        member("StartTimestamp", &CustomSplashScreenSettings::startTimestamp);
        member("EndTimestamp", &CustomSplashScreenSettings::endTimestamp);
        member("AddressableName", &CustomSplashScreenSettings::addressableName);
    }
};

/// The schedule of splash pictures. It is kept apart from the settings, as it is needed before they are read.
struct SplashScreensSettings {
    static constexpr std::string_view kPrefsKey = "custom_splash_screens";

    std::vector<CustomSplashScreenSettings> splashScreens;

    /// Those that have not ended by `now`.
    static SplashScreensSettings GetAllSplashScreensFromSettings(const Settings& settings, std::int64_t now);

    static void Members(auto& member) { member("SplashScreens", &SplashScreensSettings::splashScreens); }
};

}  // namespace Vantor
