#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/native/image_codec.h"

namespace Engine {

/// The largest difference of one channel between two pictures; 255 where their sizes differ.
inline int LargestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = one.pixels.size() == other.pixels.size() ? 0 : 255;
    for (size_t at = 0; at < std::min(one.pixels.size(), other.pixels.size()); ++at) {
        largest = std::max(largest, std::abs(one.pixels[at] - other.pixels[at]));
    }
    return largest;
}

/// 16 x 16 texels whose colour runs across and down: opaque in the upper half, fading from left to right in the lower,
/// so that scaling, blending and a copy that is off by a texel all show.
inline Bitmap Gradient() {
    Bitmap gradient{16, 16, 4, {}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto alpha = static_cast<uint8_t>(y < 8 ? 255 : 255 - 16 * x);
            gradient.pixels.insert(gradient.pixels.end(), {uint8_t(16 * x), uint8_t(16 * y), 128, alpha});
        }
    }
    return gradient;
}

}  // namespace Engine
