#pragma once

#include "engine/platform/images.h"

namespace Engine {

/// A field holds this many of its pixels to the em; it is made from coverage of twice as many.
inline constexpr int kFieldPixelsPerEm = 80;
/// How far a field reaches beyond a glyph's edge, in ems: the limit of an outline.
inline constexpr float kFieldReach = 0.1875f;
inline constexpr int kFieldReachPixels = static_cast<int>(kFieldReach * kFieldPixelsPerEm);

/// One glyph as the font draws it.
struct GlyphField {
    Bitmap field;  ///< A distance field; empty for a blank.
    Rect area;     ///< Where the field lies, in ems from the pen.
};

/// Rasterises the character and turns it into its distance field. The content build makes the same fields ahead of
/// time, so this must give the same bytes wherever it runs.
GlyphField MakeGlyphField(IGlyphs& glyphs, char32_t character);

}  // namespace Engine
