#pragma once

#include <array>
#include <vector>

#include "tools/bake/art/catalogue.h"
#include "tools/bake/art/image.h"

namespace Bake {

struct Raster {
    Image image;
    std::array<double, 2> size{};   ///< In design pixels.
    std::array<double, 2> pivot{};  ///< The drawing's pivot, as a fraction of what was kept of it; y up.
};

/// Draws each sprite at its scale, on all cores. An error names the drawing.
std::vector<Raster> Rasterise(const std::vector<Sprite>& sprites);

}  // namespace Bake
