#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shared/ordered_map.h"

// A record is a struct that lists its members once. JSON reading and writing, the state hash and anything else that
// needs to know the members is a visitor over that list:
//
//     struct Episode : CarStaticData {
//         std::optional<std::string> name;
//         std::vector<int> scores;
//         std::int64_t lastSeenTime = 0;
//
//         static void Members(auto& member) {
//             CarStaticData::Members(member);
//             member("name", &Episode::name);
//             member("scores", &Episode::scores, kRequired);
//             member("lastSeenTime", &Episode::lastSeenTime, kHashIgnore);
//             member("Level", Computed(&Episode::Level));
//         }
//     };
//
// A member may be a number, bool, string, enumeration, record, or a std::optional, std::shared_ptr, std::vector or
// OrderedMap of those; or any type with `static T FromJson(const JsonReader&)` and `void ToJson(JsonWriter&) const`.
// A record with `void AfterRead()` has it called once its keys are in.
namespace Jastrel::Shared {

using MemberFlags = unsigned;

/// A text without this key cannot be read.
constexpr MemberFlags kRequired = 1U << 0;
/// A change to this member alone does not change the record's hash.
constexpr MemberFlags kHashIgnore = 1U << 1;
/// An enumeration that is written as its name; reading takes names and numbers alike.
constexpr MemberFlags kByName = 1U << 2;
/// Read from old texts, but never written or hashed.
constexpr MemberFlags kLegacy = 1U << 3;
/// Flags from here on are free for a record family's own visitors.
constexpr MemberFlags kFirstCustomFlag = 1U << 8;

/// A member that goes through code. It stays out of the hash. Make one with the three functions below.
template <class T, class Getter, class Setter>
struct Accessor {
    using Value = T;
    Getter get;
    Setter set;
};

/// Written from `get(record)` and read through `set(record, T)`; both may be member functions.
template <class T, class Getter, class Setter>
Accessor<T, Getter, Setter> Property(Getter get, Setter set) {
    return {get, set};
}

/// Written beside the stored members and ignored when read.
template <class Getter>
Accessor<void, Getter, std::nullptr_t> Computed(Getter get) {
    return {get, nullptr};
}

/// Handed to `set(record, T)` when read, and never written.
template <class T, class Setter>
Accessor<T, std::nullptr_t, Setter> ReadInto(Setter set) {
    return {nullptr, set};
}

/// A key that is skipped, where it would otherwise match another member by differing only in letter case.
inline Accessor<void, std::nullptr_t, std::nullptr_t> NotInText() {
    return {};
}

namespace Detail {

struct MemberProbe {
    template <class Access>
    void operator()(std::string_view, Access, MemberFlags = 0) {}
};

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
constexpr bool kIsA<Template<Arguments...>, Template> = true;

}  // namespace Detail

template <class T>
concept Record = requires(Detail::MemberProbe& probe) { T::Members(probe); };

/// A type that can be absent.
template <class T>
concept Nullable = Detail::kIsA<T, std::optional> || Detail::kIsA<T, std::shared_ptr>;

/// Calls `visit(key, access, flags)` for each member, where `access` is a member pointer or an `Accessor`.
template <Record T, class Visit>
void ForEachMember(Visit visit) {
    auto member = [&](std::string_view key, auto access, MemberFlags flags = 0) { visit(key, access, flags); };
    T::Members(member);
}

}  // namespace Jastrel::Shared
