#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "shared/storage/record.h"

/// A hash of a value's contents that is the same in every run. It tells whether the saved state needs writing.
namespace Jastrel::Shared::Hash {

/// Combines hashes in order.
class Fold {
public:
    void Add(std::int32_t hash) { sum_ = sum_ * 0xA5555529U + static_cast<std::uint32_t>(hash); }
    std::int32_t Result() const { return static_cast<std::int32_t>(sum_); }

private:
    std::uint32_t sum_ = 0x6CC9AC63U;
};

/// A record folds its stored members, less those marked `kHashIgnore`; something absent counts as 0.
/// A type that is no record brings its own `GetHashCode()`.
template <class T>
std::int32_t GetHashCode(const T& value) {
    Fold fold;
    if constexpr (Nullable<T>) {
        return value ? GetHashCode(*value) : 0;
    } else if constexpr (Record<T>) {
        ForEachMember<T>([&]<class Access>(std::string_view, Access access, MemberFlags flags) {
            if constexpr (std::is_member_object_pointer_v<Access>) {
                if (!(flags & (kHashIgnore | kLegacy))) fold.Add(GetHashCode(value.*access));
            }
        });
    } else if constexpr (std::is_floating_point_v<T>) {
        std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t> bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return GetHashCode(bits);
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == 8) {
        return static_cast<std::int32_t>(value ^ (value >> 32));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (Detail::kIsA<T, std::pair>) {
        fold.Add(GetHashCode(value.first));
        fold.Add(GetHashCode(value.second));
    } else if constexpr (requires { value.begin(); }) {
        for (const auto& element : value) fold.Add(GetHashCode(element));
    } else {
        return value.GetHashCode();
    }
    return fold.Result();
}

}  // namespace Jastrel::Shared::Hash
