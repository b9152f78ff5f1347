/*
 * Lays out text in boxes and checks the line breaks, shrinking, markup, links, carets and finally
 * the drawn pixels. Box widths are mostly measured from sample text with the same font, so the
 * expected line counts do not hang on the typeface's exact widths. Positions have y pointing up,
 * so a later line has a smaller y.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_platform.h"

namespace Engine {
namespace {

struct TextLayoutTest : testing::Test {
    // The width the text would like to have, used both to size boxes and to compare how markup is
    // read.
    float Width(std::string_view text, const TextStyle& style = {}) {
        return TextLayout::PreferredSize(font, text, style).x;
    }

    HeadlessPlatform platform;
    Font font{platform.Glyphs(), platform.Painter()};
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndNeverSplitsOne) {
    // Each room is the width of a sample text. A word wider than the room keeps its line to
    // itself; a break after the last word, as in the fourth case, still opens an empty line, and
    // empty text counts as one line.
    const struct {
        const char* text;
        const char* room;
        int lines;
    } cases[] = {
        {"one two three", "one two three", 1},
        {"one two three", "one two", 2},
        {"one two three", "three", 3},
        {"one\n\ntwo<br>", "one two", 4},
        {"ooooo", "oo", 1},
        {"oo", "", 1},
        {"Sonderangebot heute", "Sonderangebot", 2},
        {"Sonderangebot heute", "Sonder", 2},
        {"", "", 1},
    };
    for (const auto& c : cases) {
        layout.Build(font, c.text, {}, {{0, 0}, {Width(c.room), 1000}});
        EXPECT_EQ(layout.LineCount(), c.lines) << c.text << " in " << c.room;
    }
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
    // Three quarters of the natural width, so the size must fall from 48 to about 36. A minimum of
    // 20 allows that; a minimum of 40 stops it early, and the word then overhangs the box on its
    // single line.
    const Rect box{{0, 0}, {Width("Congratulations") * 0.75f, 1000}};
    layout.Build(font, "Congratulations", {.minSize = 20}, box);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_NEAR(layout.FontSize(), 36, 0.5f);
    EXPECT_LE(layout.Size().x, box.Width() + 0.01f);
    EXPECT_TRUE(layout.Fits());

    layout.Build(font, "Congratulations", {.minSize = 40}, box);
    EXPECT_EQ(layout.FontSize(), 40);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_GT(layout.Size().x, box.Width());
    EXPECT_FALSE(layout.Fits());
    // Height limits the size too: three short lines shrink until they nearly fill the 100 units.
    layout.Build(font, "a\nb\nc", {.minSize = 10}, {{0, 0}, {1000, 100}});
    EXPECT_NEAR(layout.Size().y, 99, 1.1f);
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenPhrasesButNeverBeforeAClosingMarkNorInsideAWord) {
    font.UseLanguage("ja");
    // Looks the letter up by its byte offset in the UTF-8 text, which is what CaretAt takes.
    const auto lineOf = [&](std::string_view text, std::string_view letter) {
        return layout.CaretAt(text.find(letter)).min.y;
    };
    // The first line has room for "車を入れよう" but not for the 。 after it, so the verb goes down whole with its
    // mark.
    const std::string lesson = "車を入れよう。同じ";
    layout.Build(font, lesson, {}, {{0, 0}, {Width("車を入れよう"), 1000}});
    EXPECT_LT(lineOf(lesson, "入"), lineOf(lesson, "車"));
    EXPECT_EQ(lineOf(lesson, "う"), lineOf(lesson, "入"));
    EXPECT_TRUE(layout.Fits());
    const std::string name = "毎日ルーレット";
    layout.Build(font, name, {}, {{0, 0}, {Width("毎日ルーレッ"), 1000}});
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_LT(lineOf(name, "ル"), lineOf(name, "毎"));  // ル goes down with its word
}

TEST_F(TextLayoutTest, KnownTagsVanishAndAnythingElseIsText) {
    // Closing tags without an opening one vanish as well.
    EXPECT_FLOAT_EQ(Width("<b><color=#f00>Go</color></b></size>"), Width("Go"));
    EXPECT_FLOAT_EQ(Width("<size=50%>Go</size>"), Width("Go") / 2);
    EXPECT_FLOAT_EQ(Width("<size=96>Go"), Width("Go") * 2);
    // Broken tags and incomplete UTF-8 must measure the same as with markup off, which shows that
    // no part of them was taken for a tag.
    for (const char* text : {"1 < 2 > 0", "<what>", "<color=#12>", "<size=-3>", "<color=red", "\xe2\x82", "\xff<"}) {
        EXPECT_FLOAT_EQ(Width(text), Width(text, {.markup = false})) << text;
    }
    EXPECT_GT(Width("<b>", {.markup = false}), 0);
}

TEST_F(TextLayoutTest, FindsLinksAndCaretsOnLaterLines) {
    const std::string text = "Read\nthe <link=\"terms\">żółw</link> now";
    layout.Build(font, text, {}, {{-300, -100}, {300, 100}});
    const Vec2 inLink = layout.CaretAt(text.find("ó")).Center();
    EXPECT_LT(inLink.y, 0);
    EXPECT_EQ(layout.LinkAt(inLink), "terms");
    EXPECT_EQ(layout.OffsetAt(inLink), text.find("ó"));
    // The box is centred on the origin, so flipping y moves the point from the second line to the
    // first, outside the link.
    EXPECT_EQ(layout.LinkAt({inLink.x, -inLink.y}), std::nullopt);
    EXPECT_EQ(layout.LinkAt(layout.CaretAt(text.find("ow")).Center()), std::nullopt);
    // A point beyond the end of a line gives the offset of that line's end, here 4, just before
    // the line break; one far below the text gives the end of the text.
    EXPECT_EQ(layout.OffsetAt({1000, 50}), 4u);
    EXPECT_EQ(layout.OffsetAt({1000, -1000}), text.size());
}

TEST_F(TextLayoutTest, AFallbackFaceSuppliesWhatTheMainOneLacks) {
    IGlyphs& glyphs = platform.Glyphs();
    // U+10FFFF is a noncharacter that stands for any glyph the faces lack, so Ж must not look like
    // it.
    EXPECT_NE(glyphs.Rasterize(U'Ж', 20).coverage.pixels, glyphs.Rasterize(U'\U0010ffff', 20).coverage.pixels);
}

TEST_F(TextLayoutTest, EdgesStaySharpAtAnySizeInOneDrawCall) {
    for (const float scale : {1.0f, 8.0f}) {
        Drawing drawing;
        drawing.Begin({400, 400}, {0, 0, 1});
        layout.Build(font, "<color=red>I</color>", {}, {});
        // The matrix scales the text about the picture's middle; fill and outline must still share
        // one batch.
        layout.Draw(drawing, {{scale, 0}, {0, scale}, {200, 200}}, {.outlineWidth = 0.1f, .outlineColor = {0, 1, 0}});
        EXPECT_EQ(drawing.Batches().size(), 1u);

        const Bitmap picture = platform.Painter().Capture(drawing);
        EXPECT_EQ(picture.At(200, 200), (Color{1, 0, 0}));
        float outline = 0;
        int blended = 0;
        for (int x = 0; x < 400; ++x) {
            const Color pixel = picture.At(x, 200);
            outline += pixel.g;
            // The background, fill and outline are pure blue, red and green, so a pixel whose
            // strongest channel is below 0.9 is a blend of two of them.
            blended += std::max({pixel.r, pixel.g, pixel.b}) < 0.9f ? 1 : 0;
        }
        // The outline is 0.1 of a 48 unit size, 4.8 on each side of the stem, and the summed green
        // divided by the scale gives back both sides. The blended pixels do not get more with the
        // scale, or the edges would be blurred at 8.
        EXPECT_NEAR(outline / scale, 2 * 4.8f, 0.7f);
        EXPECT_LE(blended, 8) << "two pixels for each of four edges";
    }
}

}  // namespace
}  // namespace Engine
