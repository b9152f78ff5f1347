#include "engine/text/distance_field.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kFar = 1e9f;

// Squared distances to a shape, by Felzenszwalb and Huttenlocher's lower envelope of parabolas.
class SquaredDistances {
public:
    SquaredDistances(int width, int height, float initial)
        : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, initial) {}

    float& At(int x, int y) { return cells_[static_cast<size_t>(y) * width_ + x]; }

    void Spread() {
        for (int x = 0; x < width_; ++x) SpreadLine(&At(x, 0), width_, height_);
        for (int y = 0; y < height_; ++y) SpreadLine(&At(0, y), 1, width_);
    }

private:
    struct Parabola {
        float centre;
        float height;
        float from;  // where it becomes the lowest
    };

    void SpreadLine(float* line, ptrdiff_t stride, int length) {
        envelope_.clear();
        for (int i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), line[i * stride], -kFar};
            if (next.height >= kFar) continue;
            for (; !envelope_.empty(); envelope_.pop_back()) {
                const Parabola& last = envelope_.back();
                next.from = ((next.height - last.height) / (next.centre - last.centre) + next.centre + last.centre) / 2;
                if (next.from > last.from) break;
            }
            envelope_.push_back(next);
        }
        size_t lowest = 0;
        for (int i = 0; i < length && !envelope_.empty(); ++i) {
            const auto at = static_cast<float>(i);
            while (lowest + 1 < envelope_.size() && envelope_[lowest + 1].from < at) ++lowest;
            const Parabola& parabola = envelope_[lowest];
            line[i * stride] = parabola.height + (at - parabola.centre) * (at - parabola.centre);
        }
    }

    int width_;
    int height_;
    std::vector<float> cells_;
    std::vector<Parabola> envelope_;
};

}  // namespace

Bitmap HalfSizeDistanceField(const Bitmap& coverage, int reach) {
    Bitmap field{(coverage.width + 1) / 2 + 2 * reach, (coverage.height + 1) / 2 + 2 * reach, 1, {}};
    SquaredDistances toInk(field.width * 2, field.height * 2, kFar);
    SquaredDistances toPaper(field.width * 2, field.height * 2, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const uint8_t ink = coverage.pixels[static_cast<size_t>(y) * coverage.width + x];
            if (ink == 0) continue;
            // A partly covered pixel tells how far its centre is from the edge.
            const float depth = static_cast<float>(ink) / 255 - 0.5f;
            toInk.At(x + 2 * reach, y + 2 * reach) = depth < 0 ? depth * depth : 0;
            toPaper.At(x + 2 * reach, y + 2 * reach) = ink == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    toInk.Spread();
    toPaper.Spread();

    const auto depthAt = [&](int x, int y) { return std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y)); };
    for (int y = 0; y < field.height * 2; y += 2) {
        for (int x = 0; x < field.width * 2; x += 2) {
            const float depth = (depthAt(x, y) + depthAt(x + 1, y) + depthAt(x, y + 1) + depthAt(x + 1, y + 1)) / 8;
            const float value = std::clamp(0.5f + depth / static_cast<float>(2 * reach), 0.0f, 1.0f);
            field.pixels.push_back(static_cast<uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}

}  // namespace Engine
