/*
 * Converts between board cells and world positions, with cell y growing downwards and world y
 * upwards. The cell size and the centre of cell (0, 0) are fixed at construction, and every
 * conversion rests on them.
 */
#include "app/game/board/position_provider.h"

#include <algorithm>
#include <cmath>

namespace Vantor {

// The corner uses fieldSize_, so that member must stay declared first. A 9 by 9 board puts it four
// cells left of and above the centre.
PositionProvider::PositionProvider(Rect viewRect, Point dimension)
    : fieldSize_(std::min(viewRect.Size().x, viewRect.Size().y) / GridSize),
      topLeftCorner_(viewRect.Center() - WorldStep(dimension - Point{1, 1}) * (fieldSize_ / 2)) {}

Rect PositionProvider::FitWithKerb(Rect area, Point dimension) {
    constexpr int kFewestCells = 7;
    constexpr Vec2 kSurround{0.8F, 1.0F};  // cells, both sides together
    // A 7 by 7 board counts as 7.8 by 8 cells, so an 8 by 8 area gives cells of size 1.
    const Vec2 cells = Vec2(std::max(dimension.x, kFewestCells), std::max(dimension.y, kFewestCells)) + kSurround;
    const Vec2 fitting = area.Size() / cells;
    const Vec2 half(std::min(fitting.x, fitting.y) * GridSize / 2);
    return {area.Center() - half, area.Center() + half};
}

Vec2 PositionProvider::GetPosition(Point cell) const {
    return topLeftCorner_ + WorldStep(cell) * fieldSize_;
}

Point PositionProvider::GetGridPosition(Vec2 position) const {
    const Vec2 cells = Vec2(position.x - topLeftCorner_.x, topLeftCorner_.y - position.y) / fieldSize_;
    // Rejects points beyond the left or top edge only; callers must check the other two.
    if (cells.x < -0.5F || cells.y < -0.5F) return {-1, -1};
    return {static_cast<int>(std::nearbyint(cells.x)), static_cast<int>(std::nearbyint(cells.y))};
}

Vec2 PositionProvider::GetMatchCenter(const FieldList& fields) const {
    // Four fields average the second and third, and three use the middle one twice. The list must
    // not be empty.
    const Point before = fields.at((fields.size() - 1) / 2)->Position();
    const Point after = fields.at(fields.size() / 2)->Position();
    return (GetPosition(before) + GetPosition(after)) / 2.0F;
}

}  // namespace Vantor
