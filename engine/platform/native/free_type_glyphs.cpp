/*
 * Measures and draws characters from an ordered chain of FreeType faces: main, then the current
 * language's, then the fallback. Find picks the face for each character, and LookOf says how to
 * adjust it. Measurements come in ems from unscaled font units, while Rasterize works in pixels;
 * both must apply the same look, or the ink would not fit its advance. UseLanguage changes the
 * chain, so what was measured or drawn before it may no longer match.
 */
#include "engine/platform/native/free_type_glyphs.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "shared/log.h"

namespace Engine {
namespace {

// With 1000 units to the em, 250 units give 0.25.
float ToEms(FT_Face face, FT_Long units) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

}  // namespace

FontFiles FontFiles::Installed() {
    // Noto's collection holds the Japanese face first and the Korean one second.
    return {.main = {CARPOOL_MAIN_FONT},
            .fallback = {CARPOOL_FALLBACK_FONT},
            .byLanguage = {// Comfortaa's Bold is rounded as the main face is, but wider, lighter and taller.
                           {"ru", {CARPOOL_CYRILLIC_FONT, 0, 0.9F, 0.84F, 0.07F, 0.04F}},
                           {"ja", {CARPOOL_CJK_FONT, 0}},
                           {"ko", {CARPOOL_CJK_FONT, 1}}}};
}

FreeTypeGlyphs::FreeTypeGlyphs(FontFiles files) : files_(std::move(files)), library_(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start FreeType");
    library_.reset(library);
    for (const FontFiles::Face* face : {&files_.main, &files_.fallback}) {
        // If the main face fails to open, the fallback becomes the front one, which Metrics and
        // the missing glyph then use.
        if (FT_Face opened = Open(*face)) faces_.push_back(opened);
    }
    if (faces_.empty()) throw std::runtime_error(fmt::format("Cannot open the font {}", files_.fallback.file));
}

FT_Face FreeTypeGlyphs::Open(const FontFiles::Face& face) const {
    FT_Face opened = nullptr;
    if (FT_New_Face(library_.get(), face.file.c_str(), face.index, &opened) == 0) return opened;
    Jastrel::Shared::Log::Warning(fmt::format("The font {} cannot be read, so the next one stands in", face.file));
    return nullptr;
}

void FreeTypeGlyphs::UseLanguage(std::string_view languageCode) {
    if (languageFace_) {
        // Taken out of the chain before it is freed, or Find would go on using a dangling face.
        std::erase(faces_, languageFace_);
        FT_Done_Face(languageFace_);
        languageFace_ = nullptr;
    }
    const auto face = files_.byLanguage.find(languageCode);
    if (face == files_.byLanguage.end()) return;
    languageFace_ = Open(face->second);
    languageLook_ = face->second;
    // Behind the front face, so it supplies just the characters missing there, but ahead of a
    // fallback that follows.
    if (languageFace_) faces_.insert(faces_.begin() + 1, languageFace_);
}

std::pair<FT_Face, unsigned> FreeTypeGlyphs::Find(char32_t character) const {
    for (FT_Face face : faces_) {
        // FreeType gives index 0 for a character that the face lacks.
        if (const unsigned glyph = FT_Get_Char_Index(face, character)) return {face, glyph};
    }
    return {faces_.front(), 0};
}

FontMetrics FreeTypeGlyphs::Metrics() {
    FT_Face face = faces_.front();
    // The top of an unscaled H serves as the height of capitals.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    return {ToEms(face, face->ascender), ToEms(face, face->descender), ToEms(face, face->glyph->metrics.horiBearingY)};
}

const FontFiles::Face& FreeTypeGlyphs::LookOf(FT_Face face) const {
    static const FontFiles::Face kPlain;
    return face == languageFace_ ? languageLook_ : kPlain;
}

float FreeTypeGlyphs::Advance(char32_t character) {
    const auto [face, glyph] = Find(character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    const FontFiles::Face& look = LookOf(face);
    // For the Russian look, an advance of 0.5 em becomes 0.5 * 0.9 * 0.84 + 0.07 = 0.448 em. The
    // added ink is not scaled, just as in Rasterize.
    return ToEms(face, advance) * look.scale * look.width + look.emboldenX;
}

float FreeTypeGlyphs::Kerning(char32_t left, char32_t right) {
    const auto [face, leftGlyph] = Find(left);
    const auto [rightFace, rightGlyph] = Find(right);
    FT_Vector kerning{};
    // Glyph indices mean something only within their own face, so a pair from two faces gets no
    // kerning.
    if (face == rightFace) FT_Get_Kerning(face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
    const FontFiles::Face& look = LookOf(face);
    return ToEms(face, kerning.x) * look.scale * look.width;
}

GlyphImage FreeTypeGlyphs::Rasterize(char32_t character, int pixelsPerEm) {
    const auto [face, glyph] = Find(character);
    const FontFiles::Face& look = LookOf(face);
    const auto size = static_cast<FT_UInt>(std::lround(static_cast<float>(pixelsPerEm) * look.scale));
    // In 16.16 fixed point, where 0x10000 is 1: only x is narrowed.
    FT_Matrix narrower{static_cast<FT_Fixed>(std::lround(look.width * 0x10000)), 0, 0, 0x10000};
    // The transform stays with the face and is applied as a glyph loads, so it is set before each
    // load, and ink added afterwards is not narrowed.
    FT_Set_Transform(face, &narrower, nullptr);
    if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    // In 26.6 fixed point, 64 to the pixel: 0.07 em at 40 pixels per em is 179, about 2.8 pixels.
    // It takes the size asked for, not the scaled one.
    const auto toPixels = [pixelsPerEm](float ems) { return static_cast<FT_Pos>(std::lround(ems * pixelsPerEm * 64)); };
    if (look.emboldenX > 0 || look.emboldenY > 0) {
        FT_Outline_EmboldenXY(&face->glyph->outline, toPixels(look.emboldenX), toPixels(look.emboldenY));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap coverage{static_cast<int>(source.width), static_cast<int>(source.rows), 1, {}};
    for (ptrdiff_t y = 0; y < coverage.height; ++y) {
        // Rows are copied one by one because the pitch may be wider than the row's pixels.
        const uint8_t* row = source.buffer + y * source.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + source.width);
    }
    return {std::move(coverage), face->glyph->bitmap_left, face->glyph->bitmap_top};
}

}  // namespace Engine
