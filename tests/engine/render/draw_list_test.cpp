/*
 * Draws small scenes through the running engine and compares what comes out: pixels read as
 * letters, the list of painted parts, or texture ids. The fixture adds three tiny sprites, and the
 * tests build nodes from JSON on its canvas or at the root of the scene. The atlas tests first
 * write a page and an index into the temporary folder and only then build a SpriteLibrary or a
 * second engine on it.
 */
#include "engine/render/sprite_renderer.h"
#include "tests/engine/stage.h"

namespace Engine {
namespace {

// Red is in the top byte and alpha in the lowest, the order in which AddSprite unpacks them, so a
// plain 0 is fully transparent.
constexpr uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kWhite = 0xffffffff;

class Picture : public Stage {
protected:
    Picture() {
        runtime.GetCamera().SetBackground({0, 0, 0, 1});
        // Half the height of 600 pixels is 3 units, so one world unit covers 100 pixels.
        runtime.GetCamera().SetOrthographicSize(3);
        AddSprite("quarters", {{kRed, kGreen}, {kBlue, kWhite}});
        // The 10 pixel border must keep its width when the sprite grows. Simply stretched to 200
        // pixels, the green block would end 33 pixels from the middle, and the samples at 50 would
        // read red.
        AddSprite("framed", {{kRed, kRed, kRed}, {kRed, kGreen, kRed}, {kRed, kRed, kRed}}, {10, 10, 10, 10});
        AddSprite("leftHalf", {{kWhite, 0}});
    }

    // The colours at these offsets from the middle of the screen, a letter each; '.' is black and '~' a blend.
    std::string Sample(const std::vector<Vec2>& offsets) {
        const Bitmap shot = runtime.Screenshot();
        std::string letters;
        for (const Vec2 offset : offsets) {
            // Offsets count upwards while the rows of the bitmap count downwards, hence the minus:
            // {-50, 50} reads the pixel at 150, 250.
            const Color color = shot.At(static_cast<int>(kMiddle.x + offset.x), static_cast<int>(kMiddle.y - offset.y));
            const Vec3 rgb(color.r, color.g, color.b);
            const glm::ivec3 bits = glm::round(rgb);
            // Rounded channels act as bits of an index, so yellow (1, 1, 0) gives 1 + 2 = 3, the
            // 'Y'. A half-transparent white over black is about 0.87 away from either end and
            // becomes '~'.
            letters += glm::distance(rgb, Vec3(bits)) > 0.2f ? '~' : ".RGYBMCW"[bits.r + 2 * bits.g + 4 * bits.b];
        }
        return letters;
    }
};

TEST_F(Picture, ImagesAndMasksCoverWhatTheyShould) {
    // Some cases in numbers: tiles of 20 pixels at scale 3.5 are 70 wide and start at the bottom
    // left, so the top left sample lies 50 across and 150 up, which is 50 and 10 within its tile,
    // in the white quarter. A clockwise fill of 0.7 ends at 252 degrees, before the top left
    // quarter. "contain" shrinks the square to 120, which leaves the sample at -95 black.
    const struct {
        const char* json;
        const char* colors;  // top left, top right, bottom left, bottom right, and near the left edge
    } cases[] = {
        {R"({"size": 200, "Image": "quarters"})", "RGBWR"},
        {R"({"size": 200, "Image": "quarters", "rotation": [0, 180, 0]})", "GRWBG"},
        {R"({"size": 200, "Image": "framed"})", "GGGGR"},
        {R"({"size": 200, "Image": {"sprite": "quarters", "mode": "tiled", "pixelScale": 3.5}})", "WBGRR"},
        {R"({"size": [200, 120], "Image": {"sprite": "quarters", "mode": "contain"}})", "RGBW."},
        {R"({"size": 200, "Image": {"sprite": "quarters", "fill": 0.5, "fillFrom": "top"}})", "RG..R"},
        {R"({"size": 200, "Image": {"sprite": "quarters", "fill": 0.7, "fillFrom": "top", "sweep": "clockwise"}})",
         ".GBW."},
        {R"({"size": 200, "Image": {}, "CanvasGroup": 0.5})", "~~~~~"},
        {R"({"size": 100, "pos": [50, 50], "RectMask": {}, "/Inner": {"size": 900, "Image": {}}})", ".W..."},
        {R"({"size": 200, "ShapeMask": "leftHalf", "Image": "quarters"})", "R.B.R"},
        {R"({"Image": {}, "HoleMask": {"area": "Hole", "sprite": "leftHalf"}, "/Hole": {"size": 140}})", ".W.WW"},
        {R"({"Image": {"material": {"_MinX": 0.5, "_MaxY": 0.5}}})", "...W."},
        {R"({"Image": {"material": {"_MaxAlpha": 0.5, "_FadeOrigin": [0.5, 0.5], "_FadeRadius": 0.4}}})", "~.~~~"},
    };
    for (const auto& c : cases) {
        const Node node = Make(c.json);
        EXPECT_EQ(Sample({{-50, 50}, {50, 50}, {-50, -50}, {50, -50}, {-95, 35}}), c.colors) << c.json;
        // The cases share one canvas, so a node left behind would show wherever the next one
        // paints nothing.
        node.Destroy();
    }
}

// The cases rank layer above order and order above z, where the smaller z is nearer. On a full tie
// the sprite lies in front.
TEST_F(Picture, SpritesAndCanvasesShareOneOrder) {
    const struct {
        const char* sorting;
        float z;
        const char* color;  // green is the sprite, blue the canvas, which has order 0 and lies at z = 0
    } cases[] = {
        {R"("order": 0)", 0, "G"},
        {R"("order": 0)", 1, "B"},
        {R"("order": 1)", 1, "G"},
        {R"("order": -1)", -1, "B"},
        {R"("order": -1, "layer": "Tutorial")", 1, "G"},
    };
    // The image's own z of -500 must not count: the canvas is sorted as a whole, or the sprite at
    // z = 0 would be hidden in the first case.
    Make(R"({"pos": [0, 0, -500], "Image": {"color": "#00f"}})");
    for (const auto& c : cases) {
        // The empty parent puts the sprite at the root, in world units, where size 1 is 100 pixels
        // around the middle. Doubled braces are fmt's way to write single ones.
        const Node sprite =
            Make(fmt::format(R"({{"pos": [0, 0, {}], "SpriteRenderer": {{"size": 1, "color": "#0f0", {}}}}})", c.z,
                             c.sorting),
                 {});
        EXPECT_EQ(Sample({{0, 0}}), c.color) << c.sorting << " at " << c.z;
        sprite.Destroy();
    }
}

// What a test asks of the picture: which node paints where, from back to front.
TEST_F(Picture, ThePaintedPartsComeFromBackToFrontWithTheScreenAreaThatEachCovers) {
    // Made first and yet expected last, so the order can't simply be that of creation.
    const Node sprite = Make(R"({"SpriteRenderer": {"size": 1, "layer": "Tutorial"}})", {});
    const Node panel = Make(R"({"size": 100, "pos": [-50, 0], "Image": {}})");
    Make(R"({"size": 100, "Image": {"color": "#ffffff00"}})");
    // Its centre lies on the left edge of the screen, so it spans -50 to 50 and half of it is cut
    // off.
    const Node cut = Make(R"({"size": 100, "pos": [-200, 0], "Image": {}})");

    const std::vector<DrawList::Painted> painted = DrawList(driver.GetScene()).Paint();
    ASSERT_EQ(painted.size(), 3) << "the clear one paints nothing";
    EXPECT_EQ(painted[0].node, panel);
    EXPECT_EQ(painted[0].area, Rect({kMiddle.x - 100, kMiddle.y - 50}, {kMiddle.x, kMiddle.y + 50}));
    EXPECT_EQ(painted[1].node, cut);
    EXPECT_EQ(painted[1].area, Rect({0, kMiddle.y - 50}, {50, kMiddle.y + 50})) << "the screen's edge cuts it";
    EXPECT_EQ(painted[2].node, sprite) << "its layer is in front";
}

TEST_F(Picture, AtlasPagesLoadWhenDrawnAndStayWhileASpriteIsHeld) {
    const IImageCodec& codec = driver.Platform().Images();
    WriteFile(resources / "atlases/page.png", codec.EncodePng({4, 2, 4, std::vector<uint8_t>(32, 255)}));
    WriteFile(resources / "atlases/index.json", R"({"pages": [{"file": "page.png", "width": 4, "height": 2}], "sprites":
        {"Car": {"page": 0, "rect": [1, 0, 2, 1], "size": [200, 100], "pivot": [0, 0.5], "border": [1, 2, 3, 4]}}})");
    // Built after both files are written, and apart from the runtime's own library, so no other
    // sprite can keep the page loaded.
    SpriteLibrary library(driver.Platform().Resources(), driver.Platform().Painter(), codec);

    Sprite car = library.Get("Car");
    // The rect starts at pixel 1 of 4 and is 2 wide, hence 0.25 to 0.75; it is 1 of 2 high, hence
    // 0 to 0.5. The bounds come from the design size instead, at 100 to a unit: 2 by 1, shifted by
    // the pivot at the middle of the left edge.
    EXPECT_EQ(car.Uv(), (Rect{{0.25f, 0}, {0.75f, 0.5f}}));
    EXPECT_EQ(car.Bounds(), (Rect{{0, -0.5f}, {2, 0.5f}}));
    EXPECT_EQ(car.Border(), (Insets{1, 2, 3, 4}));
    const TextureId first = car.Texture();
    library.ReleaseUnusedPages();
    EXPECT_EQ(car.Texture(), first);
    // This was the last handle to the page, so the next release may drop it, and a later Get loads
    // it anew under another id.
    car = {};
    library.ReleaseUnusedPages();
    EXPECT_NE(library.Get("Car").Texture(), first);
    EXPECT_THROW(library.Get("Bus"), std::runtime_error);
    EXPECT_THROW(library.Decode("\x89PNG but not really"), std::runtime_error);
}

TEST_F(Picture, AfterAScreenChangeOnlyThePagesThatAreStillDrawnStayLoaded) {
    const IImageCodec& codec = driver.Platform().Images();
    for (const char* page : {"map.png", "level.png", "hud.png"})
        WriteFile(resources / "atlases" / page, codec.EncodePng({2, 2, 4, std::vector<uint8_t>(16, 255)}));
    WriteFile(resources / "atlases/index.json", R"({"pages": [{"file": "map.png", "width": 2, "height": 2},
        {"file": "level.png", "width": 2, "height": 2}, {"file": "hud.png", "width": 2, "height": 2}], "sprites": {
        "Map": {"page": 0, "rect": [0, 0, 2, 2], "size": [2, 2]}, "Level": {"page": 1, "rect": [0, 0, 2, 2], "size": [2, 2]},
        "Hud": {"page": 2, "rect": [0, 0, 2, 2], "size": [2, 2]}}})");
    // A second engine, because the fixture's own was constructed before the index existed.
    TestDriver game{{.size = kMiddle * 2.0f, .resourceFolder = resources.Path()}};
    Runtime& engine = game.GetRuntime();
    const Node screen = CreateScreenCanvas(game.GetScene(), "Canvas");
    const auto make = [&](std::string_view json) {
        engine.Templates().Add("Test", json);
        return engine.Templates().Instantiate("Test", screen);
    };
    const Node map = make(R"({"size": 100, "Image": "Map"})");
    const Node level = make(R"({"size": 100, "active": false, "Image": "Level"})");
    make(R"({"size": 100, "pos": [5000, 0], "Image": "Hud"})");
    // The sprite is a temporary, so asking for an id does not keep the page held afterwards.
    const auto texture = [&](const char* sprite) { return engine.Sprites().Get(sprite).Texture(); };
    const TextureId before[] = {texture("Map"), texture("Level"), texture("Hud")};

    map.SetActive(false);
    level.SetActive(true);
    // This only asks; the next frame does the looking. The nodes must therefore be switched before
    // that Step, and what counts is what is active by then: Level stays though it was hidden
    // before.
    engine.ReleaseUnseenPages();
    game.Step();
    EXPECT_NE(texture("Map"), before[0]) << "the map is hidden, though its node still holds the sprite";
    EXPECT_EQ(texture("Level"), before[1]);
    EXPECT_EQ(texture("Hud"), before[2]) << "out of sight is not gone";
    const TextureId reloaded = texture("Map");
    game.Step();
    EXPECT_EQ(texture("Map"), reloaded) << "only the frame that was asked for looks";
}

TEST_F(Picture, APageIsLoadedWithNoMorePixelsThanTheScreenShows) {
    const IImageCodec& codec = driver.Platform().Images();
    WriteFile(resources / "atlases/page.png", codec.EncodePng({2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 255}}));
    WriteFile(resources / "atlases/index.json", R"({"pages": [{"file": "page.png", "width": 2, "height": 1}], "sprites":
        {"Flag": {"page": 0, "rect": [0, 0, 2, 1], "size": [1, 0.5]}}})");
    SpriteLibrary library(driver.Platform().Resources(), driver.Platform().Painter(), codec);
    const Sprite flag = library.Get("Flag");

    // The page has two pixels to a design pixel, and is halved once the screen shows one or fewer.
    const struct {
        // The list ends with 3 to show that a page once halved comes back in full. At 1.5 the
        // halved page would have too few pixels, as it offers just one to a design pixel.
        float screenScale;
        bool sharp;
    } cases[] = {{4, true}, {1.5f, true}, {1, false}, {0.3f, false}, {3, true}};
    Drawing drawing;
    for (const auto& [screenScale, sharp] : cases) {
        library.SetScreenScale(screenScale);
        drawing.Begin({20, 10}, {0, 0, 0});
        // The texture is asked for again in each round, after the scale is set, since a change of
        // scale may bring another one.
        drawing.Add(Quad::Of({{0, 0}, {20, 10}}, {}, flag.Texture(), flag.Uv(), {}));
        // The pixel is close to the left edge, well inside the red half. Halving melts red and
        // blue into a single pixel, so blue shows up there only when the page is not sharp.
        const Color left = driver.Platform().Painter().Capture(drawing).At(1, 5);
        EXPECT_EQ(left.b < 0.1f, sharp) << screenScale;
    }
}

}  // namespace
}  // namespace Engine
