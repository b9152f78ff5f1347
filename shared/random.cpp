#include "shared/random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Jastrel::Shared {
namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedBase = 161803398;

std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t NotNegative(std::int32_t value) {
    return value < 0 ? value + kBig : value;
}

}  // namespace

int VantRandom::Next(int range) {
    seed_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed_) * 1664525U + 1013904223U);
    const float unit = static_cast<float>(seed_) * 0x1p-32F + 0.5F;
    const auto drawn = static_cast<std::int64_t>(std::floor(unit * static_cast<float>(range)));
    return static_cast<int>(std::min<std::int64_t>(drawn, kBig));
}

int VantRandom::NextIndex(int count) {
    return std::max(0, std::min(Next(count), count - 1));
}

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    std::int32_t previous = kSeedBase - (seed == std::numeric_limits<std::int32_t>::min() ? kBig : std::abs(seed));
    std::int32_t current = 1;
    state_[55] = previous;
    // Entry 21 * i % 55, stepped without dividing.
    for (std::size_t i = 1, at = 21; i < 55; ++i, at = at < 34 ? at + 21 : at - 34) {
        state_[at] = current;
        previous = std::exchange(current, NotNegative(Minus(previous, current)));
    }
    // Each entry takes away entry 1 + (i + 30) % 55: one not yet stirred in this round up to entry 24, one already
    // stirred from entry 25 on. Split there, the loops divide nothing and the compiler can do several entries at once;
    // a board's set-up seeds a generator for each shuffle of its cars.
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 1; i <= 24; ++i) state_[i] = NotNegative(Minus(state_[i], state_[i + 31]));
        for (std::size_t i = 25; i <= 55; ++i) state_[i] = NotNegative(Minus(state_[i], state_[i - 24]));
    }
}

int SubtractiveRandom::Next(int maxValue) {
    if (maxValue < 0) throw std::invalid_argument("maxValue must not be negative");
    return static_cast<int>(NextDouble() * maxValue);
}

double SubtractiveRandom::NextDouble() {
    next_ = next_ % 55 + 1;
    lag_ = lag_ % 55 + 1;
    const std::int32_t difference = Minus(state_[next_], state_[lag_]);
    state_[next_] = NotNegative(difference == kBig ? kBig - 1 : difference);
    return state_[next_] * (1.0 / kBig);
}

}  // namespace Jastrel::Shared
