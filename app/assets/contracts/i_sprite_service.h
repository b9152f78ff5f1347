#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/assets/contracts/ui_type.h"
#include "app/common/contracts/primitives.h"
#include "app/common/model/content/default_graphic.h"
#include "app/common/model/reward_type.h"
#include "engine/scene/sprite.h"
#include "gameplay/level/enums.h"

namespace Vantor {

/// A path is looked up among the names of `UiType`, the downloaded sprites and the built-in ones, in that order; a
/// default only among the built-in ones. A miss is reported, and gives the blank sprite of `UiType::None`.
class ISpriteService {
public:
    virtual ~ISpriteService() = default;

    virtual Sprite Get(UiType type) const = 0;
    virtual Sprite Get(std::string_view path, std::string_view defaultPath = {}) const = 0;
    virtual Sprite Get(std::string_view path, DefaultGraphicType defaultGraphicType) const = 0;
    virtual bool DoesContain(std::string_view path) const = 0;
    /// The sprite for the player's language ("Logo_fr"), or else the plain one.
    virtual Sprite GetByLocalization(std::string_view path) const = 0;

    /// By the name of a car's or a booster's template. The first throws for a name that is neither.
    virtual Sprite GetCarInFrameSprite(std::string_view prefab) const = 0;
    virtual Sprite GetCarFrameSprite(std::string_view prefab) const = 0;
    /// The frames of the wake around a police car.
    virtual const std::vector<Sprite>& GetPoliceGlowSprites() = 0;

    // These three give no sprite for NONE.
    virtual Sprite GetRewardIcon(RewardType type) const = 0;
    virtual Sprite GetBoostIcon(BoostType type) const = 0;
    virtual Sprite GetBonusCarRibbonSprite(BoostType type) const = 0;

    // `value` is a cell's tile target.
    Sprite GetRailsSprite(int value) const { return Get(GetRailsSpritePath(value)); }
    Sprite GetRallySprite(int value) const { return Get(GetRallyRoadSpritePath(value)); }
    Sprite GetRaceSprite(int value) const { return Get(GetRaceRoadSpritePath(value)); }
    virtual std::string GetRailsSpritePath(int value) const = 0;
    virtual std::string GetRallyRoadSpritePath(int value) const = 0;
    virtual std::string GetRaceRoadSpritePath(int value) const = 0;

    /// The path of the sprite that shows a field's template facing that way.
    virtual std::string GetSpriteByDirection(Direction direction, std::string_view prefab) const = 0;
};

}  // namespace Vantor
