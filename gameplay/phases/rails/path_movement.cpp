/*
 * Keeps a vehicle's index into its path, together with the direction and cell it had before. Rail
 * and road share the stepping but differ at the end of the path: rail reads the current cell each
 * time, so its index must stay on the path, while road checks first.
 */
#include "gameplay/phases/rails/path_movement.h"

#include "gameplay/board/rail_direction.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

IPathFollowingVehicleMovement::IPathFollowingVehicleMovement(BoardControllerBase& controller, Point startPosition,
                                                             std::vector<Point> path, Direction direction)
    : controller_(controller),
      path_(std::move(path)),
      currentDirection_(direction),
      previousDirection_(direction),
      previousPosition_(startPosition) {}

Point IPathFollowingVehicleMovement::GetNextPoint() {
    previousPosition_ = CurrentPoint();
    ++pathPosition_;
    return CurrentPoint();
}

void IPathFollowingVehicleMovement::AddPoint(Point point) {
    path_.push_back(point);
    ++addedPoints_;
}

void IPathFollowingVehicleMovement::TurnWithPiece() {
    const auto piece = static_cast<RailDirection>(controller_.GetTileValue(CurrentPoint()));
    currentDirection_ = RailDirectionUtils::Normal(piece, currentDirection_);
}

void RailVehicleMovement::UpdateDirection() {
    previousDirection_ = currentDirection_;
    TurnWithPiece();
}

void RailVehicleMovement::UpdatePath(int diff) {
    pathPosition_ += diff;
    previousPosition_ = CurrentPoint();
}

void RoadVehicleMovement::UpdateDirection() {
    previousDirection_ = currentDirection_;
    // On the last cell or beyond it the direction is kept: with 5 cells and index 4,
    // HasNextPoint() is false.
    if (HasNextPoint()) {
        TurnWithPiece();
    }
}

void RoadVehicleMovement::UpdatePath(int diff) {
    // With 5 cells, index 3 and `diff` 2, the previous cell is path_[3] and the index becomes 5; a
    // further call falls back to path_[4].
    previousPosition_ = HasNextPoint() ? CurrentPoint() : path_.back();
    pathPosition_ += diff;
}

}  // namespace Jastrel::Gameplay
