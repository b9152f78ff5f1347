/*
 * Bakes glyphs into an atlas, writes it to bytes and reads it back, then checks that a font draws
 * from those baked pages and rasterises only what they lack. Each test starts from the same baked
 * bytes, which the fixture makes, and hands the font a counting wrapper around the platform's
 * typeface, so the count tells whether a picture came from a page or was made at run time. The
 * later tests cover pages that come with a language, sets too large for one page, an atlas that
 * does not match the typeface, and damaged bytes.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_platform.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

// The headless platform's typeface, counting what it is asked to rasterise.
struct CountingGlyphs final : IGlyphs {
    // Keeps a reference to the typeface, so the platform that owns it must outlive this wrapper.
    explicit CountingGlyphs(IGlyphs& typeface) : typeface(typeface) {}
    FontMetrics Metrics() override { return typeface.Metrics(); }
    float Advance(char32_t character) override { return typeface.Advance(character); }
    float Kerning(char32_t left, char32_t right) override { return typeface.Kerning(left, right); }
    GlyphImage Rasterize(char32_t character, int pixelsPerEm) override {
        ++rasterised;
        return typeface.Rasterize(character, pixelsPerEm);
    }
    void UseLanguage(std::string_view languageCode) override { typeface.UseLanguage(languageCode); }

    IGlyphs& typeface;
    int rasterised = 0;
};

// The pixels of a page that a picture's uv covers.
Bitmap Cut(const Bitmap& page, const Rect& uv) {
    // The uv is a fraction of the page, so multiplying by the page's size gives pixels again;
    // rounding removes the float error that truncation would turn into a pixel too few.
    const PixelSize corner = glm::round(uv.min * Vec2(page.width, page.height));
    const PixelSize size = glm::round(uv.Size() * Vec2(page.width, page.height));
    Bitmap cut{size.x, size.y, 1, {}};
    for (int y = 0; y < size.y; ++y) {
        // The cast comes before the multiplication, so the offset of the row is computed in the
        // wide type.
        const auto row = page.pixels.begin() + static_cast<ptrdiff_t>(corner.y + y) * page.width + corner.x;
        cut.pixels.insert(cut.pixels.end(), row, row + size.x);
    }
    return cut;
}

// The members depend on their order: the wrapper and the baked bytes both need the platform to
// exist first.
struct GlyphAtlasTest : testing::Test {
    // A capital, a descender, a blank, punctuation, and two characters from the fallback face.
    static constexpr std::u32string_view kBaked = U"Ag ,\u2605\u042F";

    HeadlessPlatform platform;
    CountingGlyphs glyphs{platform.Glyphs()};
    // Baked through the platform's own typeface and not the wrapper, so the count is still 0 when
    // a test begins.
    const std::string file = GlyphAtlas::Make(platform.Glyphs(), kBaked).Write();
};

TEST_F(GlyphAtlasTest, ABakedGlyphIsTheOneTheFontWouldMakeAndIsNotRasterisedAgain) {
    const GlyphAtlas atlas = GlyphAtlas::Read(file);
    Font baked(glyphs, platform.Painter(), atlas);
    for (const char32_t character : kBaked) {
        // Made past the wrapper, so the comparison itself does not add to the count.
        const GlyphField fresh = MakeGlyphField(platform.Glyphs(), character);
        const Font::Picture& picture = baked.PictureOf(character);
        const auto name = static_cast<uint32_t>(character);
        // A blank such as the space has a field without pixels, and its picture has no texture to
        // draw.
        if (fresh.field.pixels.empty()) {
            EXPECT_EQ(picture.texture, TextureId::None) << name;
            continue;
        }
        EXPECT_NE(picture.texture, TextureId::None) << name;
        EXPECT_EQ(picture.area, fresh.area) << name;
        const Bitmap cut = Cut(atlas.page, picture.uv);
        EXPECT_EQ(cut.width, fresh.field.width) << name;
        // With equal widths, equal pixel vectors also mean equal heights.
        EXPECT_EQ(cut.pixels, fresh.field.pixels) << name;
    }
    EXPECT_EQ(glyphs.rasterised, 0);
}

TEST_F(GlyphAtlasTest, WhatIsNotBakedGoesOnSmallPagesOfItsOwn) {
    Font font(glyphs, platform.Painter(), GlyphAtlas::Read(file));
    const TextureId bakedPage = font.PictureOf('A').texture;
    // Far more than the first page holds, so a second one must come.
    std::vector<const Font::Picture*> typed;
    // The range holds 32 letters and starts right after the baked U+042F, so none of them is on
    // the baked page. The pointers are kept while later calls add pictures, which relies on
    // earlier pictures staying where they are.
    for (char32_t character = U'\u0430'; character < U'\u0450'; ++character)
        typed.push_back(&font.PictureOf(character));
    EXPECT_EQ(glyphs.rasterised, 32);

    std::set<TextureId> pages;
    for (const Font::Picture* picture : typed) {
        EXPECT_NE(picture->texture, bakedPage);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(picture->uv)));
        pages.insert(picture->texture);
        // Two pictures on the same page must not share any area, or one glyph would show parts of
        // another.
        for (const Font::Picture* other : typed) {
            if (other != picture && other->texture == picture->texture)
                EXPECT_TRUE(picture->uv.Intersection(other->uv).Empty());
        }
    }
    EXPECT_EQ(pages.size(), 2);
    // Я is baked, so it stays on the baked page.
    EXPECT_EQ(font.PictureOf(U'\u042F').texture, bakedPage);
}

TEST_F(GlyphAtlasTest, ALanguagesFaceAndPageComeWithItAndGoWithIt) {
    platform.Glyphs().UseLanguage("ja");
    // The Japanese page has to be baked while the typeface is set to Japanese; the switch back to
    // English comes before the font is made, so that the font starts without that face.
    const std::string japanese = GlyphAtlas::Make(platform.Glyphs(), U"日本").Write();
    platform.Glyphs().UseLanguage("en");
    Font font(glyphs, platform.Painter(), GlyphAtlas::Read(file));
    const TextureId sharedPage = font.PictureOf('A').texture;
    EXPECT_NE(font.Advance(U'日'), 1.0f);  // the main face's blank box

    int reads = 0;
    // Counts its calls, to show when the font asks for the language's pages.
    const Font::PageReader japanesePages = [&] {
        ++reads;
        return std::vector{GlyphAtlas::Read(japanese)};
    };
    font.UseLanguage("ja", japanesePages);
    EXPECT_EQ(font.Advance(U'日'), 1.0f);  // a whole em, as CJK faces draw it
    EXPECT_EQ(font.PictureOf('A').texture, sharedPage);
    EXPECT_EQ(reads, 0);  // measuring, and the shared glyphs, need no page of the language's own
    // The first picture that the shared page lacks is what makes the font call the reader; the
    // next one finds the page already read.
    const TextureId japanesePage = font.PictureOf(U'日').texture;
    EXPECT_NE(japanesePage, TextureId::None);
    EXPECT_NE(japanesePage, sharedPage);
    EXPECT_EQ(font.PictureOf(U'本').texture, japanesePage);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(glyphs.rasterised, 0);
    // Typed at run time, so on a page of its own rather than over the baked one.
    EXPECT_NE(font.PictureOf(U'語').texture, japanesePage);
    EXPECT_EQ(glyphs.rasterised, 1);

    // No pages are given for Korean, so 日 is rasterised anew while A still comes from the shared
    // page: the count goes from 1 to 2.
    font.UseLanguage("ko");  // Korean draws its own
    font.PictureOf(U'日');
    font.PictureOf('A');
    EXPECT_EQ(glyphs.rasterised, 2);
    // Choosing a language and leaving it before drawing must not read its pages, so the count of
    // reads stays at 1.
    font.UseLanguage("ja", japanesePages);
    font.UseLanguage("en");  // before anything of it was drawn
    EXPECT_EQ(reads, 1);
}

TEST_F(GlyphAtlasTest, CharactersThatOutgrowAPageGoOnMorePagesEachOnce) {
    platform.Glyphs().UseLanguage("ko");
    std::u32string syllables;
    // Every third syllable is taken, in rising order and without repeats, so the sorted characters
    // of all pages equal this string only if each was packed exactly once.
    for (char32_t character = U'가'; syllables.size() < 500; character += 3) syllables += character;
    const std::vector<GlyphAtlas> pages = GlyphAtlas::MakePages(platform.Glyphs(), syllables);
    EXPECT_EQ(pages.size(), 2);
    std::u32string onPages;
    for (const GlyphAtlas& page : pages) {
        for (const GlyphAtlas::Glyph& glyph : page.glyphs) onPages += glyph.character;
    }
    std::sort(onPages.begin(), onPages.end());  // each page lists its glyphs as it packed them
    EXPECT_EQ(onPages, syllables);
}

TEST_F(GlyphAtlasTest, AnAtlasOfAnotherTypefaceIsLeftAside) {
    GlyphAtlas stale = GlyphAtlas::Read(file);
    // A small change in one metric is enough for the font to ignore the atlas, so A is rasterised
    // although the page holds it.
    stale.metrics.capHeight += 0.01f;
    Font font(glyphs, platform.Painter(), std::move(stale));
    font.PictureOf('A');
    EXPECT_EQ(glyphs.rasterised, 1);
}

TEST_F(GlyphAtlasTest, ADamagedFileIsRefused) {
    // Comes to byte 40. The cases below overwrite four bytes at 28, 44 and 48, so these offsets
    // must follow any change of the written layout.
    const size_t firstGlyph = 8 + 3 * 4 + 5 * 4;
    // Works on a copy, so each case carries one fault; memcpy writes the value at any alignment
    // and leaves the length as it was.
    const auto corrupt = [&](size_t at, int32_t value) {
        std::string bytes = file;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    const struct {
        const char* damage;
        std::string bytes;
    } cases[] = {
        {"another kind of file", "PNG" + file.substr(3)},
        {"cut short", file.substr(0, file.size() - 1)},
        {"bytes after the page", file + "x"},
        {"a page too wide", corrupt(8 + 3 * 4 + 2 * 4, 1 << 20)},
        {"a glyph off the page", corrupt(firstGlyph + 4, 5000)},
        {"a glyph before the page", corrupt(firstGlyph + 8, -1)},
    };
    for (const auto& c : cases) EXPECT_THROW(GlyphAtlas::Read(c.bytes), std::runtime_error) << c.damage;
}

}  // namespace
}  // namespace Engine
