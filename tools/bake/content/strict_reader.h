#pragma once

#include <filesystem>

#include "shared/storage/files.h"
#include "shared/storage/json.h"

// The game skips keys that it does not know, so that old versions can read new content. In the sources such a key is
// a slip of the pen that would leave a default in force.
namespace Bake {

using namespace Jastrel::Shared;

/// Its errors name the file.
inline JsonDocument ReadJsonFile(const std::filesystem::path& file) {
    return JsonDocument::Parse(ReadFile(file), file.string());
}

/// Throws at the first key, at any depth, that is no member of its record.
template <class T>
void RequireKnownKeys(const JsonReader& json) {
    if (json.IsNull()) return;
    if constexpr (Nullable<T>) {
        RequireKnownKeys<std::remove_reference_t<decltype(*T{})>>(json);
    } else if constexpr (Detail::kIsA<T, std::vector>) {
        for (const JsonReader& item : json.Items()) RequireKnownKeys<typename T::value_type>(item);
    } else if constexpr (Record<T>) {
        for (const JsonReader::Member& entry : json.Members()) {
            bool known = false;
            ForEachMember<T>([&]<class Access>(std::string_view key, Access access, MemberFlags) {
                if (!EqualsIgnoringCase(key, entry.key)) return;
                known = true;
                if constexpr (std::is_member_object_pointer_v<Access>) {
                    RequireKnownKeys<std::remove_reference_t<decltype(std::declval<T&>().*access)>>(entry.value);
                }
            });
            if (!known) entry.value.Fail("unknown key");
        }
    }
}

template <class T>
T ReadStrictly(const JsonReader& json) {
    RequireKnownKeys<T>(json);
    return JSON::Read<T>(json, {.replace = true});
}

template <class T>
T ReadFileStrictly(const std::filesystem::path& file) {
    return ReadStrictly<T>(ReadJsonFile(file).Root());
}

}  // namespace Bake
