#pragma once

#include "tools/bake/step.h"

namespace Bake {

/// Draws the distance field of every character in the texts and templates, and of the printable ASCII ones
/// that numbers and names need, onto the glyph atlas that the game's font starts with. Returns 1 if it wrote it.
int BakeGlyphs(const Folders& folders);

}  // namespace Bake
