#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/images.h"

namespace Engine {

/// Averages two by two RGBA pixels into one; an odd last row or column stands alone. Each colour is weighed by its
/// alpha, so that a transparent neighbour adds none of its own. Writes the rows of the half, (width + 1) / 2 pixels
/// each.
void HalveInto(const uint8_t* pixels, int width, int height, ptrdiff_t pitch, uint8_t* out);
Bitmap Halve(const uint8_t* pixels, int width, int height, ptrdiff_t pitch);

}  // namespace Engine
