#pragma once

#include <vector>

namespace Bake {

struct Extent {
    int width = 0;
    int height = 0;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Extent> pages;
    std::vector<Placement> placements;  ///< In the order of the boxes given.
};

/// Lays boxes out on few, small pages. Every box must fit a square of `maxSide`. Boxes start at multiples of four
/// pixels, so that no texel of the first two mipmap levels belongs to two of them.
Packing Pack(const std::vector<Extent>& boxes, int maxSide);

}  // namespace Bake
