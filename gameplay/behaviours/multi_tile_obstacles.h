#pragma once

#include <memory>
#include <span>
#include <vector>

#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

/// A fountain or a silo: its visible core, and the fields on the other cells of its shape.
class MultiTileObstacle {
public:
    /// Puts an invisible blocker on each cell of the shape that has no field yet.
    MultiTileObstacle(FieldModel& core, BoardControllerBase& controller);

    int HitPoints() const { return core_.ObstaclePoints(); }
    bool IsQueuedToBeDestroy() const { return HitPoints() < 1; }
    bool HasIntersection(std::span<const Point> points) const;
    /// Takes a point at once. The task ends with the hit's animation; after the last point the cells are free by then.
    Task<> HandleHit(HitType hitType);

    LifetimeRef Life() const { return controller_.Life(); }

private:
    void DestroyFields();

    FieldModel& core_;
    BoardControllerBase& controller_;
    std::vector<Point> occupiedPoints_;
};

/// Wears down the fountains and silos next to a match.
class MultiTileObstaclesBehaviour final : public MatchBehaviour<IBehaviour> {
public:
    explicit MultiTileObstaclesBehaviour(BoardControllerBase& board) : MatchBehaviour(board) {}

    /// A booster has hit an obstacle's core, which costs it two points.
    void ReactToHit(FieldModel& fieldModel);
    void MoveFinished() override {}
    /// Builds the obstacles around the cores that are on the board.
    void Init() override;

    LifetimeRef Life() const { return board_.Life(); }

private:
    void CarsMatched(const FieldList& cars) override;
    /// One hit for each obstacle that covers any of the cells. Gives the hits that took a last point.
    std::vector<Task<>> HitObstaclesOn(std::span<const Point> cells, HitType hitType);
    Task<> HoldLockUntilCleared(std::vector<Task<>> lastHits);

    std::vector<std::unique_ptr<MultiTileObstacle>> obstacles_;  // spent ones too: their last hit may still be playing
};

}  // namespace Jastrel::Gameplay
