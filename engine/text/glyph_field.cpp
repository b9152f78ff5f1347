/*
 * Rasterises a glyph at double scale, halves it into a distance field and places that in ems; a
 * blank gives an empty result.
 */
#include "engine/text/glyph_field.h"

#include "engine/text/distance_field.h"

namespace Engine {

GlyphField MakeGlyphField(IGlyphs& glyphs, char32_t character) {
    const GlyphImage glyph = glyphs.Rasterize(character, 2 * kFieldPixelsPerEm);
    if (glyph.coverage.pixels.empty()) return {};
    Bitmap field = HalfSizeDistanceField(glyph.coverage, kFieldReachPixels);
    // Halved top plus reach is the field's upper edge; subtracting its height gives the lower one.
    const Vec2 lowerLeft =
        Vec2(glyph.left, glyph.top) / 2.0f + Vec2(-kFieldReachPixels, kFieldReachPixels - field.height);
    const Vec2 size(field.width, field.height);
    return {std::move(field), {lowerLeft / Vec2(kFieldPixelsPerEm), (lowerLeft + size) / Vec2(kFieldPixelsPerEm)}};
}

}  // namespace Engine
