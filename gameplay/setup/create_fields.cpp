/*
 * Puts a level's cells on the board in two passes. The first checks each cell, picks the template
 * that fits its type and adds its field, plus a second one for a barrier. The second pass follows
 * the rails back from each locomotive and fills them with wagons, which must wait until the other
 * fields stand. An error in the first pass comes out with the position of its cell.
 */
#include "gameplay/setup/create_fields.h"

#include <fmt/format.h>

#include "gameplay/board/rail_direction.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/board_data.h"
#include "gameplay/level/car.h"
#include "gameplay/phases/rails/rail_vehicle_move_helper.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {
namespace {

namespace Prefabs = GameplayPrefabUtils;

// The first match decides: a cell with both a stake and a pole gets the stake's template, and the
// object id counts only without either. An id that no row has gives an empty name.
std::string BlockerAsset(const FieldObjectData& object, const GameSettings& settings) {
    if (object.stake > 0) return StakeTypes::GetStake(object.stake, object.color);
    if (object.pole > 0) return PoleTypes::GetPole(object.pole);
    for (const Blocker& row : settings.blockers) {
        if (row.id == object.objectId) return row.asset;
    }
    return {};
}

std::string FindAsset(const FieldData& cell, const GameSettings& settings) {
    const int id = cell.objectData.objectId;
    switch (cell.type) {
        case FieldType::Car: return Prefabs::Car(id) ? std::string(Prefabs::Car(id)->asset) : "";
        case FieldType::Blocker: return BlockerAsset(cell.objectData, settings);
        case FieldType::Roller: return Prefabs::kRoller;
        case FieldType::Runner: return Prefabs::kRunner;
        case FieldType::Plow: return Prefabs::kPlow;
        // The remaining types look their id up among the level's own goals, so an object whose
        // goal the level does not list gets an empty name.
        default: return settings.targets.ContainsKey(id) ? settings.targets[id].view.asset : "";
    }
}

std::string BarrierAsset(const FieldData& cell) {
    if (!cell.IsBarrierBase()) return {};
    constexpr std::array kSides{"Left", "Left", "Down", "Right", "Up"};  // by Direction value
    // A direction outside the list makes at() throw, and CreateLevelFields then reports the cell.
    const char* side = kSides.at(static_cast<size_t>(cell.objectData.direction));
    return fmt::format("{}{}.prefab", Prefabs::kGameBarrier, side);
}

// Takes the cell by value, so that setting the asset leaves the level's contents unchanged.
void AddField(BoardControllerBase& board, FieldData cell, std::string asset) {
    cell.asset = std::move(asset);
    board.AddFieldInvisible(cell);
}

// The rules count these up and down, and add them to each other.
void CheckCounters(const FieldData& cell) {
    // Two counts at the limit add up to 199,998, far inside the range of an int.
    constexpr int kLimit = 99'999;
    const FieldObjectData& object = cell.objectData;
    for (const int count :
         {object.target, object.stake, object.barrier, object.obstacle, object.block, cell.tileData.target}) {
        if (count < -kLimit || count > kLimit) throw std::invalid_argument(fmt::format("{} is out of range", count));
    }
}

void CreateCell(BoardControllerBase& board, const FieldData& cell) {
    // Comes before anything is added, so a cell with a bad count puts nothing on the board.
    CheckCounters(cell);
    // A second record of a cell would take the cell's tile and leave the first record's field on the board with no
    // tile under it, so a level that lists a cell twice is refused rather than read as its last word.
    if (board.GetField(cell.Position())) throw std::invalid_argument("it is listed twice");
    if (cell.type != FieldType::Empty) AddField(board, cell, FindAsset(cell, board.Settings()));
    // A barrier comes on top of the cell's own field, so one cell can add two fields, the barrier
    // second.
    if (cell.objectData.barrier > 0) AddField(board, cell, BarrierAsset(cell));
    // CreateLevelRules reads this flag to attach the roller's strategy, so the fields must be
    // created before the rules.
    if (cell.type == FieldType::Roller) board.Helper().roller = true;
}

// The heading with which a wagon has entered its cell.
Direction WagonDirection(RailDirection piece, Point cell, Point ahead) {
    using enum Direction;
    // A curve has two ends, and the way out tells the way in. On LEFT_BOTTOM with the cell ahead
    // below, the wagon came in from the left and heads RIGHT; with the cell ahead to the left, it
    // came in from the bottom and heads UP. Smaller y is further up.
    const bool leavesVertically = ahead.x == cell.x;
    switch (piece) {
        case RailDirection::HORIZONTAL: return ahead.x < cell.x ? LEFT : RIGHT;
        case RailDirection::VERTICAL: return ahead.y < cell.y ? UP : DOWN;
        case RailDirection::LEFT_BOTTOM: return leavesVertically ? RIGHT : UP;
        case RailDirection::BOTTOM_RIGHT: return leavesVertically ? LEFT : UP;
        case RailDirection::RIGHT_TOP: return leavesVertically ? LEFT : DOWN;
        case RailDirection::TOP_LEFT: return leavesVertically ? RIGHT : DOWN;
        default: return NONE;
    }
}

RailDirection PieceAt(const BoardControllerBase& board, Point cell) {
    return static_cast<RailDirection>(board.GetTileValue(cell));
}

// The locomotive's cell, then the free rail behind it.
std::vector<Point> RailBehind(BoardControllerBase& board, FieldModel& locomotive) {
    const Direction heading = locomotive.Direction();
    // The path search follows the heading, so the locomotive is turned round for the search and
    // then gets its real heading back.
    locomotive.ReplaceDirection(RailDirectionUtils::Reversed(PieceAt(board, locomotive.Position()), heading));
    std::vector<Point> path = board.FinderModule().Helper().FindRailVehicleMovePath(locomotive);
    locomotive.ReplaceDirection(heading);
    return path;
}

void AttachWagons(BoardControllerBase& board, FieldModel& locomotive) {
    const GameTarget& goal = board.Settings().targets[locomotive.Id()];
    const bool isTrain = goal.type == TargetType::Train;
    // For a train the goal's parameter is the number of wagons; a tram has a fixed number.
    const int wagons = isTrain ? goal.parameter : TramMoveHelper::kWagons;
    const std::vector<Point> path = RailBehind(board, locomotive);
    // Entry 0 is the locomotive itself. The loop ends at the end of the path or at the full number
    // of wagons: a train of 3 with a path of 3 cells gets 2.
    for (size_t i = 1; i < path.size() && std::ssize(locomotive.Children()) < wagons; ++i) {
        FieldData cell;
        cell.type = FieldType::Blocker;
        cell.asset = isTrain ? Prefabs::kTrainWagon : Prefabs::kTramWagon;
        cell.wagonCustomizationId =
            isTrain ? TrainMoveHelper::kWagonCustomizationId : TramMoveHelper::kWagonCustomizationId;
        // The path runs backwards from the locomotive, so the entry before this one is the cell
        // ahead of the wagon.
        cell.objectData.direction = WagonDirection(PieceAt(board, path[i]), path[i], path[i - 1]);
        cell.SetPosition(path[i]);
        FieldModel& wagon = board.AddFieldInvisible(cell);
        wagon.SetParent(&locomotive);
        // The loop counts these children, so this call also brings it to its end.
        locomotive.AddChild(wagon);
    }
}

bool IsLocomotiveOnItsRail(const BoardControllerBase& board, const FieldModel& field) {
    const GameTargets& goals = board.Settings().targets;
    // Holds for a field that stands on a tile; the tile is read before the field's type is tested.
    const TileModel& tile = *board.GetTile(&field);
    return field.HasType(FieldType::Target) && goals.IsIdOfType(field.Id(), TargetsInfo::kRailVehicles) &&
           tile.Target() != 0 && goals.IsIdOfType(tile.Id(), goals[field.Id()].type);
}

}  // namespace

std::string StakeTypes::GetStake(int count, FieldColor color) {
    constexpr std::array kPaths{Prefabs::kStakeBase,   Prefabs::kStakeBlue, Prefabs::kStakeOrange, Prefabs::kStakeGreen,
                                Prefabs::kStakeViolet, Prefabs::kStakeRed,  Prefabs::kStakeYellow};  // by FieldColor
    const auto index = static_cast<size_t>(color);
    // The count goes in before the extension, so "X.prefab" with 3 becomes "X3.prefab". A colour
    // outside the list falls back to the first path.
    return ReplaceAll(kPaths[index < kPaths.size() ? index : 0], ".prefab", fmt::format("{}.prefab", count));
}

std::string PoleTypes::GetPole(int pole) {
    // The on and off states share a template, so the name does not tell them apart.
    if (pole == PoleState::kAntennaOff || pole == PoleState::kAntennaOn) return Prefabs::kPole;
    if (pole == PoleState::kTrafficLightOn || pole == PoleState::kTrafficLightOff) return Prefabs::kChangeablePole;
    return {};
}

void CreateLevelFields(BoardControllerBase& board, const BoardData& contents) {
    for (const FieldData& cell : contents.fields) {
        try {
            CreateCell(board, cell);
        } catch (const std::exception& error) {
            // A message that already names a cell goes on unchanged, with its own exception type;
            // the others become invalid_argument with the position in front.
            if (std::string_view(error.what()).starts_with("Cell ")) throw;
            throw std::invalid_argument(fmt::format("Cell {}_{}: {}", cell.X(), cell.Y(), error.what()));
        }
    }
    // Only now is it known which rail is free.
    const auto isLocomotive = [&](const FieldModel& field) { return IsLocomotiveOnItsRail(board, field); };
    for (FieldModel* locomotive : board.FinderModule().FindFields(isLocomotive)) AttachWagons(board, *locomotive);
}

}  // namespace Jastrel::Gameplay
