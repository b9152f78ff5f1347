#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gameplay/field/field_model.h"
#include "gameplay/field/tile_model.h"

namespace Jastrel::Gameplay {

struct BoardData;

/// Left, right, up, down.
inline std::array<Point, 4> CellsAround(Point cell) {
    return {{{cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}}};
}

/// The grid of a level, and the fields that are in play on it.
class BoardModel {
public:
    /// Far beyond any playable level; it keeps a mistyped position from asking for gigabytes.
    static constexpr int kMaxSide = 100;

    /// Makes the tiles only. The grid reaches to the furthest cell record, and a cell without a record gets a blocked,
    /// inaccessible tile. Throws, naming the cell, for a record that no board can hold.
    explicit BoardModel(const BoardData& contents);

    Point Dimension() const { return dimension_; }
    bool Contains(Point cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < dimension_.x && cell.y < dimension_.y;
    }
    /// Where a cell of the grid is in `GameTiles`.
    size_t IndexOf(Point cell) const {
        return static_cast<size_t>(cell.x) * static_cast<size_t>(dimension_.y) + static_cast<size_t>(cell.y);
    }

    /// Every tile, column by column, each column from the top.
    const std::vector<std::unique_ptr<TileModel>>& GameTiles() const { return tiles_; }
    /// Null outside the grid.
    TileModel* GetTile(Point cell) const { return Contains(cell) ? tiles_[IndexOf(cell)].get() : nullptr; }
    FieldModel* GetField(Point cell) const { return Contains(cell) ? tiles_[IndexOf(cell)]->Model() : nullptr; }

    /// In the order added, which decides the order of matches and of seeded draws.
    const FieldList& GameFields() const { return fields_; }
    void AddField(FieldModel& field);
    void RemoveField(FieldModel& field);

    template <typename Predicate>
    FieldList FindFields(Predicate&& accepts) const {
        FieldList found;
        for (FieldModel* field : fields_) {
            if (accepts(*field)) {
                found.push_back(field);
            }
        }
        return found;
    }

    /// Resets the tiles and destroys the listed fields, whose handlers must not add or remove any.
    void Destroy();

private:
    void RequireNotDestroying() const;

    Point dimension_;
    std::vector<std::unique_ptr<TileModel>> tiles_;
    FieldList fields_;
    bool destroying_ = false;
};

}  // namespace Jastrel::Gameplay
