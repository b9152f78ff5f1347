/*
 * Turns parts of a board into lists of cells: the way ahead of a vehicle, and the rectangle that a
 * chopper or plane lands on. The goal behind a tile's id decides the size of that rectangle.
 */
#include "tools/levels/play/lanes.h"

namespace Levels {

TargetType GoalKind(const BoardControllerBase& board, int id) {
    const GameTargets& goals = board.Settings().targets;
    return id != 0 && goals.ContainsKey(id) ? goals[id].type : TargetType::Unsupported;
}

std::vector<Point> DrivingLane(const BoardControllerBase& board, const FieldModel& vehicle) {
    std::vector<Point> lane;
    Direction heading = vehicle.Direction();
    Point cell = FinderHelper::GetNextPosition(vehicle.Position(), heading);
    // Signs may lead in a circle.
    while (!board.BoundsModule().IsOutOfBounds(cell) && lane.size() < board.Model().GameTiles().size()) {
        lane.push_back(cell);
        const TileModel& tile = *board.GetTile(cell);
        // A tile with the vehicle's own id is its bay. It is pushed before this test, so the bay
        // is the last cell of the lane.
        if (tile.Id() == vehicle.Id()) break;
        if (tile.Sign() != Direction::NONE) heading = tile.Sign();
        cell = FinderHelper::GetNextPosition(cell, heading);
    }
    return lane;
}

std::vector<Point> LandingArea(const BoardControllerBase& board, const TileModel& tile) {
    if (tile.Target() == 0) return {};
    Point size;
    switch (GoalKind(board, tile.Id())) {
        case TargetType::Chopper: size = {2, 2}; break;
        case TargetType::SmallPlane: size = {tile.Target(), 1}; break;
        case TargetType::BigPlane: size = {tile.Target(), 2}; break;
        default: return {};
    }
    // The sizes above lie along x. A runway of {3, 2} that points down covers {2, 3}.
    if (tile.RunwayDirection() == Direction::DOWN) std::swap(size.x, size.y);
    std::vector<Point> area;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) area.push_back(tile.Position() + Point{x, y});
    }
    return area;
}

}  // namespace Levels
