#pragma once

#include <algorithm>
#include <vector>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Every cell of a board, winding from the innermost out to the top left corner.
inline std::vector<Point> SpiralOutwards(Point dimension) {
    const auto shouldTurn = [dimension](Point cell) {
        const Point rest{dimension.x - 1 - cell.x, dimension.y - 1 - cell.y};
        // In the upper left quarter the walk turns a cell early, into the next ring.
        const int early = cell.x <= rest.x && cell.y < rest.y ? 1 : 0;
        return std::min(cell.x, rest.x) - early == std::min(cell.y, rest.y);
    };
    std::vector<Point> cells;
    for (Point cell{0, 0}, step{0, 1}; std::ssize(cells) < dimension.x * dimension.y; cell = cell + step) {
        cells.push_back(cell);
        if (shouldTurn(cell)) step = {step.y, -step.x};
    }
    return {cells.rbegin(), cells.rend()};
}

}  // namespace Vantor
