/*
 * Turns the event calendar into a schedule of seasonal splash images, and at the start of a run
 * picks the image that is due and decodes it. The two halves meet only through the schedule in the
 * preferences, which is read back there by its key, decrypted and parsed.
 */
#include "app/assets/splash_screen_popup_sprite_loader.h"

#include "app/assets/asset_store.h"
#include "app/common/model/game_config.h"
#include "app/content/model/settings.h"
#include "app/foundation/time_utils.h"
#include "engine/runtime/runtime.h"
#include "shared/bounds.h"
#include "shared/encoding.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

SplashScreensSettings SplashScreensSettings::GetAllSplashScreensFromSettings(const Settings& settings,
                                                                             std::int64_t now) {
    SplashScreensSettings schedule;
    for (const auto& row : RowsOf(settings.eventCalendar)) {
        const auto splash = row->splashScreenId > 0 ? FindById(settings.splashScreen, row->splashScreenId) : nullptr;
        // The end is exclusive: with a start of 1000 and a duration of 500, the row is kept at
        // 1499 and dropped at 1500. Rows that have not begun are kept, for later runs.
        const std::int64_t end = row->startDate + row->splashScreenDuration;
        if (splash && splash->prefab != "NONE" && now < end)
            schedule.splashScreens.push_back({row->startDate, end, splash->prefab});
    }
    return schedule;
}

// Where periods overlap, the earlier row of the calendar wins.
std::optional<std::string> SplashScreensSettings::GetCurrentSplashAddressableName(std::int64_t now) const {
    for (const CustomSplashScreenSettings& splash : splashScreens) {
        if (TightBetween(now, splash.startTimestamp, splash.endTimestamp)) return splash.addressableName;
    }
    return std::nullopt;
}

void SplashScreenPopupSpriteLoader::OnBeforeSplashScreen() try {
    // Comes first, so that each early return or exception below leaves no image from before.
    UnloadCustomSplashScreen();
    const auto stored = process_.Platform().Store().Find(SplashScreensSettings::kKey);
    if (!stored) return;
    const std::string text = XorCipher(process_.GameConfig().scramblerKey).Decrypt(*stored).value_or("");
    const auto name = JSON::Parse<SplashScreensSettings>(text).GetCurrentSplashAddressableName(process_.Clock().Time());
    if (!name) return;

    const AssetStore store(process_);
    const auto entry = store.Locate({AssetKind::Sprite, *name});
    if (const auto bytes = entry ? store.ReadStored(*entry) : std::nullopt) {
        // If decoding throws, the old name stays beside an empty sprite; Holds tests the sprite
        // first, so it still answers no.
        sprite_ = process_.GetRuntime().Sprites().Decode(*bytes, *name);
        name_ = *name;
    }
} catch (const std::exception& error) {
    Log::Warning(std::string("No seasonal splash: ") + error.what());
}

}  // namespace Vantor
