/*
 * Maps the state of a field or a goal to the path of the template or sprite that shows it. Fixed
 * paths are built from colour, direction and stage, while blockers and goals are looked up by id
 * in the settings of the game, which must outlive the factory. Goals that change with hits share
 * one rule for the stage number, and a skin in the settings can replace their base path.
 */
#include "app/assets/asset_path_factory.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/assets/direction_suffix.h"
#include "app/common/model/prefab_utils.h"
#include "gameplay/field/field_model.h"
#include "gameplay/level/game_settings.h"
#include "gameplay/setup/create_fields.h"

namespace Vantor {

namespace {

using GamePlayCarColorTypes::AsText;

constexpr std::string_view kBatteryCar = "TowTruck/TowTruck";

}  // namespace

std::string AssetPathFactory::GetFieldAssetPath(const FieldModel& field) const {
    switch (field.FieldType()) {
        case FieldType::Empty:
            // An empty field may still carry a barrier, which then decides the template in place
            // of the field's own asset.
            if (!field.IsBarrier()) return field.Asset();
            return PrefabUtils::GetBaseBarrierByDirection(field.Direction(), false) + PrefabUtils::kPrefabSuffix;
        case FieldType::Car: return std::string(PrefabUtils::GetCarAsset(field.Color()));
        case FieldType::Blocker: return BlockerPath(field);
        case FieldType::Target: {
            const GameTarget* const target = settings_.targets.TryGet(field.Id());
            return target == nullptr ? "" : target->view.asset;
        }
        case FieldType::Roller: return PrefabUtils::kRoller;
        case FieldType::Runner: return PrefabUtils::kRunner;
        case FieldType::Plow: return PrefabUtils::kPlow;
        default: throw std::out_of_range(fmt::format("can't find skin for field type {}", EnumName(field.FieldType())));
    }
}

// The order matters: stacked cones win over a pole, and the settings' list is asked only when the
// field has neither.
std::string AssetPathFactory::BlockerPath(const FieldModel& field) const {
    if (field.StackedCones() > 0) return StakeTypes::GetStake(field.Stake(), field.Color());
    if (field.Pole() > 0) return PoleTypes::GetPole(field.Pole());
    // Searched from the back, so that of several blockers with the same id the last one counts.
    const auto last = std::find_if(settings_.blockers.rbegin(), settings_.blockers.rend(),
                                   [&](const Blocker& blocker) { return blocker.id == field.Id(); });
    return last == settings_.blockers.rend() ? "" : last->asset;
}

std::string AssetPathFactory::GetJokerColoredAssetPath(FieldColor color) {
    return fmt::format("joker{0}/joker{0}.prefab", AsText(color));
}

std::string AssetPathFactory::GetTowTruckAssetPath(Direction direction, FieldColor color) {
    return fmt::format("Sprayer/Sprayer{0}/Sprayer{0}{1}", AsText(color), DirectionSuffix(direction));
}

std::string AssetPathFactory::GetTowTruckSparklesPath(FieldColor color) {
    return fmt::format("Sprayer/BoostFX/BoostFX_{}.prefab", AsText(color));
}

std::string AssetPathFactory::GetWreckageSprite(int stage, int targetId) const {
    return Staged("wreck/Wreck", stage, 3, targetId);
}

std::string AssetPathFactory::GetBatteryCarSprite(int stage, Direction direction, int targetId) const {
    // The direction follows the stage number, so stage 2 gives "TowTruck/TowTruck2" and then the
    // suffix.
    return Staged(kBatteryCar, stage, 2, targetId) + DirectionSuffix(direction);
}

std::string AssetPathFactory::GetBatteryCarAssetPath(int stage, int targetId) const {
    return Staged(kBatteryCar, stage, 2, targetId) + PrefabUtils::kPrefabSuffix;
}

std::string AssetPathFactory::GetTireSprite(int stage, int targetId) const {
    return Staged("tire/Tire", stage, 2, targetId);
}

std::string AssetPathFactory::Staged(std::string_view base, int stage, int lastStage, int targetId) const {
    // A goal that the settings know replaces the default base, but `lastStage` stays that of the
    // default sprites, so a skin needs the same numbering.
    if (const GameTarget* const skinned = settings_.targets.TryGet(targetId)) base = skinned->view.firstFrameSprite;
    // The first stage has no number. With a last stage of 3, stage 0 gives "wreck/Wreck", 2 gives
    // "wreck/Wreck2" and 5 gives "wreck/Wreck3".
    return stage <= 0 ? std::string(base) : fmt::format("{}{}", base, std::min(stage, lastStage));
}

}  // namespace Vantor
