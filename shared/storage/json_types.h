#pragma once

#include <type_traits>
#include <utility>

#include "shared/enum_names.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/record.h"
#include "shared/text.h"

// Reading a record is lenient, as older tools need: a number may come as its text and a text as a number. What is
// stored anew may be held to the types that the record itself writes.
namespace Jastrel::Shared::JSON {

/// Throws `JsonError`, naming the place, unless each value that sets a member of T has that member's own JSON type: a
/// number for a number (an integer for an integer), a text for a text, true or false for a bool, an object for a
/// record and a list for a list, all the way down; an enumeration is its number, or its name where the member is
/// written by name. Null, and keys that set no member, pass as reading skips them.
template <class T>
void RequireOwnTypes(const JsonReader& json, MemberFlags flags = 0);

namespace Detail {

void RequireBool(const JsonReader& json);
void RequireText(const JsonReader& json);
void RequireInteger(const JsonReader& json);
void RequireNumber(const JsonReader& json);

template <class Record, class Access>
void RequireMemberType(const JsonReader& json, Access access, MemberFlags flags) {
    if constexpr (std::is_member_object_pointer_v<Access>) {
        RequireOwnTypes<std::remove_cvref_t<decltype(std::declval<Record&>().*access)>>(json, flags);
    } else if constexpr (!std::is_void_v<typename Access::Value> && !std::is_null_pointer_v<decltype(access.set)>) {
        RequireOwnTypes<typename Access::Value>(json, flags);
    }
}

// Keys find their members as reading finds them: exactly first, then ignoring case.
template <class T>
void RequireRecordTypes(const JsonReader& json) {
    for (const JsonReader::Member& entry : json.Members()) {
        bool matched = false;
        for (const LetterCase letterCase : {LetterCase::Exact, LetterCase::Ignored}) {
            ForEachMember<T>([&]<class Access>(std::string_view key, Access access, MemberFlags flags) {
                if (matched ||
                    !(letterCase == LetterCase::Exact ? key == entry.key : EqualsIgnoringCase(key, entry.key)))
                    return;
                matched = true;
                RequireMemberType<T>(entry.value, access, flags);
            });
            if (matched) break;
        }
    }
}

}  // namespace Detail

template <class T>
void RequireOwnTypes(const JsonReader& json, MemberFlags flags) {
    if (json.IsNull()) return;
    if constexpr (requires { T::FromJson(json); }) {
        return;  // a type that reads itself knows its own forms
    } else if constexpr (Shared::Detail::kIsA<T, std::optional>) {
        RequireOwnTypes<typename T::value_type>(json, flags);
    } else if constexpr (Shared::Detail::kIsA<T, std::shared_ptr>) {
        RequireOwnTypes<typename T::element_type>(json, flags);
    } else if constexpr (Shared::Detail::kIsA<T, std::vector>) {
        for (const JsonReader& item : json.Items()) RequireOwnTypes<typename T::value_type>(item, flags);
    } else if constexpr (Shared::Detail::kIsA<T, OrderedMap>) {
        for (const JsonReader::Member& entry : json.Members())
            RequireOwnTypes<typename T::value_type::second_type>(entry.value, flags);
    } else if constexpr (Record<T>) {
        Detail::RequireRecordTypes<T>(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        Detail::RequireBool(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Detail::RequireText(json);
    } else if constexpr (std::is_enum_v<T>) {
        // Reading takes "2" for 2 as well, which the record never writes.
        (flags & kByName) != 0 ? Detail::RequireText(json) : Detail::RequireInteger(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        Detail::RequireNumber(json);
    } else {
        static_assert(std::is_integral_v<T>, "This type has no JSON form");
        Detail::RequireInteger(json);
    }
}

}  // namespace Jastrel::Shared::JSON
