#pragma once

#include "tools/bake/step.h"

namespace Bake {

/// Draws the distance field of every character in the texts and templates, and of the printable ASCII ones
/// that numbers and names need, onto the glyph atlas that the game's font starts with. A language whose script has a
/// face of its own gets a page of the characters that only it writes, drawn with that face. Returns how many pages
/// it wrote.
int BakeGlyphs(const Folders& folders);

}  // namespace Bake
