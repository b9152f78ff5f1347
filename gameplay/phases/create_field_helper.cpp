/*
 * Decides by field type whether a field is to be created, asking the level's targets about
 * blockers and goals and letting types without a rule of their own through.
 */
#include "gameplay/phases/create_field_helper.h"

#include "gameplay/level/targets_info.h"
#include "gameplay/rules/i_played_level.h"

namespace Jastrel::Gameplay {
namespace {

bool ShouldCreateBlocker(const FieldModel& field, int tileId, const GameTargets& targets) {
    // A stake of 1 is enough on whatever tile. With a stake of 0 the blocker must be a wagon and
    // the tile's id must count among kRailVehicles.
    return field.Stake() > 0 || (field.IsWagon() && targets.IsIdOfType(tileId, TargetsInfo::kRailVehicles));
}

bool IsTargetBollardOrColor(const FieldModel& target, const GameTargets& targets) {
    return targets.IsIdOfType(target.Id(), TargetsInfo::kBollardTargets) ||
           targets.IsIdOfType(target.Id(), TargetsInfo::kColorTargets);
}

}  // namespace

bool CreateFieldHelper::ShouldCreateField(const FieldModel& field, const IPlayedLevel& level) {
    const GameTargets& targets = level.Settings().targets;
    switch (field.FieldType()) {
        case FieldType::Blocker: {
            const TileModel* tile = level.GetTile(field.Position());
            // Where there is no tile, id 0 is looked up instead.
            return ShouldCreateBlocker(field, tile ? tile->Id() : 0, targets);
        }
        case FieldType::Target: return !IsTargetBollardOrColor(field, targets);
        case FieldType::Empty: return !field.HasNoAsset();
        default: return true;
    }
}

}  // namespace Jastrel::Gameplay
