/*
 * Finds sprites for the interface by kind, by path, by the name of a car's template, or by reward
 * and boost type. The constructor loads the table from kind to path, and nearly all lookups end in
 * one of the Get overloads, which consult that table, the downloads and the built-in library. The
 * fixed tables below only translate game values into kinds. Settings, texts, framework and
 * analytics are reached late, at the call that needs them, so a lookup that needs none of them
 * works before they are made.
 */
#include "app/assets/sprite_service.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/default_graphics.h"
#include "app/assets/direction_suffix.h"
#include "app/common/model/prefab_utils.h"
#include "app/common/model/sprite_utils.h"
#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_framework.h"
#include "app/startup/contracts/i_translation_service.h"
#include "engine/runtime/runtime.h"
#include "shared/log.h"
#include "shared/storage/json_reader.h"

namespace Vantor {

namespace {

// One row of a lookup table: the key to match and the kind of sprite to show for it.
template <class Key>
using Icon = std::pair<Key, UiType>;

// Keys are lowercase prefixes, because GetCarInFrameSprite lowers the name before it searches. The
// first match wins, so a key that begins with another key has to stand before it.
constexpr Icon<std::string_view> kCarsInFrame[] = {
    {"violet", UiType::Merc_rzu},        {"orange", UiType::Cadi_rzu}, {"green", UiType::Delo_rzu},
    {"red", UiType::Garbi_rzu},          {"joker", UiType::Joker_rzu}, {"yellow", UiType::Sporty_rzu},
    {"blue", UiType::Suv_rzu},           {"clown", UiType::Clown_rzu}, {"police", UiType::Police_rzu},
    {"sprayer", UiType::Sprayer_Ribbon},
};

// Has no rows for the boosters; GetCarFrameSprite gives those the joker's sprite.
constexpr Icon<std::string_view> kCarFrames[] = {
    {"violet", UiType::Violet}, {"orange", UiType::Orange}, {"green", UiType::Green},
    {"red", UiType::Red},       {"yellow", UiType::Yellow}, {"blue", UiType::Blue},
};

// The names of reward and icon differ in places: CLEAN shows the clown and REWIND the joker. A
// type without a row has no icon.
constexpr Icon<RewardType> kRewardIcons[] = {
    {RewardType::COIN, UiType::IconCoin},
    {RewardType::LIFE, UiType::IconLife},
    {RewardType::POLICE, UiType::IconPolice},
    {RewardType::CLEAN, UiType::IconClown},
    {RewardType::REWIND, UiType::IconJoker},
    {RewardType::JACKPOT, UiType::IconJackpot},
    {RewardType::SMALL_JACKPOT, UiType::IconSmallJackpot},
    {RewardType::MEDIUM_JACKPOT, UiType::IconMediumJackpot},
    {RewardType::FUEL, UiType::IconFuel},
    {RewardType::LIVES_NOLIMIT, UiType::IconLivesNolimit},
    {RewardType::SPRAYER, UiType::icon_BoosterSprayer},
    {RewardType::WS_MOVES, UiType::WsMoves},
    {RewardType::WS_SILVER_GARAGEBOOST, UiType::SilverGarageBoost},
    {RewardType::WS_GOLDEN_GARAGEBOOST, UiType::GoldenGarageBoost},
};

// TOWTRUCK shows the same sprayer icon as the reward SPRAYER, so changing that sprite changes
// both.
constexpr Icon<BoostType> kBoostIcons[] = {
    {BoostType::JOKER, UiType::BoostIconJoker},
    {BoostType::CLOWN, UiType::BoostIconClown},
    {BoostType::TOWTRUCK, UiType::icon_BoosterSprayer},
    {BoostType::POLICE, UiType::BoostIconPolice},
};

constexpr Icon<BoostType> kBoostRibbons[] = {
    {BoostType::JOKER, UiType::Joker_Ribbon},
    {BoostType::CLOWN, UiType::Clown_Ribbon},
    {BoostType::TOWTRUCK, UiType::Sprayer_Ribbon},
    {BoostType::POLICE, UiType::Police_Ribbon},
};

std::optional<UiType> ByKey(const auto& icons, auto wanted) {
    for (const auto& [key, type] : icons) {
        if (key == wanted) return type;
    }
    return std::nullopt;
}

// Matches the start of the name only: "violet_long" finds the row "violet", while "big_violet"
// finds none.
std::optional<UiType> ByPrefix(const auto& icons, std::string_view name) {
    for (const auto& [prefix, type] : icons) {
        if (name.starts_with(prefix)) return type;
    }
    return std::nullopt;
}

// 3 and 4 share one piece, and any value outside 1 to 4, zero and negative ones included, gives
// the `up` piece.
const char* TrackPiece(int value, const char* horizontal, const char* vertical, const char* down, const char* up) {
    switch (value) {
        case 1: return horizontal;
        case 2: return vertical;
        case 3:
        case 4: return down;
        default: return up;
    }
}

}  // namespace

// Keeps references to the library and the downloads, so both must outlive the service. The peers
// are only stored here, since they may not be made yet.
SpriteService::SpriteService(const IFiles& resources, SpriteLibrary& builtIn,
                             const IAddressableServiceCached& downloads, Peers peers)
    : peers_(peers), downloads_(downloads), builtIn_(builtIn) {
    const std::string file = "config/SpriteReference.json";
    const JsonDocument table = JsonDocument::Parse(resources.Read(file), file);
    // On a repeated name, emplace keeps the first path.
    for (const auto& [type, path] : table.Root().Members()) pathOfUiType_.emplace(type, path.AsString());
}

// Throws when the table lacks the kind. That includes UiType::None, which the lookup by path falls
// back on, so the table must have a row for it.
Sprite SpriteService::Get(UiType type) const {
    const auto named = pathOfUiType_.find(EnumName(type));
    if (named == pathOfUiType_.end()) throw std::runtime_error("SpriteReference has no " + EnumName(type));
    return builtIn_.Get(named->second);
}

Sprite SpriteService::Get(std::string_view path, std::string_view defaultPath) const {
    if (Sprite found = Find(path)) return found;
    // A default that is found ends the search without a report; only a miss of both is reported.
    if (Sprite fallback = builtIn_.Find(defaultPath)) return fallback;
    ReportMissing(path);
    return Get(UiType::None);
}

Sprite SpriteService::Get(std::string_view path, DefaultGraphicType defaultGraphicType) const {
    // The icon's name in the settings may carry ".png", which is cut: "car.png" is looked up as
    // "car". The settings are read before the path is tried, so they must exist even when the path
    // would be found.
    return Get(path, ReplaceAll(DefaultGraphicOf(*peers_.settings, defaultGraphicType).icon, ".png", ""));
}

Sprite SpriteService::GetByLocalization(std::string_view path) const {
    const SystemLanguage language = peers_.texts->GetCurrentSystemLanguage();
    if (language == SystemLanguage::English) return Get(path);
    // With the language code "fr", "Logo" is looked up as "Logo_fr", with "Logo" as the default.
    // The plain sprite has to be a built-in one to serve there.
    return Get(fmt::format("{}_{}", path, Languages::GetLanguageCode(language)), path);
}

// Returns an empty sprite on a miss and reports nothing, so DoesContain can probe freely. A name
// in the table hides a download of the same name.
Sprite SpriteService::Find(std::string_view path) const {
    if (const auto named = pathOfUiType_.find(path); named != pathOfUiType_.end()) return builtIn_.Get(named->second);
    if (Sprite downloaded = downloads_.TryGetSpriteFromCache(path)) return downloaded;
    return builtIn_.Find(path);
}

// The splash shows sprites before the crash reporter and analytics are ready.
void SpriteService::ReportMissing(std::string_view path) const {
    const std::string line = fmt::format("Can't find sprite of path: {}", path);
    Log::Warning(line);
    // Either peer may be absent, and a framework may be there before its Firebase part is
    // initialized, so each is checked on its own. The local log above needs neither.
    const ZFramework* const framework = peers_.framework.Find();
    if (framework && framework->InitFirebase().IsInitialized()) framework->Crashreport().Log(line);
    if (auto* const analytics = peers_.analytics.Find()) analytics->Helper().SendEventOnGetSpriteFail(path);
}

// Case does not matter here: "Violet_Car" becomes "violet_car" and gives Merc_rzu.
Sprite SpriteService::GetCarInFrameSprite(std::string_view prefab) const {
    const std::string name = ToLower(prefab);
    const std::optional<UiType> type = ByPrefix(kCarsInFrame, name);
    if (!type) throw std::runtime_error("Prefab name not found: " + name);
    return Get(*type);
}

// Unlike the lookup above, this one keeps the case and does not throw: "violet_car" gives Violet,
// but "Violet_Car" gives the joker.
Sprite SpriteService::GetCarFrameSprite(std::string_view prefab) const {
    return Get(ByPrefix(kCarFrames, prefab).value_or(UiType::Joker));
}

const std::vector<Sprite>& SpriteService::GetPoliceGlowSprites() {
    // Filled on the first call and kept from then on, so these sprites stay held for the life of
    // the service.
    if (policeGlowSprites_.empty()) {
        // Eleven frames, "0002" to "0012" in four digits. A missing one adds the blank sprite, so
        // the count stays the same.
        for (int frame = 2; frame <= 12; ++frame) {
            policeGlowSprites_.push_back(Get(fmt::format("BoosterCleanLine/CleanLineBoost_Light{:04}", frame)));
        }
    }
    return policeGlowSprites_;
}

Sprite SpriteService::GetRewardIcon(RewardType type) const {
    // No row gives an empty sprite, but a row whose kind is absent from the table still throws.
    return GetIfAny(ByKey(kRewardIcons, type));
}

Sprite SpriteService::GetBoostIcon(BoostType type) const {
    return GetIfAny(ByKey(kBoostIcons, type));
}

Sprite SpriteService::GetBonusCarRibbonSprite(BoostType type) const {
    return GetIfAny(ByKey(kBoostRibbons, type));
}

// Gives only the path; GetRailsSprite passes it on to Get. A value of 1 gives kRailroadHorizontal.
std::string SpriteService::GetRailsSpritePath(int value) const {
    using namespace SpriteUtils;
    return TrackPiece(value, kRailroadHorizontal, kRailroadVertical, kRailroadDown, kRailroadUp);
}

std::string SpriteService::GetRallyRoadSpritePath(int value) const {
    using namespace SpriteUtils;
    return TrackPiece(value, kRallyroadHorizontal, kRallyroadVertical, kRallyroadDown, kRallyroadUp);
}

std::string SpriteService::GetRaceRoadSpritePath(int value) const {
    using namespace SpriteUtils;
    return TrackPiece(value, kRaceroadHorizontal, kRaceroadVertical, kRaceroadDown, kRaceroadUp);
}

// Swaps the template's suffix for the direction's. A name without that suffix comes back
// unchanged.
std::string SpriteService::GetSpriteByDirection(Direction direction, std::string_view prefab) const {
    return ReplaceAll(prefab, PrefabUtils::kPrefabSuffix, DirectionSuffix(direction));
}

}  // namespace Vantor
