#pragma once

#include <map>
#include <optional>

#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/contracts/i_sprite_service.h"
#include "app/common/contracts/service_slots.h"

namespace Engine {
class IFiles;
class SpriteLibrary;
}  // namespace Engine

namespace Vantor {

class IAnalyticsService;
class ISettingsService;
class ITranslationService;
class ZFramework;

class SpriteService final : public ISpriteService {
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

    Sprite Get(UiType type) const override;
    Sprite Get(std::string_view path, std::string_view defaultPath = {}) const override;
    Sprite Get(std::string_view path, DefaultGraphicType defaultGraphicType) const override;
    bool DoesContain(std::string_view path) const override { return static_cast<bool>(Find(path)); }
    Sprite GetByLocalization(std::string_view path) const override;

    Sprite GetCarInFrameSprite(std::string_view prefab) const override;
    Sprite GetCarFrameSprite(std::string_view prefab) const override;
    const std::vector<Sprite>& GetPoliceGlowSprites() override;
    Sprite GetRewardIcon(RewardType type) const override;
    Sprite GetBoostIcon(BoostType type) const override;
    Sprite GetBonusCarRibbonSprite(BoostType type) const override;

    std::string GetRailsSpritePath(int value) const override;
    std::string GetRallyRoadSpritePath(int value) const override;
    std::string GetRaceRoadSpritePath(int value) const override;
    std::string GetSpriteByDirection(Direction direction, std::string_view prefab) const override;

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
