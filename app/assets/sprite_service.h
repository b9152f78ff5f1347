#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/contracts/ui_type.h"
#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"
#include "app/common/model/content/default_graphic.h"
#include "app/common/model/reward_type.h"
#include "engine/scene/sprite.h"
#include "gameplay/level/enums.h"

namespace Engine {
class IFiles;
class SpriteLibrary;
}  // namespace Engine

namespace Vantor {

class IAnalyticsService;
class ISettingsService;
class ITranslationService;
class ZFramework;

/// A path is looked up among the names of `UiType`, the downloaded sprites and the built-in ones, in that order; a
/// default only among the built-in ones. A miss is reported, and gives the blank sprite of `UiType::None`.
class SpriteService final {
public:
    /// All of them may be made after the sprites, which the splash shows first; the framework and analytics may never
    /// be.
    struct Peers {
        /// The framework is the process's.
        Peers(const ServiceSlots& services, const ServiceSlots& process)
            : settings(services), texts(services), framework(process), analytics(services) {}

        Late<ISettingsService> settings;
        Late<ITranslationService> texts;
        Late<ZFramework> framework;
        Late<IAnalyticsService> analytics;
    };

    /// Reads which sprite stands for each kind of the interface from the resources.
    SpriteService(const IFiles& resources, SpriteLibrary& builtIn, const IAddressableServiceCached& downloads,
                  Peers peers);

    Sprite Get(UiType type) const;
    Sprite Get(std::string_view path, std::string_view defaultPath = {}) const;
    Sprite Get(std::string_view path, DefaultGraphicType defaultGraphicType) const;
    bool DoesContain(std::string_view path) const { return static_cast<bool>(Find(path)); }
    /// The sprite for the player's language ("Logo_fr"), or else the plain one.
    Sprite GetByLocalization(std::string_view path) const;

    /// By the name of a car's or a booster's template. The first throws for a name that is neither.
    Sprite GetCarInFrameSprite(std::string_view prefab) const;
    Sprite GetCarFrameSprite(std::string_view prefab) const;
    /// The frames of the wake around a police car.
    const std::vector<Sprite>& GetPoliceGlowSprites();

    // These three give no sprite for NONE.
    Sprite GetRewardIcon(RewardType type) const;
    Sprite GetBoostIcon(BoostType type) const;
    Sprite GetBonusCarRibbonSprite(BoostType type) const;

    // `value` is a cell's tile target.
    Sprite GetRailsSprite(int value) const { return Get(GetRailsSpritePath(value)); }
    Sprite GetRallySprite(int value) const { return Get(GetRallyRoadSpritePath(value)); }
    Sprite GetRaceSprite(int value) const { return Get(GetRaceRoadSpritePath(value)); }
    std::string GetRailsSpritePath(int value) const;
    std::string GetRallyRoadSpritePath(int value) const;
    std::string GetRaceRoadSpritePath(int value) const;

    /// The path of the sprite that shows a field's template facing that way.
    std::string GetSpriteByDirection(Direction direction, std::string_view prefab) const;

private:
    Sprite Find(std::string_view path) const;
    Sprite GetIfAny(std::optional<UiType> type) const { return type ? Get(*type) : Sprite(); }
    void ReportMissing(std::string_view path) const;

    Peers peers_;
    const IAddressableServiceCached& downloads_;
    SpriteLibrary& builtIn_;
    /// Paths rather than sprites, since a sprite that is held keeps its atlas in memory.
    std::map<std::string, std::string, std::less<>> pathOfUiType_;
    std::vector<Sprite> policeGlowSprites_;
};

}  // namespace Vantor
