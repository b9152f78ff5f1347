#include "engine/platform/native/texel_coverage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Vertex = Drawing::Vertex;

// 64 x 64 texels: clear on the left, half transparent at the top right, opaque at the bottom right, with one clear
// hole in the opaque part.
TexelCoverage Picture() {
    std::vector<uint8_t> pixels(size_t{64} * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool hole = x >= 48 && x < 52 && y >= 48 && y < 52;
            pixels[size_t{4} * (y * 64 + x) + 3] = x < 32 || hole ? 0 : y < 32 ? 128 : 255;
        }
    }
    TexelCoverage coverage;
    coverage.AddRows(pixels.data(), 64, 64);
    return coverage;
}

std::array<Vertex, 4> QuadOf(std::array<Vec2, 4> corners, std::array<Vec2, 4> uvs) {
    std::array<Vertex, 4> quad{};
    for (size_t i = 0; i < 4; ++i) quad[i] = {corners[i], uvs[i], {255, 255, 255, 255}, 0, 0, 0};
    return quad;
}

Vec2 UvAt(const std::array<Vertex, 4>& quad, Vec2 point) {
    // The quads below are rectangles, so two edges from the first corner span them.
    const Vec2 s = quad[1].position - quad[0].position;
    const Vec2 t = quad[3].position - quad[0].position;
    const Vec2 offset = point - quad[0].position;
    const float alongS = glm::dot(offset, s) / glm::dot(s, s);
    const float alongT = glm::dot(offset, t) / glm::dot(t, t);
    return quad[0].uv + (quad[1].uv - quad[0].uv) * alongS + (quad[3].uv - quad[0].uv) * alongT;
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners)
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    return bounds;
}

TEST(CutByCoverage, PaintsEveryPixelThatShowsOnceAndSamplesItAsTheWholeQuad) {
    const TexelCoverage texels = Picture();
    const std::array<Vec2, 4> uvs{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    const Rect all{{0, 0}, {300, 300}};
    PixelCover nothing;
    nothing.Reset({300, 300});
    // Across the opaque part and the half transparent one.
    PixelCover panel = nothing;
    panel.Add({{150.3f, 60.6f}, {290, 250.2f}});
    struct Case {
        const char* name;
        std::array<Vertex, 4> quad;
        Rect clip;
        const PixelCover& over;
    };
    const Case cases[] = {
        {"upright", QuadOf({Vec2(10, 20), Vec2(266, 20), Vec2(266, 276), Vec2(10, 276)}, uvs), all, nothing},
        {"turned by a quarter", QuadOf({Vec2(266, 20), Vec2(266, 276), Vec2(10, 276), Vec2(10, 20)}, uvs), all,
         nothing},
        {"mirrored", QuadOf({Vec2(266, 20), Vec2(10, 20), Vec2(10, 276), Vec2(266, 276)}, uvs), all, nothing},
        {"clipped",
         QuadOf({Vec2(10, 20), Vec2(266, 20), Vec2(266, 276), Vec2(10, 276)}, uvs),
         {{100, 0}, {200, 150}},
         nothing},
        {"under a panel", QuadOf({Vec2(10, 20), Vec2(266, 20), Vec2(266, 276), Vec2(10, 276)}, uvs), all, panel},
    };
    for (const auto& [name, quad, clip, over] : cases) {
        SCOPED_TRACE(name);
        std::vector<Vertex> pieces;
        std::vector<Cover> covers;
        ASSERT_TRUE(CutByCoverage(quad, texels, true, clip, 300, 32, &over, pieces, covers));
        ASSERT_EQ(pieces.size(), covers.size() * 4);
        EXPECT_LT(covers.size(), 40u);
        bool someOpaque = false;
        for (size_t piece = 0; piece < covers.size(); ++piece) {
            const auto corners = std::span(pieces).subspan(piece * 4, 4);
            for (const Vertex& corner : corners) {
                EXPECT_NEAR(corner.uv.x, UvAt(quad, corner.position).x, 1e-5);
                EXPECT_NEAR(corner.uv.y, UvAt(quad, corner.position).y, 1e-5);
            }
            // The same winding as the quad's, so that nothing culls it.
            const Vec2 a = corners[1].position - corners[0].position;
            const Vec2 b = corners[3].position - corners[0].position;
            const Vec2 qa = quad[1].position - quad[0].position;
            const Vec2 qb = quad[3].position - quad[0].position;
            EXPECT_EQ(a.x * b.y - a.y * b.x > 0, qa.x * qb.y - qa.y * qb.x > 0);
            EXPECT_NE(covers[piece], Cover::Hidden);
            someOpaque = someOpaque || covers[piece] == Cover::Opaque;
        }
        EXPECT_TRUE(someOpaque);

        std::vector<Rect> painted;
        painted.reserve(covers.size());
        for (size_t piece = 0; piece < covers.size(); ++piece)
            painted.push_back(BoundsOf(std::span(pieces).subspan(piece * 4, 4)));
        // The quads and clips lie on whole pixels; each pixel that shows is sampled at its centre.
        const Rect shown = BoundsOf(quad).Intersection(clip);
        int paintedClear = 0;  // painted, yet reaching nothing visible
        int paintedOver = 0;   // painted, yet hidden
        for (int row = static_cast<int>(shown.min.y); row < static_cast<int>(shown.max.y); ++row) {
            for (int column = static_cast<int>(shown.min.x); column < static_cast<int>(shown.max.x); ++column) {
                const float x = static_cast<float>(column) + 0.5f;
                const float y = static_cast<float>(row) + 0.5f;
                const Vec2 uv = UvAt(quad, {x, y});
                const auto [first, last] = texels.Reached(uv, uv);
                const bool hidden = over.Hides({{x, y}, {x, y}});
                int paintedBy = 0;
                Cover cover = Cover::Hidden;
                for (size_t piece = 0; piece < covers.size(); ++piece) {
                    if (painted[piece].Contains({x, y})) {
                        ++paintedBy;
                        cover = covers[piece];
                    }
                }
                ASSERT_LE(paintedBy, 1) << x << ", " << y;
                if (texels.AnyVisible(first, last) && !hidden) ASSERT_EQ(paintedBy, 1) << x << ", " << y;
                if (cover == Cover::Opaque) ASSERT_TRUE(texels.AllOpaque(first, last)) << x << ", " << y;
                if (paintedBy == 1 && !texels.AnyVisible(first, last)) ++paintedClear;
                if (paintedBy == 1 && hidden) ++paintedOver;
            }
        }
        // Blended pieces are drawn in to what shows: all that they paint of nothing is the clear hole in the opaque
        // part, whose pixels (12 x 12 of those unclipped) lie inside what shows.
        EXPECT_LE(paintedClear, 144);
        // Each piece that the panel partly hides is drawn in to what it leaves in sight, all but the two at its corners
        // inside the quad, of which it hides less than one piece in all.
        EXPECT_LE(paintedOver, 32 * 32);
    }
}

TEST(CutByCoverage, LeavesAloneWhatItCannotCutAndBlendsWhatMayNotBeOpaque) {
    const TexelCoverage texels = Picture();
    const std::array<Vec2, 4> uvs{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    std::vector<Vertex> pieces;
    std::vector<Cover> covers;
    const Rect all{{0, 0}, {300, 300}};

    const auto slanted = QuadOf({Vec2(150, 10), Vec2(290, 150), Vec2(150, 290), Vec2(10, 150)}, uvs);
    EXPECT_FALSE(CutByCoverage(slanted, texels, true, all, 300, 32, nullptr, pieces, covers));
    const auto upright = QuadOf({Vec2(10, 20), Vec2(266, 20), Vec2(266, 276), Vec2(10, 276)}, uvs);
    EXPECT_FALSE(CutByCoverage(upright, TexelCoverage(), true, all, 300, 32, nullptr, pieces, covers));
    EXPECT_TRUE(pieces.empty());

    ASSERT_TRUE(CutByCoverage(upright, texels, false, all, 300, 32, nullptr, pieces, covers));
    EXPECT_FALSE(covers.empty());
    for (const Cover cover : covers) EXPECT_EQ(cover, Cover::Blends);

    // Only the clear left half in sight.
    pieces.clear();
    covers.clear();
    ASSERT_TRUE(CutByCoverage(upright, texels, true, {{0, 0}, {120, 300}}, 300, 32, nullptr, pieces, covers));
    EXPECT_TRUE(covers.empty());
}

// Two panels side by side, the seam between them off the pixels' centres.
TEST(PixelCover, HidesWhatEveryPixelThatItTouchesLiesUnder) {
    PixelCover cover;
    cover.Reset({100, 100});
    cover.Add({{10.3f, 20}, {30.2f, 40}});
    cover.Add({{30.2f, 20}, {50, 40}});
    const struct {
        Rect area;
        bool hidden;
    } cases[] = {
        {{{12, 22}, {48, 38}}, true},              // across the seam
        {{{9.9f, 20}, {50, 40}}, true},            // touching no pixel centre beyond the panels
        {{{9.4f, 20}, {50, 40}}, false},           // pixel 9's centre
        {{{12, 22}, {48, 41}}, false},             // row 40's centres
        {{{60.6f, 60.6f}, {61.4f, 61.4f}}, true},  // touching no pixel centre at all
        {{{120, 0}, {130, 10}}, true},             // beyond the picture
        {{{-5, 22}, {20, 30}}, false},
    };
    for (const auto& [area, hidden] : cases) {
        EXPECT_EQ(cover.Hides(area), hidden)
            << area.min.x << ", " << area.min.y << " to " << area.max.x << ", " << area.max.y;
    }
    EXPECT_TRUE(cover.Meets({{0, 0}, {11, 21}}));
    EXPECT_FALSE(cover.Meets({{50, 0}, {100, 100}}));
    cover.Reset({100, 100});
    EXPECT_FALSE(cover.Hides({{12, 22}, {48, 38}}));
}

TEST(TexelCoverage, TellsOpaqueAndVisibleTexelsApart) {
    const TexelCoverage texels = Picture();
    struct Case {
        PixelSize first, last;
        bool opaque, visible;
    };
    const Case cases[] = {
        {{0, 0}, {31, 63}, false, false},  {{0, 0}, {32, 0}, false, true},     {{32, 32}, {47, 63}, true, true},
        {{32, 31}, {47, 63}, false, true}, {{48, 48}, {51, 51}, false, false}, {{47, 48}, {51, 51}, false, true},
    };
    for (const auto& [first, last, opaque, visible] : cases) {
        SCOPED_TRACE(testing::Message() << first.x << "," << first.y << " to " << last.x << "," << last.y);
        EXPECT_EQ(texels.AllOpaque(first, last), opaque);
        EXPECT_EQ(texels.AnyVisible(first, last), visible);
    }
    EXPECT_FALSE(TexelCoverage().AllOpaque({0, 0}, {0, 0}));
    EXPECT_TRUE(TexelCoverage().AnyVisible({0, 0}, {0, 0}));
}

}  // namespace
}  // namespace Engine
