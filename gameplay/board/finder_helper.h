#pragma once

#include <vector>

#include "gameplay/field/board_model.h"

namespace Jastrel::Gameplay {

class BoardGrid;

/// Who can move, and where to. It only reads the board; fields come in the order of the board's field list.
class FinderHelper {
public:
    FinderHelper(const BoardGrid& board, const BoardModel& model) : board_(board), model_(model) {}

    /// One step on or back; (-1, -1) for NONE.
    static Point GetNextPosition(Point position, Direction direction);
    static Point GetPreviousPosition(Point position, Direction direction);

    /// The sliding fields that face `direction` and have room, or queue behind one that has.
    FieldList FindMovableByDirection(Direction direction) const;
    /// Where a slide ends: out of bounds when nothing stops it. The first step is always taken.
    Point FindCarLastAvailablePosition(const FieldModel& field) const;
    /// Where a car entering at `start` would be drawn to end; never out of bounds.
    Point GetLastEmptyPointByDirection(Point start, Direction direction) const;

    FieldList FindMovableRailsVehicles(int targetId) const;
    /// The trains and trams at the end of their line.
    FieldList FindTargetsNextMoveIsNotRail() const;

    /// A walk along a broken track (a loop, a bad piece, no finish) logs a warning and gives the cells so far.
    /// The vehicle's cell, then the free rail ahead of it.
    std::vector<Point> FindRailVehicleMovePath(const FieldModel& field) const;
    /// The whole line through the vehicle, from the rear end to the front end, taken or not.
    std::vector<Point> FindRailPathForRailVehicle(const FieldModel& field) const;
    /// The vehicle's cell and its road up to the finish; its cell alone when the finish is right ahead.
    std::vector<Point> FindPathForRoadVehicle(const FieldModel& field, int targetId) const;
    /// How far a road vehicle gets in a straight line. The first step is always taken.
    Point FindPathFollowingCarLastAvailablePosition(const FieldModel& field, int targetId) const;
    static bool IsRallyRaceFinishTile(const TileModel* tile, int targetId);

    /// The neighbouring tile if it carries a barrier. Throws for NONE.
    TileModel* GetBarrierByDirection(const TileModel& tile, Direction direction) const;
    bool IsEmptyMultifield(Point origin, int sizeX, int sizeY) const;
    bool IsBollard(Point point) const;

    /// The cells, column by column, for which `accepts(Point)` holds.
    template <typename Predicate>
    std::vector<Point> FindFieldsByPredicate(Predicate&& accepts) const {
        std::vector<Point> found;
        for (const auto& tile : model_.GameTiles()) {
            if (accepts(tile->Position())) {
                found.push_back(tile->Position());
            }
        }
        return found;
    }

private:
    static Point CellAhead(const FieldModel& field);
    bool IsMovableTarget(const FieldModel& field) const;
    bool IsFreeToGo(const FieldModel& field, Direction direction) const;
    bool MovesWith(const FieldModel& field, Direction direction) const;
    bool HasClearRun(Point from, Direction direction) const;
    static bool IsStoppable(const TileModel& tile, const FieldModel& field);

    const BoardGrid& board_;
    const BoardModel& model_;
};

}  // namespace Jastrel::Gameplay
