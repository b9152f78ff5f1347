/*
 * Builds floats, ranges and identifiers from the 32-bit words of NextBits.
 */
#include "engine/platform/system.h"

#include <fmt/format.h>

namespace Engine {

float IRandom::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(NextBits() >> 8) / (1 << 24);
}

float IRandom::Range(float min, float max) {
    return min + (max - min) * Value();
}

int IRandom::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // From 0 to 10, bits of 2^31 give 5.
    return static_cast<int>(min + static_cast<int64_t>(NextBits() * span >> 32));
}

std::string IRandom::Guid() {
    std::string digits;
    for (int word = 0; word < 4; ++word) digits += fmt::format("{:08x}", NextBits());
    return digits;
}

}  // namespace Engine
