/*
 * Bakes small projects in a temporary folder and checks the files that come out: sprite atlases,
 * copied runtime files and the glyph atlas. A test writes its sources with Write or Draw, calls
 * one bake step, then looks sprites up in the index and reads single pixels from the page images.
 * The steps return how many outputs they wrote, which is how the tests tell a repeated bake from a
 * fresh one. The packer is tested apart, on box sizes alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_measures.h"
#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "tools/bake/art/art_step.h"
#include "tools/bake/art/image.h"
#include "tools/bake/art/packer.h"
#include "tools/bake/copy_step.h"
#include "tools/bake/glyph_step.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

using namespace Jastrel::Shared;
using testing::ElementsAre;
using testing::HasSubstr;

// Pixels are compared exactly, so the test points lie inside flat areas, away from blended edges.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Each test gets a fresh pair of content and output folders, so a first bake finds nothing to
// reuse.
class BakeTest : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view text) { WriteFile(folders_.content / file, text); }

    // The drawing is 20 by 10 units, and the coordinates in the tests below follow from that size.
    void Draw(const std::string& file, const std::string& shapes) {
        Write("art/" + file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)" + shapes + "</svg>");
    }

    JsonDocument Index() const { return JsonDocument::Parse(ReadFile(folders_.out / "atlases/index.json")); }

    std::vector<double> Numbers(const char* sprite, const char* key) const {
        const JsonDocument index = Index();
        std::vector<double> numbers;
        for (const auto& item : index.Root()["sprites"][sprite][key].Items()) numbers.push_back(item.AsDouble());
        return numbers;
    }

    /// Measured from the top left corner of the sprite, so that negative positions are in its padding.
    Pixel PixelOf(const char* sprite, int x, int y) const {
        // The sprite's "page" is a position in the "pages" list, whose entry names the PNG. The
        // sprite's "rect" starts with its left and top on that page, so with a rect at (4, 6) the
        // pixel (-2, 0) is read at (2, 6).
        const JsonDocument index = Index();
        const JsonReader page = index.Root()["pages"][index.Root()["sprites"][sprite]["page"].AsUInt64()];
        const std::vector<double> rect = Numbers(sprite, "rect");
        return Image::LoadPng(folders_.out / "atlases" / page["file"].AsString())
            .At(static_cast<int>(rect[0]) + x, static_cast<int>(rect[1]) + y);
    }

    TemporaryFolder root_;
    // Built from root_, so it has to stay declared after it.
    Folders folders_{root_ / "content", root_ / "data"};
};

TEST_F(BakeTest, OneDrawingGivesEveryVariant) {
    // Recolouring is one step for each colour: red becomes blue and must not go on to green
    // through the second pair. The body is written #FF0000 and the key #ff0000, so letter case
    // must not matter either.
    Write("art/variants.json", R"({"colour": [{"words": {"C": "Red"}},
        {"words": {"C": "Blue"}, "recolour": {"#ff0000": "#0000ff", "#0000ff": "#00ff00"}}]})");
    // The axis "colour" comes from the shared variants.json and "state" from this folder. Their
    // words fill {C} and {S}, which gives the names Red, RedLit, Blue and BlueLit, each with an
    // alias ending in 2.
    Write("art/cars/sprites.json", R"({"defs": ["kit.svg"],
        "axes": {"state": [{"words": {"S": ""}}, {"words": {"S": "Lit"}, "show": ["lit"]}]},
        "sprites": [{"name": "{C}{S}", "source": "car.svg", "variants": ["colour", "state"], "aliases": ["{C}{S}2"]}]})");
    Draw("cars/kit.svg", R"(<rect id="body" width="20" height="10" fill="#FF0000"/>)");
    // Without "lit" the left strip is hidden and the right one shown; with it, the other way
    // round. Hence x = 2 shows the body in Red and green in BlueLit, while x = 17 shows green in
    // Red and the recoloured body in BlueLit.
    Draw("cars/car.svg", R"(<use href="#body"/><rect class="only-lit" width="5" height="10" fill="#00ff00"/>
        <rect class="not-lit" x="15" width="5" height="10" fill="#00ff00"/>)");
    BakeArt(folders_);

    EXPECT_EQ(PixelOf("Red", 2, 5), kRed);
    EXPECT_EQ(PixelOf("Red", 17, 5), kGreen);
    EXPECT_EQ(PixelOf("BlueLit", 2, 5), kGreen);
    EXPECT_EQ(PixelOf("BlueLit", 17, 5), kBlue);
    // An alias points at the same place on the page, so the picture is not packed twice.
    EXPECT_EQ(Numbers("BlueLit2", "rect"), Numbers("BlueLit", "rect"));
}

TEST_F(BakeTest, EdgesAreWholeAndExtrudedAndAlphaIsStraight) {
    // The scale gives 25.2 by 12.6 pixels, which does not fit whole pixels, so a careless bake
    // would leave blurred edges.
    Write("art/tiles/sprites.json", R"({"scale": 1.26, "sprites": [{"name": "Tile", "source": "tile.svg"}]})");
    Draw("tiles/tile.svg", R"(<rect width="20" height="10" fill="#ff0000" opacity=".6"/>)");
    BakeArt(folders_);

    // The size stays in units of the drawing, whatever the scale.
    EXPECT_THAT(Numbers("Tile", "size"), ElementsAre(20, 10));
    // Both points lie outside the picture, in padding that repeats its edge. The opacity .6 gives
    // an alpha of 153, and red stays 255 because colour is not multiplied by alpha.
    EXPECT_EQ(PixelOf("Tile", -2, -2), (Pixel{255, 0, 0, 153}));
    EXPECT_EQ(PixelOf("Tile", 26, 14), (Pixel{255, 0, 0, 153}));
}

TEST_F(BakeTest, ThePivotStaysOnItsPointOfTheDrawing) {
    // The trimmed box spans 5 to 15 across and 3 to 7 down. The pivot at x = 10 is still halfway
    // across, but its edge of the drawing now lies 3 units outside a box 4 units high, hence
    // -0.75.
    Write("art/bits/sprites.json", R"({"sprites": [
        {"name": "Trimmed", "source": "dot.svg", "trim": true, "pivot": [0.5, 0]},
        {"name": "Corner", "source": "dot.svg", "window": [0, -5, 10, 5]}]})");
    Draw("bits/dot.svg", R"(<rect x="8" y="4" width="6" height="2" fill="#ff0000"/>)");
    BakeArt(folders_);

    EXPECT_THAT(Numbers("Trimmed", "size"), ElementsAre(10, 4));
    EXPECT_THAT(Numbers("Trimmed", "pivot"), ElementsAre(0.5, -0.75));
    EXPECT_THAT(Numbers("Corner", "pivot"), ElementsAre(0, 0));
    // The window is counted from the middle of the drawing and so begins at x = 10. The dot ends
    // at x = 14, which fills the columns 0 to 3 and leaves column 4 clear.
    EXPECT_EQ(PixelOf("Corner", 3, 4), kRed);
    EXPECT_EQ(PixelOf("Corner", 4, 4), Pixel{});
}

TEST_F(BakeTest, OnlyChangedAtlasesAreDrawnAgain) {
    Write("art/a/sprites.json", R"({"sprites": [{"name": "A", "source": "a.svg"}]})");
    Write("art/b/sprites.json", R"({"sprites": [{"name": "B", "source": "b.svg"}]})");
    // An empty drawing still makes a sprite and counts as a drawn atlas.
    Draw("a/a.svg", "");
    Draw("b/b.svg", "");
    EXPECT_EQ(BakeArt(folders_), 2);
    EXPECT_EQ(BakeArt(folders_), 0);

    Draw("b/b.svg", R"(<rect width="20" height="10" fill="#0000ff"/>)");
    EXPECT_EQ(BakeArt(folders_), 1);
    EXPECT_EQ(PixelOf("B", 0, 0), kBlue);

    // Removing an atlas draws nothing, hence 0, but its page has to leave the output and the index
    // must still find B.
    std::filesystem::remove_all(folders_.content / "art/a");
    EXPECT_EQ(BakeArt(folders_), 0);
    EXPECT_EQ(PixelOf("B", 0, 0), kBlue);
    EXPECT_THAT(Tools::FilesBelow(folders_.out / "atlases"), ElementsAre("b_0.png", "index.json"));
}

TEST_F(BakeTest, AFaultNamesItsFile) {
    Draw("a/good.svg", "");
    Draw("a/broken.svg", "<g>");
    // Each row holds one fault, and the message must name the file to mend: the drawing where that
    // is at fault, otherwise sprites.json. At scale 103 the sound drawing would be 2060 pixels
    // wide. An alias equal to the sprite's own name counts as a duplicate, and {colour} has no
    // axis to fill it.
    const struct {
        const char* sprites;
        const char* message;
    } cases[] = {
        {R"({"name": "A", "source": "broken.svg"})", "broken.svg"},
        {R"({"name": "A", "source": "good.svg", "defs": ["broken.svg"]})", "broken.svg"},
        {R"({"name": "A", "source": "absent.svg"})", "absent.svg"},
        {R"({"name": "A", "source": "good.svg", "scale": 103})", "good.svg"},
        {R"({"name": "A", "source": "good.svg", "aliases": ["A"]})", "sprites.json: the name \"A\""},
        {R"({"name": "{colour}", "source": "good.svg"})", "sprites.json"},
        {R"({"name": "A", "source": "good.svg", "variants": ["size"]})", "sprites.json"},
        {R"({"name": "A", "source": "good.svg", "recolor": {}})", "sprites.json"},
    };
    for (const auto& c : cases) {
        Write("art/a/sprites.json", std::string(R"({"sprites": [)") + c.sprites + "]}");
        EXPECT_THAT([&] { BakeArt(folders_); }, testing::ThrowsMessage<std::exception>(HasSubstr(c.message)))
            << c.sprites;
    }
}

TEST_F(BakeTest, RuntimeFilesAreMirroredWithoutTheirSources) {
    Write("templates/popups/won.json", "1");
    Write("templates/old.json", "1");
    Write("audio/pop.ogg", "1");
    Write("audio/sources/pop.txt", "1");
    // The two templates and the sound are copied; what lies under audio/sources is not.
    EXPECT_EQ(CopyRuntimeFiles(folders_), 3);

    Write("templates/popups/won.json", "2");
    std::filesystem::remove(folders_.content / "templates/old.json");
    // Only the changed file counts. The copy of the removed one disappears without being counted.
    EXPECT_EQ(CopyRuntimeFiles(folders_), 1);
    EXPECT_THAT(Tools::FilesBelow(folders_.out), ElementsAre("audio/pop.ogg", "templates/popups/won.json"));
    EXPECT_EQ(ReadFile(folders_.out / "templates/popups/won.json"), "2");
}

TEST_F(BakeTest, TheGlyphAtlasHoldsEveryCharacterThatTheTextsAndLabelsShow) {
    // The sources cover the ways a character gets in: texts of two languages, text inside a markup
    // tag, and a template parameter that a label shows through ${title}. An empty text adds
    // nothing.
    Write("texts/en/menu.json", R"({"Title": "Gr\u00f6\u00dfe <color=#ff0000>\u00e9</color>", "Empty": ""})");
    Write("texts/de/menu.json", R"({"Title": "Stra\u00dfe"})");
    Write("templates/popups/won.json", R"({"params": {"title": "\u2605"}, "Label": {"text": "${title}"}})");
    EXPECT_EQ(BakeGlyphs(folders_), 2);  // the atlas and the measures of its characters
    EXPECT_EQ(BakeGlyphs(folders_), 0);

    const auto atlas = Engine::GlyphAtlas::Read(ReadFile(folders_.out / Engine::GlyphAtlas::kResource));
    std::u32string baked;
    for (const auto& glyph : atlas.glyphs) baked += glyph.character;
    std::sort(baked.begin(), baked.end());
    std::u32string expected = U"\u00df\u00e9\u00f6\u2605";
    // Counting down while inserting at the front leaves the printable ASCII characters in rising
    // order before the four others. Both strings are then sorted, and comparing them also finds a
    // character baked twice, such as ß, which both languages use.
    for (char32_t character = '~'; character >= ' '; --character) expected.insert(expected.begin(), character);
    EXPECT_TRUE(baked == expected);
    const auto measures = Engine::GlyphMeasures::Read(ReadFile(folders_.out / Engine::GlyphMeasures::kResource));
    EXPECT_EQ(measures.advances.size(), expected.size());
    for (const char32_t character : expected) EXPECT_TRUE(measures.advances.contains(character));
}

TEST(Packer, BoxesNeverOverlapAndSpillOntoFurtherPages) {
    std::vector<Extent> boxes;
    boxes.reserve(60);
    // The products spread widths over 5 to 64 and heights over 5 to 49 in a mixed but repeatable
    // order. Each box fits a page of 128 alone, but together they need more than one.
    for (int i = 0; i < 60; ++i) boxes.push_back({5 + i * 37 % 60, 5 + i * 53 % 45});
    const Packing packing = Pack(boxes, 128);
    EXPECT_GT(packing.pages.size(), 1U);

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Placements are in the order of the boxes, so one index serves both lists.
        const Placement& a = packing.placements[i];
        const Extent& page = packing.pages.at(static_cast<std::size_t>(a.page));
        EXPECT_LE(std::max(page.width, page.height), 128);
        EXPECT_TRUE(a.x + boxes[i].width <= page.width && a.y + boxes[i].height <= page.height) << i;
        // Each pair is compared once. The comparisons are strict, so boxes on one page may touch
        // but not overlap.
        for (std::size_t j = 0; j < i; ++j) {
            const Placement& b = packing.placements[j];
            EXPECT_FALSE(a.page == b.page && a.x < b.x + boxes[j].width && b.x < a.x + boxes[i].width &&
                         a.y < b.y + boxes[j].height && b.y < a.y + boxes[i].height)
                << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace Bake
