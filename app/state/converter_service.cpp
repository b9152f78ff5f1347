#include "app/state/converter_service.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/state/contracts/i_boards_data_service.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/car.h"
#include "gameplay/level/targets_info.h"
#include "shared/enum_names.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {

namespace {

/// Of two rows with the field's asset, the later one counts.
int IdOfAsset(const FieldData& field, const ISettingsService& settings) {
    int id = 0;
    const auto search = [&](const auto& rows) {
        for (const auto& row : rows) {
            if (row.asset == field.asset) id = row.id;
        }
    };
    if (field.IsTypeOf(FieldType::Car)) search(GameplayPrefabUtils::GetCars());
    if (field.IsTypeOf(FieldType::Blocker)) search(settings.GetBlockers());
    return id;
}

/// Arrows become marks on their cells, and assets become ids.
void ArrowLogic(BoardData& board, const ISettingsService& settings) {
    for (FieldData& field : board.fields) {
        if (field.IsTypeOf(FieldType::Arrow)) {
            field.arrow = std::exchange(field.objectData.direction, Direction::NONE);
            field.type = FieldType::Empty;
        }
        if (!field.asset.empty()) {
            field.objectData.objectId = IdOfAsset(field, settings);
            field.asset.clear();
        }
        field.objectData.target = std::exchange(field.railsDirection, 0);
    }
}

/// Cones go where an object stands.
void FieldCleanLogic(BoardData& board, const ISettingsService&) {
    for (FieldData& field : board.fields) {
        const bool taken = field.objectData.objectId != 0 || field.HasStatus(CarStateTypes::RANDOM_COLOR);
        if (taken && field.objectData.stake > 0) field.objectData.stake = 0;
    }
}

/// Goals were once named by their kind. A goal without an id takes that of the first target of its kind's name; one
/// that matches none, as every goal read back from storage, keeps 0 and is reported.
void TargetLogic(BoardData& board, const ISettingsService& settings) {
    for (TargetData& goal : board.Targets()) {
        if (goal.id != 0) continue;
        const std::string name = ToLower(goal.type);
        const auto& targets = settings.GetTargets();
        const auto match = std::find_if(targets.begin(), targets.end(),
                                        [&](const Target& target) { return ToLower(EnumName(target.type)) == name; });
        if (!name.empty() && match != targets.end()) {
            goal.id = match->id;
        } else {
            Log::Warning(fmt::format("A goal of board {} matches no target", board.id));
        }
    }
}

void MoveGoalToTiles(BoardData& board, int id, const ISettingsService& settings) {
    using TargetsInfo::kGroundTargets;
    if (!settings.IsTargetIdOfType(id, {kGroundTargets.begin(), kGroundTargets.end()})) return;
    const bool singleOnly = settings.IsTargetIdOfType(id, {TargetType::Grass, TargetType::Snow, TargetType::Taxi});
    for (FieldData& field : board.fields) {
        const int target = std::exchange(field.objectData.target, 0);
        if (target == 0) continue;
        const bool kept = !singleOnly || target == 1;
        field.SetTileTarget(kept ? id : 0, kept ? target : 0);
    }
}

/// A goal on the ground moves from the objects to the tiles, and parking goes.
void NewBoardFormatLogic(BoardData& board, const ISettingsService& settings) {
    if (board.Targets().size() == 1) MoveGoalToTiles(board, board.Targets().front().id, settings);
    for (FieldData& field : board.fields) {
        if (field.IsTypeOf(FieldType::Parking)) field.type = FieldType::Empty;
    }
}

/// The step at index n makes format n + 1.
constexpr std::array kSteps{ArrowLogic, FieldCleanLogic, TargetLogic, NewBoardFormatLogic};
static_assert(kSteps.size() == kCurrentBoardConversion);

}  // namespace

void ConverterService::ConvertBoard(BoardData& board) const {
    for (int step = std::max(board.conversion, 0); step < kCurrentBoardConversion; ++step) {
        kSteps[step](board, settings_);
        board.conversion = step + 1;
    }
}

}  // namespace Vantor
