/*
 * Inverts transforms, parses colours and reads single pixels from a bitmap. The first two return
 * nothing for input they can't use.
 */
#include "engine/platform/geometry.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/platform/images.h"

namespace Engine {

std::optional<Affine> Affine::Inverse() const {
    const float determinant = Determinant();
    // Rejects zero, infinity and NaN, and also values so small that dividing by them could
    // overflow.
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // Moves the origin back through the inverted axes: a scale of 2 with origin (6, 0) gets the
    // inverse origin (-3, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x00ff00},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xff8000}, {"purple", 0xa020f0},
    };
    for (const auto& [name, rgb] : kNames) {
        if (text == name) return Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Any character that is not a hex digit stops the parse early. A lone "#" and overlong digits
    // pass here and fail on length below.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Doubles each digit: "#f80" becomes 0xff8800.
        case 3: return Hex((bits & 0xf00) * 0x1100 + (bits & 0xf0) * 0x110 + (bits & 0xf) * 0x11);
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
        default: return std::nullopt;
    }
}

Color Bitmap::At(int x, int y) const {
    // Four parts per pixel, row by row. An `x` equal to `width` lands on the next row, not on an
    // error.
    const size_t first = (static_cast<size_t>(y) * width + x) * 4;
    const auto part = [&](size_t index) { return static_cast<float>(pixels.at(first + index)) / 255; };
    return {part(0), part(1), part(2), part(3)};
}

}  // namespace Engine
