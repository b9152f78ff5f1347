#pragma once

#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {
class FieldModel;
struct GameSettings;
}  // namespace Jastrel::Gameplay

namespace Vantor {

/// The templates and sprites that show the objects of one game.
class AssetPathFactory {
public:
    explicit AssetPathFactory(const GameSettings& settings) : settings_(settings) {}

    /// Empty for a blocker or goal that the game does not know. Throws for a kind of field that has no template.
    std::string GetFieldAssetPath(const FieldModel& field) const;

    static std::string GetJokerColoredAssetPath(FieldColor color);
    /// A sprite.
    static std::string GetTowTruckAssetPath(Direction direction, FieldColor color);
    static std::string GetTowTruckSparklesPath(FieldColor color);

    // Goals that change with each hit. A stage beyond the first or the last shows that one.
    std::string GetWreckageSprite(int stage, int targetId) const;
    std::string GetBatteryCarSprite(int stage, Direction direction, int targetId) const;
    std::string GetBatteryCarAssetPath(int stage, int targetId) const;
    std::string GetTireSprite(int stage, int targetId) const;

private:
    std::string BlockerPath(const FieldModel& field) const;
    std::string Staged(std::string_view base, int stage, int lastStage, int targetId) const;

    const GameSettings& settings_;
};

}  // namespace Vantor
