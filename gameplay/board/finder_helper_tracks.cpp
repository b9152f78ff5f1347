// The finder's walks along rails and roads.

#include <algorithm>

#include <fmt/format.h>

#include "gameplay/board/board_grid.h"
#include "gameplay/board/finder_helper.h"
#include "gameplay/board/rail_direction.h"
#include "gameplay/field/gameplay_car_config.h"
#include "shared/log.h"

namespace Jastrel::Gameplay {
namespace {

// Corners look only at the row that the vehicle came from. A value that is no piece leads nowhere.
Point GetNextRailPosition(RailDirection piece, Point previous, Point current) {
    constexpr Point kLeft{-1, 0};
    constexpr Point kRight{1, 0};
    constexpr Point kUp{0, -1};
    constexpr Point kDown{0, 1};
    const bool fromAbove = previous.y < current.y;
    const bool fromBelow = previous.y > current.y;
    switch (piece) {
        case RailDirection::HORIZONTAL: return current + (previous.x < current.x ? kRight : kLeft);
        case RailDirection::VERTICAL: return current + (fromAbove ? kDown : kUp);
        case RailDirection::LEFT_BOTTOM: return current + (fromBelow ? kLeft : kDown);
        case RailDirection::BOTTOM_RIGHT: return current + (fromBelow ? kRight : kDown);
        case RailDirection::RIGHT_TOP: return current + (fromAbove ? kRight : kUp);
        case RailDirection::TOP_LEFT: return current + (fromAbove ? kLeft : kUp);
        default: return current;
    }
}

// Follows the track from `first`, which lies next to the last cell of `path`, and appends cells while `goesOn` accepts
// them. Gives the cell that it refused, or nothing for a track that repeats a cell or runs off the grid.
template <typename Predicate>
std::optional<Point> Walk(const BoardModel& model, std::vector<Point>& path, Point first, Predicate goesOn) {
    Point current = first;
    while (goesOn(current)) {
        const TileModel* tile = model.GetTile(current);
        if (tile == nullptr || std::find(path.begin(), path.end(), current) != path.end()) {
            Log::Warning(fmt::format("The track {} at {}", tile == nullptr ? "leaves the board" : "repeats itself",
                                     current.ToString()));
            return std::nullopt;
        }
        const Point next = GetNextRailPosition(static_cast<RailDirection>(tile->Target()), path.back(), current);
        path.push_back(current);
        current = next;
    }
    return current;
}

}  // namespace

std::vector<Point> FinderHelper::FindRailVehicleMovePath(const FieldModel& field) const {
    std::vector<Point> path{field.Position()};
    Walk(model_, path, CellAhead(field),
         [this](Point cell) { return board_.GetTileValue(cell) != 0 && board_.IsTileEmpty(cell); });
    return path;
}

std::vector<Point> FinderHelper::FindRailPathForRailVehicle(const FieldModel& field) const {
    const auto hasRail = [this](Point cell) { return board_.GetTileValue(cell) != 0; };
    const auto piece = static_cast<RailDirection>(board_.GetTileValue(field.Position()));
    const Direction backwards = RailDirectionUtils::Reversed(piece, field.Direction());

    std::vector<Point> path{field.Position()};
    Walk(model_, path, GetNextPosition(field.Position(), backwards), hasRail);
    std::reverse(path.begin(), path.end());
    Walk(model_, path, CellAhead(field), hasRail);
    return path;
}

bool FinderHelper::IsRallyRaceFinishTile(const TileModel* tile, int targetId) {
    constexpr int kFirst = GameplayCarConfig::kRallyraceFinishField;
    constexpr int kLast = kFirst - 1 + static_cast<int>(GameplaySpriteUtils::kRallyFinish.size());
    return tile != nullptr && tile->Id() == targetId && tile->Target() >= kFirst && tile->Target() <= kLast;
}

std::vector<Point> FinderHelper::FindPathForRoadVehicle(const FieldModel& field, int targetId) const {
    std::vector<Point> path{field.Position()};
    const auto finish = Walk(model_, path, CellAhead(field),
                             [&](Point cell) { return !IsRallyRaceFinishTile(model_.GetTile(cell), targetId); });
    if (finish && path.size() > 1) {
        path.push_back(*finish);
    }
    return path;
}

Point FinderHelper::FindPathFollowingCarLastAvailablePosition(const FieldModel& field, int targetId) const {
    const std::vector<Point> road = FindPathForRoadVehicle(field, targetId);
    Point result = CellAhead(field);
    Point cell = result;
    // The road ends at its finish, so the vehicle does not pass it.
    for (size_t index = 1; index < road.size() && road[index] == cell; ++index) {
        const TileModel& tile = *model_.GetTile(cell);
        if (tile.Id() != targetId || !tile.IsEmpty()) {
            break;
        }
        result = cell;
        cell = GetNextPosition(cell, field.Direction());
    }
    return result;
}

}  // namespace Jastrel::Gameplay
