/*
 * Works out which fields can drive and where a straight drive ends. MovesWith judges a single
 * field, and HasClearRun follows a queue of such fields to the first cell that holds none.
 * FindMovableByDirection joins the two to pick the fields that can set off, while
 * FindCarLastAvailablePosition walks the empty cells ahead of one field and asks IsStoppable at
 * each whether the drive ends there. Nothing is cached, so an answer holds only until the board
 * changes.
 */
#include "gameplay/board/finder_helper.h"

#include "gameplay/board/barriers_utils.h"
#include "gameplay/board/board_grid.h"
#include "gameplay/level/targets_info.h"

namespace Jastrel::Gameplay {
namespace {

constexpr Point kNowhere{-1, -1};

}  // namespace

Point FinderHelper::GetNextPosition(Point position, Direction direction) {
    const auto step = DirectionUtils::Step(direction);
    return step ? position + *step : kNowhere;
}

Point FinderHelper::GetPreviousPosition(Point position, Direction direction) {
    const auto step = DirectionUtils::Step(direction);
    return step ? position - *step : kNowhere;
}

Point FinderHelper::CellAhead(const FieldModel& field) {
    return GetNextPosition(field.Position(), field.Direction());
}

bool FinderHelper::IsMovableTarget(const FieldModel& field) const {
    return field.HasType(FieldType::Target) && board_.GetFieldValue(field.Position()) < 1 &&
           board_.Settings().targets.IsIdOfType(field.Id(), TargetsInfo::kForwardMovableVehicles);
}

// A field on a sign that points its own way is left to the sign phase.
bool FinderHelper::IsFreeToGo(const FieldModel& field, Direction direction) const {
    if (field.Direction() != direction || !field.HasNoStatuses()) {
        return false;
    }
    // A missing tile counts as one without a sign.
    const TileModel* tile = model_.GetTile(field.Position());
    return (tile != nullptr ? tile->Sign() : Direction::NONE) != direction;
}

bool FinderHelper::MovesWith(const FieldModel& field, Direction direction) const {
    return IsFreeToGo(field, direction) && (field.HasType(FieldType::Car) || field.HasType(FieldType::Runner) ||
                                            field.HasType(FieldType::Plow) || IsMovableTarget(field));
}

// Fields that face the same way move off together, so a queue counts as room. With cars facing
// RIGHT at x = 1, 2 and 3, the walk for the first passes 2 and 3 and the cell at x = 4 decides for
// all three.
bool FinderHelper::HasClearRun(Point from, Direction direction) const {
    Point cell = from;
    while (const FieldModel* field = model_.GetField(cell)) {
        if (!MovesWith(*field, direction)) {
            return false;
        }
        cell = GetNextPosition(cell, direction);
    }
    // A cell without a field is not yet room: its tile must also count as empty, or the cell must
    // lie out of bounds.
    return board_.IsTileEmpty(cell) || board_.BoundsModule().IsOutOfBounds(cell);
}

FieldList FinderHelper::FindMovableByDirection(Direction direction) const {
    return model_.FindFields([&](const FieldModel& field) {
        return MovesWith(field, direction) && HasClearRun(CellAhead(field), direction);
    });
}

// A sign stops every field. Stops count only for targets and cars, and not for tow trucks, so
// runners and plows pass them. A target also halts on a tile that has its own id.
bool FinderHelper::IsStoppable(const TileModel& tile, const FieldModel& field) {
    const bool isTarget = field.HasType(FieldType::Target);
    const bool heedsStops = (isTarget || field.HasType(FieldType::Car)) && !field.IsTowTruck();
    return tile.Sign() != Direction::NONE || (heedsStops && tile.Stop() > StopState::None) ||
           (isTarget && tile.Id() == field.Id());
}

Point FinderHelper::FindCarLastAvailablePosition(const FieldModel& field) const {
    Point cell = CellAhead(field);
    // Emptiness is tested first because the tile is dereferenced right after. A stopping cell is
    // itself the result.
    while (board_.IsTileEmpty(cell) && !IsStoppable(*model_.GetTile(cell), field)) {
        const Point next = GetNextPosition(cell, field.Direction());
        // Looks one cell further, so that the result stays in front of an obstacle. From x = 1
        // facing RIGHT with x = 4 taken, the result is 3; if 4 is out of bounds instead, it is 4.
        if (!board_.IsTileEmpty(next) && !board_.BoundsModule().IsOutOfBounds(next)) {
            break;
        }
        cell = next;
    }
    return cell;
}

Point FinderHelper::GetLastEmptyPointByDirection(Point start, Direction direction) const {
    Point current = start;
    Point next = GetNextPosition(start, direction);
    // HasClearRun also accepts a cell out of bounds, so the bounds test is what ends the loop at
    // the edge.
    while (!board_.BoundsModule().IsOutOfBounds(next) && HasClearRun(next, direction)) {
        current = next;
        next = GetNextPosition(current, direction);
    }
    return current;
}

FieldList FinderHelper::FindMovableRailsVehicles(int targetId) const {
    return model_.FindFields([&](const FieldModel& field) {
        return field.HasType(FieldType::Target) && field.Id() == targetId && board_.IsTileEmpty(CellAhead(field));
    });
}

FieldList FinderHelper::FindTargetsNextMoveIsNotRail() const {
    return model_.FindFields([&](const FieldModel& field) {
        return field.HasType(FieldType::Target) &&
               board_.Settings().targets.IsIdOfType(field.Id(), TargetsInfo::kRailVehicles) &&
               board_.GetTileValue(CellAhead(field)) == 0;
    });
}

TileModel* FinderHelper::GetBarrierByDirection(const TileModel& tile, Direction direction) const {
    TileModel* neighbour = model_.GetTile(BarriersUtils::GetNeighbourPositionByDirection(tile.Position(), direction));
    return neighbour != nullptr && neighbour->Barrier() > 0 ? neighbour : nullptr;
}

// The origin is the corner with the smallest x and y. A size of zero or less checks no cell and
// gives true.
bool FinderHelper::IsEmptyMultifield(Point origin, int sizeX, int sizeY) const {
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if (!board_.IsTileEmpty(origin + Point{x, y})) {
                return false;
            }
        }
    }
    return true;
}

bool FinderHelper::IsBollard(Point point) const {
    const FieldModel* field = model_.GetField(point);
    return field != nullptr && field->IsBollard();
}

}  // namespace Jastrel::Gameplay
