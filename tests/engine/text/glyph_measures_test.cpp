/*
 * Checks that glyph measures survive being written and read exactly, and that a malformed line is
 * refused with its number.
 */
#include "engine/text/glyph_measures.h"

#include <gmock/gmock.h>

#include "engine/platform/headless/headless_platform.h"

namespace Engine {
namespace {

// What the page measures text with must be what the typeface itself would say, to the last bit.
TEST(GlyphMeasures, AreTheTypefacesOwnAfterAWriteAndARead) {
    HeadlessPlatform platform;
    IGlyphs& typeface = platform.Glyphs();
    const std::u32string_view characters = U"AVTo.,\u00e9\u2605";
    const GlyphMeasures read = GlyphMeasures::Read(GlyphMeasures::Make(typeface, characters).Write());
    EXPECT_EQ(read.metrics.ascent, typeface.Metrics().ascent);
    EXPECT_EQ(read.metrics.descent, typeface.Metrics().descent);
    EXPECT_FALSE(read.kerning.empty());
    for (const char32_t left : characters) {
        // Compared with exact equality, since a rounded advance would shift text; at() throws if a
        // character was not written.
        EXPECT_EQ(read.advances.at(left), typeface.Advance(left));
        for (const char32_t right : characters) {
            const auto found = read.kerning.find({left, right});
            // A pair that is absent from the map counts as a kerning of 0, and the typeface must
            // then say 0 too.
            EXPECT_EQ(found == read.kerning.end() ? 0 : found->second, typeface.Kerning(left, right));
        }
    }
}

TEST(GlyphMeasures, RefuseALineTheyDoNotKnow) {
    for (const char* text : {"m 1 2\n", "a 65\n", "a 65 x\n", "z 1 2 3\n"}) {
        EXPECT_THAT([&] { GlyphMeasures::Read(std::string("a 66 0.5\n") + text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Line 2")))
            << text;
    }
}

}  // namespace
}  // namespace Engine
