#pragma once

#include "app/common/contracts/app_process.h"
#include "engine/scene/sprite.h"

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

/// The seasonal splash images' schedule. It is kept in the preferences, because the splash shows before any content
/// has been loaded.
struct SplashScreensSettings {
    static constexpr char kKey[] = "custom_splash_screens";

    std::vector<CustomSplashScreenSettings> splashScreens;

    /// Leaves out those that are over.
    static SplashScreensSettings GetAllSplashScreensFromSettings(const Settings& settings, std::int64_t now);

    /// The first whose time it is.
    std::optional<std::string> GetCurrentSplashAddressableName(std::int64_t now) const;

    static void Members(auto& member) { member("SplashScreens", &SplashScreensSettings::splashScreens); }
};

/// Holds the seasonal splash image, if one is due and an earlier run has downloaded it. It lives in the process.
class SplashScreenPopupSpriteLoader {
public:
    explicit SplashScreenPopupSpriteLoader(AppProcess& process) : process_(process) {}

    /// Reads only the disk, so the image is there when this returns. Any failure just leaves none.
    void OnBeforeSplashScreen();

    /// Empty when the built-in image is to be shown.
    const Sprite& SplashScreenSprite() const { return sprite_; }
    bool Holds(std::string_view name) const { return sprite_ && name == name_; }

    void UnloadCustomSplashScreen() { sprite_ = {}; }

private:
    AppProcess& process_;
    Sprite sprite_;
    std::string name_;
};

}  // namespace Vantor
