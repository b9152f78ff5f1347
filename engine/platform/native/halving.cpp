/*
 * Shrinks an RGBA picture to half size, rounded up: one function sizes the bitmap, the other fills
 * it in a single pass without row padding.
 */
#include "engine/platform/native/halving.h"

#include <algorithm>

namespace Engine {

void HalveInto(const uint8_t* pixels, int width, int height, ptrdiff_t pitch, uint8_t* out) {
    const auto at = [&](int x, int y) {
        // Clamping repeats the edge: at width 5 the third output pixel reads column 4 twice, not
        // past the row. The pitch counts bytes.
        return pixels + (std::min(y, height - 1) * pitch) + (4 * std::min(x, width - 1));
    };
    for (int y = 0; y < (height + 1) / 2; ++y) {
        for (int x = 0; x < (width + 1) / 2; ++x, out += 4) {
            const uint8_t* const corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                              at(2 * x + 1, 2 * y + 1)};
            int alpha = 0;
            for (const uint8_t* corner : corners) alpha += corner[3];
            for (int part = 0; part < 3; ++part) {
                int sum = 0;
                for (const uint8_t* corner : corners) sum += corner[part] * corner[3];
                // Four clear pixels would divide by zero, so they give black. Red 200 at alpha 255
                // beside three clear pixels gives (51000 + 127) / 255 = 200, undimmed, while alpha
                // drops to 64.
                out[part] = alpha == 0 ? 0 : static_cast<uint8_t>((sum + alpha / 2) / alpha);
            }
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
}

Bitmap Halve(const uint8_t* pixels, int width, int height, ptrdiff_t pitch) {
    Bitmap half{(width + 1) / 2, (height + 1) / 2, 4, {}};
    half.pixels.resize(size_t{4} * half.width * half.height);
    HalveInto(pixels, width, height, pitch, half.pixels.data());
    return half;
}

}  // namespace Engine
