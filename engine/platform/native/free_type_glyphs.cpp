#include "engine/platform/native/free_type_glyphs.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* kFontFiles[] = {CARPOOL_MAIN_FONT, CARPOOL_FALLBACK_FONT};

float ToEms(FT_Face face, FT_Long units) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

}  // namespace

FreeTypeGlyphs::FreeTypeGlyphs() : library_(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start FreeType");
    library_.reset(library);
    for (const char* file : kFontFiles) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face) == 0) faces_.push_back(face);
        if (faces_.empty()) throw std::runtime_error(fmt::format("Cannot open the font {}", file));
    }
}

std::pair<FT_Face, unsigned> FreeTypeGlyphs::Find(char32_t character) const {
    for (FT_Face face : faces_) {
        if (const unsigned glyph = FT_Get_Char_Index(face, character)) return {face, glyph};
    }
    return {faces_.front(), 0};
}

FontMetrics FreeTypeGlyphs::Metrics() {
    FT_Face face = faces_.front();
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    return {ToEms(face, face->ascender), ToEms(face, face->descender), ToEms(face, face->glyph->metrics.horiBearingY)};
}

float FreeTypeGlyphs::Advance(char32_t character) {
    const auto [face, glyph] = Find(character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return ToEms(face, advance);
}

float FreeTypeGlyphs::Kerning(char32_t left, char32_t right) {
    const auto [face, leftGlyph] = Find(left);
    const auto [rightFace, rightGlyph] = Find(right);
    FT_Vector kerning{};
    if (face == rightFace) FT_Get_Kerning(face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
    return ToEms(face, kerning.x);
}

GlyphImage FreeTypeGlyphs::Rasterize(char32_t character, int pixelsPerEm) {
    const auto [face, glyph] = Find(character);
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap coverage{static_cast<int>(source.width), static_cast<int>(source.rows), 1, {}};
    for (ptrdiff_t y = 0; y < coverage.height; ++y) {
        const uint8_t* row = source.buffer + y * source.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + source.width);
    }
    return {std::move(coverage), face->glyph->bitmap_left, face->glyph->bitmap_top};
}

}  // namespace Engine
