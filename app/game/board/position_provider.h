#pragma once

#include "app/contracts/game/i_position_provider.h"

namespace Vantor {

/// Centres a board in a square of nine cells a side, which is centred in `viewRect` and as large as fits.
class PositionProvider final : public IPositionProvider {
public:
    static constexpr int GridSize = 9;
    static constexpr float TileSize = 102;
    static constexpr float PixelPerUnit = 100;

    PositionProvider(Rect viewRect, Point dimension);

    /// The view rectangle with which the board, kerb and shadow included, fills `area`. Boards of fewer than seven
    /// cells a side are not enlarged any further.
    static Rect FitWithKerb(Rect area, Point dimension);

    Vec2 GetPosition(Point cell) const override;
    Point GetGridPosition(Vec2 position) const override;
    Vec2 GetMatchCenter(const FieldList& fields) const override;
    float GetFieldSize() const override { return fieldSize_; }
    float GetTileScale() const override { return fieldSize_ / TileSize * PixelPerUnit; }

private:
    float fieldSize_;
    Vec2 topLeftCorner_;  ///< the centre of cell (0, 0)
};

/// From cells, whose y grows downwards, to the world.
inline Vec2 WorldStep(Point cells) {
    return Vec2(cells.x, -cells.y);
}

}  // namespace Vantor
