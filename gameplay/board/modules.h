#pragma once

#include <optional>
#include <vector>

#include "gameplay/field/board_model.h"

namespace Jastrel::Gameplay {

/// Keeps each cell's link to the field standing on it.
class HolderModule {
public:
    explicit HolderModule(const BoardModel& model) : model_(model) {}

    void SetFieldOnGrid(FieldModel& field);
    /// Leaves the cell alone when another field holds it.
    void RemoveFieldOnGrid(FieldModel& field);
    /// After a move within the grid. It empties `lastPosition` whoever stands there, so move a queue front first. A
    /// field that leaves the grid is removed before its position changes.
    void UpdateFieldPosition(FieldModel& field, Point lastPosition);

private:
    const BoardModel& model_;
};

/// Which entry arrows the player may use; tutorials narrow them down.
class BlockedModule {
public:
    bool IsBlocked(Point position) const { return allBlocked_ || (enabled_ && *enabled_ != position); }
    void EnableAll() { *this = {}; }
    /// Does not undo `BlockAll`.
    void EnableOnly(Point arrow) { enabled_ = arrow; }
    void BlockAll() { allBlocked_ = true; }

private:
    std::optional<Point> enabled_;
    bool allBlocked_ = false;
};

/// The cells where cars enter.
class ArrowModule {
public:
    explicit ArrowModule(const BoardModel& model);

    /// NONE where there is no arrow.
    Direction GetDirection(Point position) const;
    bool IsArrow(Point position) const { return GetDirection(position) != Direction::NONE; }
    bool IsAnyEmpty() const;
    /// Column by column.
    const std::vector<Point>& Arrows() const { return arrows_; }

private:
    const BoardModel& model_;
    std::vector<Point> arrows_;
};

/// The board's outline. A car that slides across it leaves the board.
class BoundsModule {
public:
    explicit BoundsModule(const BoardModel& model);

    /// Outside the grid, or a hole that connects to the outside. A hole enclosed by playing cells is merely blocked.
    bool IsOutOfBounds(Point point) const { return !model_.Contains(point) || outOfBounds_[model_.IndexOf(point)]; }

private:
    const BoardModel& model_;
    std::vector<bool> outOfBounds_;
};

}  // namespace Jastrel::Gameplay
