#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace Jastrel::Shared {

/// Both ends included.
template <class T>
constexpr bool Between(T actual, std::type_identity_t<T> start, std::type_identity_t<T> end) {
    return start <= actual && actual <= end;
}

/// Neither end included.
template <class T>
constexpr bool TightBetween(T actual, std::type_identity_t<T> start, std::type_identity_t<T> end) {
    return start < actual && actual < end;
}

/// The lower end included, the upper excluded.
template <class T>
constexpr bool IsBetweenIE(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return min <= value && value < max;
}

/// A sum that stops at the ends of `int` instead of wrapping round: a count given more than it can hold stays full.
constexpr int SumWithinInt(int value, int amount) {
    const std::int64_t sum = std::int64_t{value} + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace Jastrel::Shared
