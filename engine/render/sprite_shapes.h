#pragma once

#include "engine/render/drawable.h"

namespace Engine {

// Ways to spread a sprite over `area`. Only what lies inside `crop` is drawn; `scale` is the node's units to a
// design pixel.

void DrawStretched(const DrawTarget& target, const Sprite& sprite, const Rect& area, const Rect& crop);
/// The border keeps its size, unless the area is too small for it.
void DrawSliced(const DrawTarget& target, const Sprite& sprite, const Rect& area, float scale, const Rect& crop);
/// Repeated from the bottom left.
void DrawTiled(const DrawTarget& target, const Sprite& sprite, const Rect& area, float scale, const Rect& crop);
/// A slice of pie that begins `firstQuarter` quarter turns anticlockwise from the right and sweeps `turns`
/// (negative is clockwise).
void DrawRadial(const DrawTarget& target, const Sprite& sprite, const Rect& area, int firstQuarter, float turns);

}  // namespace Engine
