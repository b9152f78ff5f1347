#pragma once

#include "engine/platform/images.h"

namespace Engine {

/// Turns a coverage bitmap into a signed distance field of half its resolution, with `reach` pixels of margin all
/// round. A value is one half on the shape's edge, and 1 and 0 at `reach` pixels inside and outside it.
Bitmap HalfSizeDistanceField(const Bitmap& coverage, int reach);

}  // namespace Engine
