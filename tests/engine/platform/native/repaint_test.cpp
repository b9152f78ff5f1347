#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include "engine/platform/headless/offscreen_surface.h"
#include "engine/platform/native/gl_painter.h"
#include "engine/platform/native/image_codec.h"
#include "tests/engine/platform/native/test_pictures.h"

namespace Engine {
namespace {

// How a window shows what was painted: its back buffer lost at each swap, the picture kept copied to it from
// framebuffer to framebuffer or drawn as a quad; or its back buffer kept, and then shown whole at each swap or, told
// where the frame changed, only there.
enum class Showing { Blits, Draws, Keeps, TakesDamage };

// A window that is a framebuffer of an offscreen context, with bars around the picture. What it shows is read at each
// swap, after which its back buffer is lost, as a real window's may be, unless the window keeps it.
class FramebufferWindow final : public IGlSurface {
public:
    explicit FramebufferWindow(Showing showing) : showing_(showing) {}

    void SetPicture(PixelSize size) { size_ = size + 2 * kOrigin; }
    void MakeCurrent() override {
        context_.MakeCurrent();
        if (made_ == size_) return;
        made_ = size_;
        glDeleteTextures(1, &texture_);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        Lose();
    }
    bool HasWindow() const override { return true; }
    PixelSize ViewportOrigin() const override { return kOrigin; }
    unsigned Framebuffer() const override { return framebuffer_; }
    bool KeepsPicture() const override { return showing_ == Showing::Keeps || showing_ == Showing::TakesDamage; }
    void* Function(const char* name) override { return showing_ == Showing::Draws ? nullptr : context_.Function(name); }
    void SwapBuffers() override {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        shown = {size_.x, size_.y, 4, std::vector<uint8_t>(size_t{4} * size_.x * size_.y)};
        glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        ++swaps;
        if (!KeepsPicture()) Lose();
    }
    void SwapDamage(std::span<const PixelBox> damage) override {
        if (showing_ != Showing::TakesDamage || shown.width != size_.x || shown.height != size_.y) return SwapBuffers();
        const Bitmap before = std::move(shown);
        SwapBuffers();
        ++damageSwaps;
        Bitmap taken = std::exchange(shown, before);
        for (const PixelBox& box : damage) {
            for (int y = box.min.y; y < box.max.y; ++y) {
                const size_t row = size_t{4} * (static_cast<size_t>(y) * size_.x + box.min.x);
                std::copy_n(taken.pixels.begin() + static_cast<ptrdiff_t>(row), 4 * (box.max.x - box.min.x),
                            shown.pixels.begin() + static_cast<ptrdiff_t>(row));
            }
        }
    }

    /// The picture inside the bars, from its top left.
    Bitmap Picture() const {
        const PixelSize size = size_ - 2 * kOrigin;
        Bitmap picture{size.x, size.y, 4, {}};
        for (int y = size.y - 1; y >= 0; --y) {
            const auto row = shown.pixels.begin() + 4 * ((y + kOrigin.y) * size_.x + kOrigin.x);
            picture.pixels.insert(picture.pixels.end(), row, row + 4 * size.x);
        }
        return picture;
    }

    static constexpr PixelSize kOrigin{3, 5};
    Bitmap shown;
    int swaps = 0;
    int damageSwaps = 0;  // of those, the ones told where the frame changed

private:
    void Lose() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Showing showing_;
    OffscreenSurface context_;
    PixelSize size_{1};
    PixelSize made_{0};
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

// A painter for the window, and one that paints each frame whole off screen, with the same textures.
struct Painters {
    explicit Painters(Showing showing) : window(showing), painter(window, codec), reference(whole, codec) {}

    TextureId Texture(const Bitmap& bitmap) {
        const TextureId made = painter.CreateTexture(bitmap);
        EXPECT_EQ(reference.CreateTexture(bitmap), made);
        return made;
    }

    // Loaded from a file without mipmaps, as the game's atlases are at a phone's size, so that the painters know
    // which of its texels show.
    TextureId Loaded(const Bitmap& bitmap, const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
        std::ofstream(file, std::ios::binary) << codec.EncodePng(bitmap);
        const TextureId made = painter.LoadTexture(file, 0, false);
        EXPECT_EQ(reference.LoadTexture(file, 0, false), made);
        return made;
    }

    const ImageCodec codec;
    FramebufferWindow window;
    OffscreenSurface whole;
    GlPainter painter;
    GlPainter reference;
};

const Bitmap kDot{2, 2, 4, {255, 0, 0, 255, 0, 0, 255, 128, 0, 255, 0, 255, 0, 0, 0, 0}};

// What changes from one frame to the next.
struct Frame {
    const char* what;
    Vec2 mover{40, 40};    // a blended quad over the others
    bool cover = false;    // an opaque rectangle over part of the scenery
    bool swapped = false;  // two blended quads over each other, the other one in front
    Vec2 scenery{0};       // a large textured quad, which becomes a still while it stays put
    uint8_t letter = 255;  // a distance field's texels
    PixelSize size{300, 200};
    Color background{0, 0, 0};
    bool shows = true;      // whether the window is painted again
    float most = 1;         // of the picture painted again
    float mostInPlace = 1;  // where the window keeps its picture, and so needs no picture kept anew
    // Where the context can copy a picture, one that moved is kept as a layer, and what stands over it is laid over
    // it as a picture of its own, which rounds once more; while nothing in either changes, nothing is shown.
    int rounding = 0;
    bool layerStill = false;
};

// Each frame repaints only what changed, in the picture that it keeps or in a window that keeps its own, and shows the
// same pixels as painting the frame whole would.
TEST(RepaintTest, EachFrameShowsWhatPaintingItWholeWould) {
    const Bitmap gradient = Gradient();
    const Frame frames[] = {
        {.what = "the first"},
        {.what = "the same, its scenery now a still"},  // painted whole, straight into the window
        {.what = "the same again", .shows = false},
        {.what = "the mover moved, into a picture kept anew", .mover = {47.5f, 52.3f}, .mostInPlace = 0.05f},
        {.what = "a cover came", .mover = {47.5f, 52.3f}, .cover = true},
        {.what = "the pair changed places", .mover = {47.5f, 52.3f}, .cover = true, .swapped = true, .most = 0.2f},
        {.what = "the cover went", .mover = {180, 20}, .swapped = true},
        {.what = "the scenery moved", .mover = {180, 20}, .scenery = {0, -7}, .rounding = 1},
        // The scenery that moved stays a layer of its own for a while.
        {.what = "the scenery stayed", .mover = {180, 20}, .scenery = {0, -7}, .rounding = 1, .layerStill = true},
        {.what = "the mover moved again", .mover = {170, 25}, .scenery = {0, -7}, .rounding = 1},
        {.what = "a letter changed", .mover = {170, 25}, .scenery = {0, -7}, .letter = 0, .most = 0.1f, .rounding = 1},
        {.what = "the window grew", .mover = {170, 25}, .scenery = {0, -7}, .letter = 0, .size = {340, 230}},
        {.what = "the background changed",
         .mover = {170, 25},
         .scenery = {0, -7},
         .letter = 0,
         .size = {340, 230},
         .background = {0, 0.5f, 0}},
    };
    for (const Showing showing : {Showing::Blits, Showing::Draws, Showing::Keeps, Showing::TakesDamage}) {
        Painters painters(showing);
        auto& [codec, window, whole, painter, reference] = painters;
        const TextureId scenery = painters.Texture(gradient);
        const TextureId letter = painters.Texture({4, 4, 1, std::vector<uint8_t>(16, 255)});
        const TextureId dot = painters.Texture(kDot);
        uint8_t letterNow = 255;

        Drawing drawing;
        for (const Frame& frame : frames) {
            if (frame.letter != letterNow) {
                letterNow = frame.letter;
                for (IPainter* each : {static_cast<IPainter*>(&painter), static_cast<IPainter*>(&reference)}) {
                    each->UpdateTexture(letter, 0, 0, {4, 4, 1, std::vector<uint8_t>(16, letterNow)});
                }
            }
            const auto add = [&](const Rect& area, TextureId texture, const Color& color) {
                drawing.Add(Quad::Of(area, {}, texture, {{0, 0}, {1, 1}}, color));
            };
            drawing.Begin(frame.size, frame.background);
            add({{0, 0}, {150, 200}}, TextureId::None, {1, 0, 0});
            drawing.SetClip(Rect{{0, 0}, {280.5f, 200}});
            add({Vec2(10.3f, 20.7f) + frame.scenery, Vec2(290.1f, 180.4f) + frame.scenery}, scenery, {});
            drawing.SetClip(std::nullopt);
            if (frame.cover) add({{100.5f, 60.5f}, {180.5f, 140.5f}}, TextureId::None, {0, 0, 1});
            const auto pair = [&](int which) {
                if (which == 0) add({{200, 100}, {260, 160}}, TextureId::None, {1, 0.5f, 0, 0.6f});
                if (which == 1) add({{230, 130}, {290, 190}}, TextureId::None, {0, 1, 1, 0.5f});
            };
            pair(frame.swapped ? 1 : 0);
            pair(frame.swapped ? 0 : 1);
            add({frame.mover, frame.mover + Vec2(33.3f, 21.1f)}, dot, {1, 1, 1, 0.7f});
            Quad text = Quad::Of({{20, 150}, {60, 190}}, {}, letter, {{0, 0}, {1, 1}}, {1, 1, 0, 0.5f});
            text.sharpness = 4;
            drawing.Add(text);

            window.SetPicture(frame.size);
            const int swaps = window.swaps;
            const int damageSwaps = window.damageSwaps;
            painter.Present(drawing, false);
            const bool copies = showing != Showing::Draws;
            EXPECT_EQ(window.swaps, swaps + (frame.shows && !(copies && frame.layerStill) ? 1 : 0)) << frame.what;
            if (showing == Showing::TakesDamage && std::min(frame.most, frame.mostInPlace) < 1 && frame.rounding == 0) {
                EXPECT_EQ(window.damageSwaps, damageSwaps + 1) << frame.what << ": the window is told what changed";
            }
            EXPECT_LE(painter.Repainted(),
                      showing >= Showing::Keeps ? std::min(frame.most, frame.mostInPlace) : frame.most)
                << frame.what;
            EXPECT_LE(LargestDifference(window.Picture(), reference.Capture(drawing)), copies ? frame.rounding : 0)
                << frame.what << ", " << static_cast<int>(showing);
            EXPECT_THAT(std::span(window.shown.pixels).first(4), testing::ElementsAre(0x1d, 0x18, 0x38, 255))
                << frame.what;  // a bar
        }
    }
}

// A picture that moves by whole pixels, as a map does under a finger, over which some things stand still and one
// moves on its own: what moved with the picture is moved, not painted, and each frame still shows what painting it
// whole would.
TEST(RepaintTest, APictureMovedByWholePixelsRepaintsWhatDidNotMoveWithIt) {
    struct Move {
        const char* what;
        Vec2 world{0};        // where the picture stands
        float bob = 0;        // of the quad that moves on its own as well
        float mostMoved = 1;  // of the picture painted again, where the context can copy a picture
    };
    const Move moves[] = {
        {.what = "the first"},
        {.what = "up by seven", .world = {0, 7}},  // the picture starts to be kept
        {.what = "up by seven again", .world = {0, 14}, .bob = 3, .mostMoved = 0.45f},
        {.what = "a pause, while the bob goes on", .world = {0, 14}, .bob = 5, .mostMoved = 0.45f},
        {.what = "down and across", .world = {-3, 2}, .bob = 1, .mostMoved = 0.45f},
        {.what = "by a fraction", .world = {-3, 2.5f}, .bob = 1},
        {.what = "whole pixels from there", .world = {-3, -9.5f}, .bob = 2},  // kept anew
        {.what = "and again", .world = {-3, -21.5f}, .bob = 2, .mostMoved = 0.45f},
        {.what = "out of sight and back", .world = {-3, -700.5f}, .bob = 2},
    };
    for (const Showing showing : {Showing::Blits, Showing::Draws, Showing::Keeps, Showing::TakesDamage}) {
        Painters painters(showing);
        auto& [codec, window, whole, painter, reference] = painters;
        const TextureId scenery = painters.Texture(Gradient());
        const TextureId dot = painters.Texture(kDot);

        Drawing drawing;
        window.SetPicture({300, 200});
        for (const Move& move : moves) {
            const auto add = [&](const Rect& area, TextureId texture, const Color& color) {
                drawing.Add(Quad::Of(area, {}, texture, {{0, 0}, {1, 1}}, color));
            };
            const auto world = [&](Vec2 at) { return at + move.world; };
            drawing.Begin({300, 200}, {0.1f, 0.2f, 0.3f});
            add({world({-40.3f, -60.2f}), world({340.1f, 260.4f})}, scenery, {});
            // Dots that look alike, in a row, and one clipped by a frame that stands still.
            for (int column = 0; column < 6; ++column) {
                add({world({20.5f + 45 * column, 30.25f}), world({50.5f + 45 * column, 52.75f})}, dot, {});
            }
            // One that the bar hides until the picture moves down.
            add({world({60, 165}), world({90, 172})}, dot, {});
            drawing.SetClip(Rect{{100, 60}, {220, 150}});
            add({world({90.2f, 80.6f}), world({170.9f, 170.1f})}, scenery, {1, 1, 1, 0.8f});
            drawing.SetClip(std::nullopt);
            add({world({150, 100 + move.bob}), world({183.3f, 121.1f + move.bob})}, dot, {1, 1, 1, 0.7f});
            // What stands still over it: an opaque bar and a blended badge.
            add({{0, 170}, {300, 200}}, TextureId::None, {0.3f, 0.1f, 0.5f});
            add({{240.5f, 20.5f}, {280.5f, 60.5f}}, dot, {1, 1, 1, 0.6f});

            painter.Present(drawing, false);
            const bool copies = showing != Showing::Draws;
            EXPECT_LE(painter.Repainted(), copies ? move.mostMoved : 1.0f) << move.what << ", " << int(showing);
            // What stands still over it is laid over it as a picture of its own, which rounds once more.
            EXPECT_LE(LargestDifference(window.Picture(), reference.Capture(drawing)), 1)
                << move.what << ", " << static_cast<int>(showing);
            EXPECT_THAT(std::span(window.shown.pixels).first(4), testing::ElementsAre(0x1d, 0x18, 0x38, 255))
                << move.what;  // a bar
        }
    }
}

// What changes from one frame to the next at the back of the picture and over it.
struct BackFrame {
    const char* what;
    bool cover = false;    // an opaque rectangle over part of the back
    uint8_t counter = 0;   // the colour of a small quad at the back that changes now and then
    uint8_t letter = 255;  // the texels of a blended quad at the back
    Color background{0.2f, 0.1f, 0};
    PixelSize size{300, 200};
    bool whole = false;     // painted whole, as while a popup's dimming fades in over it
    bool backShown = true;  // the back painted as one quad over the picture
    float most = 1;         // of the picture painted again, in a window that keeps it
};

// Quads that stay the same are painted once, while frames are painted whole, and copied from then on at the back of
// the picture, under a quad that moves on every frame and around one near the back that blinks on every frame, under
// quads that stay. A frame shows what a painter that never saw the frames before would paint, and a quad at the back
// that changes again and again stops being a part of the back, so that it repaints only itself.
TEST(RepaintTest, TheStillOfTheBackShowsWhatItsQuadsWould) {
    const BackFrame frames[] = {
        {.what = "the first", .backShown = false},
        // A still of the back pays only for frames painted whole, and not for the one painted whole as a still went.
        {.what = "painted whole again", .whole = true, .backShown = false},
        {.what = "and again, now over a still of the back", .whole = true},
        {.what = "only the mover moved", .most = 0.08f},
        {.what = "a cover came over the back", .cover = true, .most = 0.25f},
        {.what = "the cover went", .most = 0.25f},
        {.what = "the counter changed, and the still went", .counter = 100, .backShown = false},
        {.what = "the counter stayed, and no still came", .counter = 100, .backShown = false, .most = 0.08f},
        {.what = "painted whole", .counter = 100, .whole = true, .backShown = false},
        {.what = "painted whole again", .counter = 100, .whole = true, .backShown = false},
        // The quads before the counter, which changed a moment ago, make the still.
        {.what = "and again, now over a still without the counter", .counter = 100, .whole = true},
        {.what = "the counter changed again", .counter = 200, .most = 0.1f},
        {.what = "a letter changed, and the still went", .counter = 200, .letter = 60, .backShown = false},
        {.what = "the background changed",
         .counter = 200,
         .letter = 60,
         .background = {0, 0.3f, 0.6f},
         .backShown = false},
        {.what = "the window grew",
         .counter = 200,
         .letter = 60,
         .background = {0, 0.3f, 0.6f},
         .size = {340, 230},
         .backShown = false},
    };
    const ImageCodec codec;
    const Bitmap dot{2, 2, 4, {255, 0, 0, 255, 0, 0, 255, 128, 0, 255, 0, 255, 0, 0, 0, 0}};
    const Vec2 moverSize{33.3f, 21.1f};
    for (const Showing showing : {Showing::Blits, Showing::Keeps, Showing::TakesDamage}) {
        FramebufferWindow window(showing);
        GlPainter painter(window, codec);
        const TextureId letter = painter.CreateTexture({4, 4, 1, std::vector<uint8_t>(16, 255)});
        const TextureId gradient = painter.CreateTexture(Gradient());
        const TextureId mover = painter.CreateTexture(dot);
        uint8_t letterNow = 255;
        Drawing drawing;
        for (const BackFrame& frame : frames) {
            if (frame.letter != letterNow) {
                letterNow = frame.letter;
                painter.UpdateTexture(letter, 0, 0, {4, 4, 1, std::vector<uint8_t>(16, letterNow)});
            }
            const auto add = [&](const Rect& area, TextureId texture, const Color& color) {
                drawing.Add(Quad::Of(area, {}, texture, {{0, 0}, {1, 1}}, color));
            };
            drawing.Begin(frame.size, frame.background);
            add({{0, 0}, Vec2(frame.size)}, TextureId::None, {0.3f, 0.3f, 0.3f, 0.8f});
            const auto index = static_cast<float>(&frame - frames);
            add({{250, 165}, {270, 185}}, TextureId::None, {index / 16, 1, 0});
            // Two more that blink: one with a small badge over it and nothing large, and one that an opaque panel
            // hides, with a label over it on the panel, which stays in the still.
            add({{20, 150}, {40, 170}}, TextureId::None, {1, index / 16, 0});
            add({{180, 40}, {200, 60}}, TextureId::None, {0, index / 16, 1});
            // A board of opaque tiles, none large enough to be cut, a blended one over them and a letter.
            for (int tile = 0; tile < 5; ++tile) {
                add({{10.5f + 55 * tile, 20.2f}, {60.5f + 55 * tile, 70.2f}}, TextureId::None,
                    {0.1f * tile, 0.5f, 0.9f});
            }
            add({{5.3f, 60.1f}, {140.7f, 110.9f}}, gradient, {});
            add({{30.5f, 160.5f}, {45.5f, 175.5f}}, TextureId::None, {1, 1, 1, 0.5f});
            add({{160, 20}, {230, 80}}, TextureId::None, {0.9f, 0.9f, 0.8f});
            add({{185.5f, 45.5f}, {215.5f, 70.5f}}, TextureId::None, {0.5f, 0, 0, 0.5f});
            Quad text = Quad::Of({{150, 80}, {190, 120}}, {}, letter, {{0, 0}, {1, 1}}, {1, 1, 0, 0.5f});
            text.sharpness = 4;
            drawing.Add(text);
            add({{200, 150}, {220, 160}}, TextureId::None, {frame.counter / 255.0f, 0, 1});
            // Over the first blinker a small badge and a large shade, which are painted again over it, and so both stay
            // in the still; and quads of the back in a clip and under a mask.
            add({{262.5f, 175.5f}, {275.5f, 188.5f}}, TextureId::None, {1, 1, 1, 0.6f});
            add({{225.5f, 139.5f}, {300, 200}}, TextureId::None, {0, 0.5f, 0.5f, 0.4f});
            drawing.SetClip(Rect{{100, 160}, {140, 190}});
            add({{90.2f, 150.2f}, {150.2f, 199.2f}}, TextureId::None, {0.8f, 0.2f, 0.2f});
            drawing.SetClip(std::nullopt);
            drawing.SetMask(AlphaMask{.area = {{150, 160}, {190, 190}}, .texture = gradient});
            add({{145.5f, 155.5f}, {195.5f, 195.5f}}, TextureId::None, {0.2f, 0.8f, 0.2f});
            drawing.SetMask(std::nullopt);
            if (frame.cover) add({{30.5f, 10.5f}, {150.5f, 90.5f}}, TextureId::None, {0, 0, 0.5f});
            const Vec2 moverAt{40.5f + index, 130.3f};
            add({moverAt, moverAt + moverSize}, mover, {1, 1, 1, 0.7f});

            window.SetPicture(frame.size);
            painter.Present(drawing, frame.whole);
            if (showing >= Showing::Keeps) EXPECT_LE(painter.Repainted(), frame.most) << frame.what;
            // Without the still, the quads at the back paint 1.4 of the picture or more; with it, they paint it once,
            // and what changes over it, and all that lies where the blinker under the shade does, but nothing where the
            // panel hides its blinker.
            if (!frame.backShown) {
                EXPECT_GT(painter.Overdraw(), 1.4f) << frame.what;
            } else if (!frame.cover) {
                EXPECT_LT(painter.Overdraw(), 1.07f) << frame.what;
            }

            // A painter that never saw a frame before paints every quad.
            OffscreenSurface whole;
            GlPainter fresh(whole, codec);
            EXPECT_EQ(fresh.CreateTexture({4, 4, 1, std::vector<uint8_t>(16, letterNow)}), letter);
            EXPECT_EQ(fresh.CreateTexture(Gradient()), gradient);
            EXPECT_EQ(fresh.CreateTexture(dot), mover);
            EXPECT_EQ(LargestDifference(window.Picture(), fresh.Capture(drawing)), 0)
                << frame.what << ", " << static_cast<int>(showing);
        }
    }
}

// A disc on a square of clear texels, turning about its centre as rays do: each frame repaints only around the disc,
// not the whole box that the turned square's corners span, and shows what painting it whole would.
TEST(RepaintTest, ATurningQuadRepaintsOnlyWhereItsTexelsShow) {
    constexpr int kSide = 32;
    Bitmap disc{kSide, kSide, 4, {}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float from = glm::length(Vec2(x, y) + 0.5f - Vec2(kSide / 2));
            const auto alpha = static_cast<uint8_t>(from < 13 ? 255 : from < 15 ? 128 : 0);
            disc.pixels.insert(disc.pixels.end(), {uint8_t(8 * x), uint8_t(8 * y), 200, alpha});
        }
    }
    const PixelSize size{300, 200};
    const Vec2 centre{150.3f, 99.6f};
    constexpr float kHalf = 50;
    // The turned square's corners span 141 pixels a side at 45 degrees; the disc, 100 at any angle.
    constexpr float kMostAroundTheDisc = 108.0f * 108.0f / (300 * 200);
    for (const Showing showing : {Showing::Keeps, Showing::TakesDamage}) {
        Painters painters(showing);
        auto& [codec, window, whole, painter, reference] = painters;
        const TextureId scenery = painters.Texture(Gradient());
        const TextureId turning = painters.Loaded(disc, "turning-disc.png");
        FramebufferWindow wholeWindow(Showing::Draws);
        GlPainter wholly(wholeWindow, codec);
        EXPECT_EQ(wholly.CreateTexture(Gradient()), scenery);
        EXPECT_EQ(wholly.LoadTexture(std::filesystem::path(testing::TempDir()) / "turning-disc.png", 0, false),
                  turning);
        Drawing drawing;
        int frame = 0;
        for (const float degrees : {30.0f, 37.0f, 44.0f, 51.0f, 58.0f}) {
            const float turn = degrees * std::numbers::pi_v<float> / 180;
            const Affine around{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, centre};
            drawing.Begin(size, {0, 0, 0});
            drawing.Add(Quad::Of({{10.3f, 20.7f}, {290.1f, 180.4f}}, {}, scenery, {{0, 0}, {1, 1}}, {}));
            drawing.Add(
                Quad::Of({Vec2(-kHalf), Vec2(kHalf)}, around, turning, {{0, 0}, {1, 1}}, {1, 0.9f, 0.5f, 0.6f}));
            window.SetPicture(size);
            painter.Present(drawing, false);
            wholeWindow.SetPicture(size);
            wholly.Present(drawing, true);
            // The second frame paints the scenery as a still.
            if (frame++ > 1) {
                EXPECT_GT(painter.Repainted(), 0) << degrees;
                EXPECT_LE(painter.Repainted(), kMostAroundTheDisc) << degrees << ", " << static_cast<int>(showing);
            }
            EXPECT_EQ(LargestDifference(window.Picture(), wholeWindow.Picture()), 0)
                << degrees << ", " << static_cast<int>(showing);
        }
    }
}

// The painter remembers which quads are opaque from one frame to the next; a quad that stays in its place but whose
// colour or texels now let what lies under it show must blend again. Each frame is compared with a painter that never
// saw the frames before it.
TEST(RepaintTest, AQuadOpaqueBeforeBlendsOnceWhatIsUnderItShowsThrough) {
    const struct {
        const char* what;
        bool solid;
        float x;
        float alpha;
    } frames[] = {
        {"opaque", true, 20, 1},
        {"moved, still opaque", true, 30, 1},
        {"its colour translucent, in place", true, 30, 0.5f},
        {"opaque again", true, 30, 1},
        {"its texels translucent, in place", false, 30, 1},
    };
    Painters painters(Showing::Keeps);
    auto& [codec, window, whole, painter, reference] = painters;
    const Bitmap solidTexels{4, 4, 4, std::vector<uint8_t>(64, 255)};
    Bitmap clearTexels = solidTexels;
    for (size_t alpha = 3; alpha < clearTexels.pixels.size(); alpha += 4) clearTexels.pixels[alpha] = 128;
    const TextureId solid = painters.Loaded(solidTexels, "solid.png");
    const TextureId clear = painters.Loaded(clearTexels, "clear.png");
    const PixelSize size{120, 80};
    for (const auto& frame : frames) {
        Drawing drawing;
        drawing.Begin(size, {0, 0, 0});
        drawing.Add(Quad::Of({{0, 0}, {120, 80}}, {}, TextureId::None, {{0, 0}, {1, 1}}, {1, 0, 0}));
        drawing.Add(Quad::Of({{frame.x, 10}, {frame.x + 50, 60}}, {}, frame.solid ? solid : clear, {{0, 0}, {1, 1}},
                             {1, 1, 1, frame.alpha}));
        window.SetPicture(size);
        painter.Present(drawing, false);

        GlPainter fresh(whole, codec);
        for (const char* name : {"solid.png", "clear.png"}) {
            fresh.LoadTexture(std::filesystem::path(testing::TempDir()) / name, 0, false);
        }
        EXPECT_EQ(LargestDifference(window.Picture(), fresh.Capture(drawing)), 0) << frame.what;
    }
}

}  // namespace
}  // namespace Engine
