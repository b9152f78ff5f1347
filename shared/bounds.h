#pragma once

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

}  // namespace Jastrel::Shared
