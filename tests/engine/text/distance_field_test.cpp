#include "engine/text/distance_field.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A ring drawn with smooth edges: coverage is how much of a pixel lies between the two radii.
Bitmap Ring(int size, Vec2 centre, float inner, float outer) {
    Bitmap coverage{size, size, 1, {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = glm::length(Vec2(x, y) - centre);
            const float ink =
                std::clamp(outer - distance + 0.5f, 0.0f, 1.0f) * std::clamp(distance - inner + 0.5f, 0.0f, 1.0f);
            coverage.pixels.push_back(static_cast<uint8_t>(std::lround(255 * ink)));
        }
    }
    return coverage;
}

// Every cell, the far corners included, holds its distance to the nearer edge, which the sweeps carry from the edge.
TEST(DistanceField, HoldsTheDistanceToTheNearestEdgeInEveryCell) {
    constexpr int kReach = 15;
    const struct {
        const char* shape;
        int size;
        Vec2 centre;
        float inner;
        float outer;
    } cases[] = {
        {"disc", 90, {45, 45}, 0, 40},
        {"ring off the middle", 120, {50, 70}, 18, 42},
        {"thin ring", 64, {32, 31.5f}, 20, 24},
    };
    for (const auto& c : cases) {
        const Bitmap field = HalfSizeDistanceField(Ring(c.size, c.centre, c.inner, c.outer), kReach);
        ASSERT_EQ(field.width, (c.size + 1) / 2 + 2 * kReach) << c.shape;
        ASSERT_EQ(field.height, field.width) << c.shape;
        int worst = 0;
        for (int y = 0; y < field.height; ++y) {
            for (int x = 0; x < field.width; ++x) {
                // A cell stands between four pixels of the coverage; depth is in the field's pixels.
                const Vec2 middle = Vec2((x - kReach) * 2, (y - kReach) * 2) + 0.5f;
                const float distance = glm::length(middle - c.centre);
                const float depth = std::min(c.outer - distance, c.inner > 0 ? distance - c.inner : c.outer) / 2;
                const float expected = 255 * std::clamp(0.5f + depth / (2 * kReach), 0.0f, 1.0f);
                const int error = static_cast<int>(std::abs(expected - field.pixels[y * field.width + x]));
                worst = std::max(worst, error);
            }
        }
        EXPECT_LE(worst, 4) << c.shape;
    }
}

}  // namespace
}  // namespace Engine
