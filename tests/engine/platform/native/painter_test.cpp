#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/native/image_codec.h"
#include "tests/engine/platform/native/test_pictures.h"

namespace Engine {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kWhite;

MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

struct PainterTest : testing::Test {
    void Add(const Rect& area, TextureId texture, const Color& color = {}, bool additive = false) {
        Quad quad = Quad::Of(area, {}, texture, {{0, 0}, {1, 1}}, color);
        quad.additive = additive;
        drawing.Add(quad);
    }

    HeadlessPlatform platform;
    IPainter& painter = platform.Painter();
    const ImageCodec codec;
    Drawing drawing;
    const Rect all{{0, 0}, {40, 40}};
    const Bitmap redOverBlue{1, 2, 4, {255, 0, 0, 255, 0, 0, 255, 255}};
};

TEST_F(PainterTest, PaintsUprightBlendsAndClips) {
    drawing.Begin({40, 40}, kBlack);
    Add(all, painter.CreateTexture(redOverBlue));
    drawing.SetClip(Rect{{0, 0}, {10, 10}});
    Add(all, TextureId::None, {0, 1, 0}, true);
    drawing.SetClip(Rect{{30, 0}, {40, 10}});
    Add(all, TextureId::None, {0, 1, 0, 0.5f});

    const Bitmap picture = painter.Capture(drawing);
    EXPECT_THAT(picture.At(5, 2), Looks(kRed));
    EXPECT_THAT(picture.At(20, 37), Looks(kBlue));
    EXPECT_THAT(picture.At(5, 37), Looks(Color{0, 1, 1}));
    EXPECT_THAT(picture.At(35, 37), Looks(Color{0, 0.5f, 0.5f}));
}

TEST_F(PainterTest, EveryQuadOfABatchShowsItsOwnTexture) {
    constexpr int kCount = 10;
    drawing.Begin({kCount, 1}, kBlack);
    Add(all, TextureId::None, kBlue);
    for (int x = 1; x < kCount; ++x) {
        Add({{x, 0}, {x + 1, 1}}, painter.CreateTexture({1, 1, 4, {static_cast<uint8_t>(x * 20), 0, 0, 255}}));
    }
    const Bitmap picture = painter.Capture(drawing);
    EXPECT_THAT(picture.At(0, 0), Looks(kBlue));
    for (int x = 1; x < kCount; ++x) EXPECT_THAT(picture.At(x, 0), Looks(Color::Hex(x * 20 << 16)));
}

// Opaque quads are painted without blending, so a quad that filtering lets see a clear texel must still blend.
TEST_F(PainterTest, OnlyWhatIsOpaqueToItsEdgesCoversWhatLiesUnder) {
    platform.Files().Write("page.png",
                           codec.EncodePng({4, 1, 4, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0}}));
    const TextureId page = painter.LoadTexture(platform.Files().FullPath("page.png"), 0, false);
    const struct {
        float showing;  // of the texture, from its left
        Color edge;     // the quad's rightmost pixel
    } cases[] = {{0.5f, kRed}, {0.75f, Color{0.54f, 0, 0.46f}}};
    for (const auto& c : cases) {
        drawing.Begin({40, 40}, kBlue);
        drawing.Add(Quad::Of(all, {}, page, {{0, 0}, {c.showing, 1}}, kWhite));
        const Bitmap picture = painter.Capture(drawing);
        EXPECT_THAT(picture.At(20, 20), Looks(kRed));
        EXPECT_THAT(picture.At(39, 20), Looks(c.edge)) << c.showing;
    }
}

// What a later opaque rectangle hides is left out, and nothing else.
TEST_F(PainterTest, AnOpaqueRectangleHidesOnlyWhatLiesWhollyBehindItsClip) {
    drawing.Begin({40, 40}, kBlack);
    Add({{0, 0}, {10, 10}}, TextureId::None, kRed);    // behind, wholly
    Add({{15, 30}, {25, 40}}, TextureId::None, kRed);  // behind, half of it beyond the clip
    drawing.SetClip(Rect{{0, 0}, {20, 40}});
    Add({{0, 0}, {30, 40}}, TextureId::None, kBlue);
    drawing.SetClip(std::nullopt);
    Add({{2, 2}, {6, 6}}, TextureId::None, kWhite);  // in front

    const Bitmap picture = painter.Capture(drawing);
    EXPECT_THAT(picture.At(8, 32), Looks(kBlue));
    EXPECT_THAT(picture.At(4, 36), Looks(kWhite));
    EXPECT_THAT(picture.At(17, 5), Looks(kBlue));
    EXPECT_THAT(picture.At(22, 5), Looks(kRed));
    EXPECT_THAT(picture.At(35, 20), Looks(kBlack));
}

// A board of opaque tiles side by side, their seams off the pixels' centres, over a large background: what lies under
// the tiles together is left out, what shows around them is painted once.
TEST_F(PainterTest, OpaqueTilesSideBySideHideWhatLiesUnderThemAll) {
    platform.Files().Write("page.png", codec.EncodePng(redOverBlue));
    drawing.Begin({300, 300}, kBlack);
    Add({{0, 0}, {300, 300}}, painter.LoadTexture(platform.Files().FullPath("page.png"), 0, false));  // large, opaque
    Add({{60, 60}, {100, 100}}, TextureId::None, {0, 1, 0, 0.5f});  // under four tiles, none of them alone
    constexpr float kTile = 49.6f;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 corner(20.2f + kTile * column, 30.6f + kTile * row);
            Add({corner, corner + kTile}, TextureId::None, kWhite);
        }
    }

    const Bitmap picture = painter.Capture(drawing);
    const struct {
        int x, y;  // from the top left
        Color color;
    } cases[] = {
        {69, 230, kWhite}, {80, 220, kWhite}, {218, 71, kWhite}, {20, 268, kWhite}, {19, 260, kBlue},
        {219, 260, kBlue}, {150, 280, kBlue}, {150, 10, kRed},   {250, 50, kRed},   {250, 280, kBlue},
    };
    for (const auto& [x, y, color] : cases) EXPECT_THAT(picture.At(x, y), Looks(color)) << x << ", " << y;
    // The tiles cover 0.44 of the picture, and painting the background under them as well would make 1.44. The
    // background's pieces are drawn in to what shows, but for the four at the board's corners, which it only partly
    // covers: 0.055 of the picture.
    EXPECT_LT(painter.Overdraw(), 1.06f);
}

// A large sprite is painted in pieces, some of them without blending, and the rest as they come.
TEST_F(PainterTest, ALargeSpriteInPiecesShowsWhatLiesUnderItsClearPart) {
    // Clear on the left, opaque white on the right.
    const TextureId halfClear = painter.CreateTexture({2, 1, 4, {0, 0, 0, 0, 255, 255, 255, 255}});
    drawing.Begin({300, 300}, kBlack);
    Add({{0, 0}, {100, 300}}, TextureId::None, {1, 0, 0, 0.5f});    // behind
    Add({{50, 0}, {150, 300}}, TextureId::None, kBlue);             // opaque
    Add({{100, 0}, {200, 300}}, TextureId::None, {0, 1, 0, 0.5f});  // in front
    Add({{0, 200}, {300, 300}}, halfClear);                         // large, over them all
    Add({{250, 0}, {300, 100}}, TextureId::None, kRed);             // opaque, in front of nothing

    const Bitmap picture = painter.Capture(drawing);
    const struct {
        int x, y;
        Color color;
    } cases[] = {
        // x from the left, y from the top
        {25, 150, Color{0.5f, 0, 0}},
        {75, 150, kBlue},
        {125, 150, Color{0, 0.5f, 0.5f}},
        {175, 150, Color{0, 0.5f, 0}},
        {20, 50, Color{0.5f, 0, 0}},
        {285, 50, kWhite},
        {275, 250, kRed},
        {280, 150, kBlack},
    };
    for (const auto& [x, y, color] : cases) EXPECT_THAT(picture.At(x, y), Looks(color)) << x << ", " << y;
}

// A large quad drawn the same from frame to frame is painted from a copy of what it painted the first time: the same
// pixels, opaque or blended, scaled, cut against what lies in front of it, and clipped; a copy follows the quad when it
// moves and its texture when that changes.
TEST_F(PainterTest, ALargeQuadThatStaysPutPaintsTheSamePixelsFromFrameToFrame) {
    const Bitmap gradient = Gradient();
    const TextureId texture = painter.CreateTexture(gradient);
    const TextureId letter = painter.CreateTexture({4, 4, 1, std::vector<uint8_t>(16, 255)});
    const auto draw = [&](Vec2 shift) {
        drawing.Begin({300, 300}, kBlack);
        Add({{0, 0}, {150, 300}}, TextureId::None, kRed);
        drawing.SetClip(Rect{{0, 0}, {280.5f, 300}});
        Add({Vec2(10.3f, 20.7f) + shift, Vec2(290.1f, 280.4f) + shift}, texture);
        drawing.SetClip(std::nullopt);
        Add({{100.5f, 100.5f}, {180.5f, 140.5f}}, TextureId::None, kBlue);  // in front
        Add({{0, 0}, {300, 100}}, letter, {0, 1, 0, 0.5f});                 // tinted, blended, in front
    };
    draw(Vec2(0));
    const Bitmap first = painter.Capture(drawing);
    for (int frame = 0; frame < 2; ++frame) {
        draw(Vec2(0));
        EXPECT_LE(LargestDifference(painter.Capture(drawing), first), 1) << frame;
    }

    // Moved, it is painted anew where it is now.
    draw(Vec2(0, -20));
    const Bitmap moved = painter.Capture(drawing);
    EXPECT_THAT(moved.At(50, 150), Looks(first.At(50, 130)));
    draw(Vec2(0, -20));
    EXPECT_LE(LargestDifference(painter.Capture(drawing), moved), 1);

    // Its texture changed, it shows the change: the letter darkened the red under it, and now shows nothing.
    EXPECT_THAT(moved.At(5, 250), Looks(Color{0.5f, 0, 0}));
    painter.UpdateTexture(letter, 0, 0, {4, 4, 1, std::vector<uint8_t>(16, 0)});
    draw(Vec2(0, -20));
    EXPECT_THAT(painter.Capture(drawing).At(5, 250), Looks(kRed));
}

TEST_F(PainterTest, TransparentBlackLeavesNoDarkFringe) {
    drawing.Begin({40, 40}, kWhite);
    Add(all, painter.CreateTexture({2, 1, 4, {255, 255, 255, 255, 0, 0, 0, 0}}));
    EXPECT_THAT(painter.Capture(drawing).At(20, 20), Looks(kWhite));
}

TEST_F(PainterTest, AMaskKeepsItsShapeOrCutsItOut) {
    const TextureId topHalf = painter.CreateTexture({1, 2, 4, {255, 255, 255, 255, 0, 0, 0, 0}});
    for (const bool hole : {false, true}) {
        drawing.Begin({40, 40}, kBlue);
        drawing.SetMask(AlphaMask{.area = {{10, 10}, {30, 30}}, .texture = topHalf, .hole = hole});
        Add(all, TextureId::None, kRed);
        const Bitmap picture = painter.Capture(drawing);
        EXPECT_THAT(picture.At(20, 12), Looks(hole ? kBlue : kRed));
        EXPECT_THAT(picture.At(20, 28), Looks(hole ? kRed : kBlue));
        EXPECT_THAT(picture.At(20, 5), Looks(hole ? kRed : kBlue));
    }
}

// A linked program is all that is drawn with: a shader left attached keeps the driver's copy of its compiling.
TEST_F(PainterTest, AProgramKeepsNoShaderOnceLinked) {
    drawing.Begin({40, 40}, kBlack);
    Add(all, painter.CreateTexture(redOverBlue));
    EXPECT_THAT(painter.Capture(drawing).At(5, 2), Looks(kRed));
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    ASSERT_NE(program, 0);
    GLint attached = -1;
    glGetProgramiv(static_cast<GLuint>(program), GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 0);
}

TEST_F(PainterTest, ACorruptFileIsReportedOnceAndADestroyedTexturePaintsNothing) {
    platform.Files().Write("page.png", codec.EncodePng(redOverBlue).substr(0, 45));
    const TextureId destroyed = painter.CreateTexture(redOverBlue);
    drawing.Begin({40, 40}, kWhite);
    Add(all, painter.LoadTexture(platform.Files().FullPath("page.png"), 0, true));
    Add(all, destroyed);
    painter.DestroyTexture(destroyed);

    EXPECT_THAT([&] { painter.Capture(drawing); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("page.png")));
    EXPECT_THAT(painter.Capture(drawing).At(5, 5), Looks(kWhite));
}

TEST_F(PainterTest, AHalvedFileAveragesWhatCoversEachPixelAndKeepsAnOddColumn) {
    platform.Files().Write("page.png", codec.EncodePng({3, 1, 4, {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255}}));
    drawing.Begin({40, 40}, kWhite);
    Add(all, painter.LoadTexture(platform.Files().FullPath("page.png"), 1, false));
    const Bitmap picture = painter.Capture(drawing);
    EXPECT_THAT(picture.At(2, 20), Looks(Color{1, 0.5f, 0.5f}));  // half of the red covers the white
    EXPECT_THAT(picture.At(37, 20), Looks(kBlue));
}

TEST_F(PainterTest, ATallFileComesInBandsThatEachLandWhereTheyBelong) {
    // Red above green above blue, with an odd height, and many more rows than a band holds.
    const auto stripes = [](int width, int height) {
        Bitmap picture{width, height, 4, {}};
        for (int y = 0; y < height; ++y) {
            const std::array<uint8_t, 4> color{uint8_t(y < height / 3 ? 255 : 0),
                                               uint8_t(y >= height / 3 && y < 2 * height / 3 ? 255 : 0),
                                               uint8_t(y >= 2 * height / 3 ? 255 : 0), 255};
            for (int x = 0; x < width; ++x) picture.pixels.insert(picture.pixels.end(), color.begin(), color.end());
        }
        return picture;
    };
    const Bitmap tall = stripes(5, 301);
    const std::string png = codec.EncodePng(tall);
    for (const int halvings : {0, 1, 2}) {
        Bitmap halved = tall;
        for (int halving = 0; halving < halvings; ++halving) {
            Bitmap half{(halved.width + 1) / 2, (halved.height + 1) / 2, 4, {}};
            for (int y = 0; y < half.height; ++y) {
                for (int x = 0; x < half.width; ++x) {
                    for (int part = 0; part < 4; ++part) {
                        int sum = 0;
                        for (const int dy : {0, 1}) {
                            for (const int dx : {0, 1}) {
                                const int from = std::min(2 * y + dy, halved.height - 1) * halved.width +
                                                 std::min(2 * x + dx, halved.width - 1);
                                sum += halved.pixels[4 * from + part];
                            }
                        }
                        half.pixels.push_back(static_cast<uint8_t>((sum + 2) / 4));
                    }
                }
            }
            halved = std::move(half);
        }
        EXPECT_EQ(codec.DecodeHalved(png, halvings).pixels, halved.pixels) << halvings;
    }

    platform.Files().Write("tall.png", png);
    drawing.Begin({5, 301}, kWhite);
    Add({{0, 0}, {5, 301}}, painter.LoadTexture(platform.Files().FullPath("tall.png"), 0, false));
    const Bitmap picture = painter.Capture(drawing);
    for (const int y : {0, 99, 100, 199, 200, 300}) EXPECT_THAT(picture.At(2, y), Looks(tall.At(2, y))) << y;
}

TEST_F(PainterTest, ImagesSurviveEncodingAndBadOnesAreRefused) {
    const std::string png = codec.EncodePng(redOverBlue);
    const std::string jpeg = codec.EncodeJpeg({1, 1, 4, {255, 0, 0, 255}}, 100);
    EXPECT_EQ(codec.Decode(png).pixels, redOverBlue.pixels);
    EXPECT_EQ(codec.DecodeHalved(png, 2).pixels, (std::vector<uint8_t>{128, 0, 128, 255}));
    EXPECT_THAT(codec.Decode(jpeg).At(0, 0), Looks(kRed));

    const std::string huge = codec.EncodePng({9000, 1, 4, std::vector<uint8_t>(36000)});
    for (const std::string& bad :
         {std::string(), std::string("GIF89a"), png.substr(0, 20), jpeg.substr(0, 200), huge}) {
        EXPECT_THROW(codec.Decode(bad), std::runtime_error) << bad.size();
        EXPECT_THROW(codec.DecodeHalved(bad, 1), std::runtime_error) << bad.size();
    }
}

}  // namespace
}  // namespace Engine
