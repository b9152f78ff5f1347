#pragma once

#include <vector>

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

/// A vehicle's progress along its path. Rail and road differ only in the two virtual steps.
class IPathFollowingVehicleMovement {
public:
    /// `path` begins with the vehicle's own cell.
    IPathFollowingVehicleMovement(BoardControllerBase& controller, Point startPosition, std::vector<Point> path,
                                  Direction direction);
    virtual ~IPathFollowingVehicleMovement() = default;

    Direction CurrentDirection() const { return currentDirection_; }
    Point PreviousPosition() const { return previousPosition_; }

    /// The direction in which the vehicle entered the cell it has just left, which its first wagon takes over.
    Direction PreviousDirection() const { return previousDirection_; }
    void SetPreviousDirection(Direction direction) { previousDirection_ = direction; }

    int AddedPoints() const { return addedPoints_; }

    bool HasNextPoint() const { return pathPosition_ + 1 < static_cast<int>(path_.size()); }

    /// Advances by one cell and gives that cell. Throws at the end of the path.
    Point GetNextPoint();
    void AddPoint(Point point);

    /// Turns with the piece of the current cell.
    virtual void UpdateDirection() = 0;

    /// Advances by `diff` cells at once.
    virtual void UpdatePath(int diff) = 0;

protected:
    Point CurrentPoint() const { return path_.at(static_cast<std::size_t>(pathPosition_)); }
    void TurnWithPiece();

    BoardControllerBase& controller_;
    std::vector<Point> path_;
    int pathPosition_ = 0;  // the cell that the vehicle is in or moving into
    int addedPoints_ = 0;
    Direction currentDirection_;
    Direction previousDirection_;
    Point previousPosition_;
};

/// One run of a train or tram, which goes cell by cell.
class RailVehicleMovement final : public IPathFollowingVehicleMovement {
public:
    using IPathFollowingVehicleMovement::IPathFollowingVehicleMovement;

    void UpdateDirection() override;
    void UpdatePath(int diff) override;
};

/// The whole drive of a rally or race car, which goes from corner to corner and may step past the end of its path.
class RoadVehicleMovement final : public IPathFollowingVehicleMovement {
public:
    using IPathFollowingVehicleMovement::IPathFollowingVehicleMovement;

    void UpdateDirection() override;
    void UpdatePath(int diff) override;
};

}  // namespace Jastrel::Gameplay
