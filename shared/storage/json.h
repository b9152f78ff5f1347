/*
 * Converts between C++ values and JSON by choosing a form for each type at compile time.
 * `Populate` and `Write` are the two central dispatchers: they call the helpers in `Detail` for
 * records and maps, which call them again for each nested value. Reading changes an existing
 * target, so whatever the text leaves out keeps its value, while `Read` and `Parse` start from a
 * fresh one. A type with its own `FromJson` or `ToJson` takes precedence over the built-in forms.
 */
#pragma once

#include "shared/enum_names.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"
#include "shared/storage/record.h"

/// Records to and from JSON text. For a large record, call these from one source file and declare plain functions.
namespace Jastrel::Shared::JSON {

// Both options are handed down to nested values, except into a type's own `FromJson`, which gets
// the reader alone.
struct ReadOptions {
    /// Lists, maps and records from the text replace what the constructor made, instead of being added to it.
    bool replace = false;
    /// A null makes an optional member absent, instead of leaving it as it is.
    bool nullClears = false;
};

/// Applies a value to `target`. Keys are taken in the order of the text and match exactly or, failing that, ignoring
/// case; unknown ones are skipped. After a `JsonError` the target is half filled: prefer `Read` or `Parse`.
template <class T>
void Populate(const JsonReader& json, T& target, ReadOptions options = {});

// `flags` come from the member that holds the value. Lists, maps and optionals pass them on to
// their contents, so that `kByName` also works for a list of enums.
template <class T>
void Write(JsonWriter& writer, const T& value, MemberFlags flags = 0);

template <class T>
T Read(const JsonReader& json, ReadOptions options = {}) {
    // Defaults set by the type's constructor survive for keys that the text lacks.
    T value{};
    Populate(json, value, options);
    return value;
}

/// Throws `JsonError`. To accept a text that is just "null", parse a `std::optional<T>`.
template <class T>
T Parse(std::string_view text, ReadOptions options = {}, std::string name = {}) {
    // The document is a temporary that lives until the end of this statement, so the reader can
    // use it throughout `Read`.
    return Read<T>(JsonDocument::Parse(text, std::move(name)).Root(), options);
}

template <class T>
std::string Stringify(const T& value, JsonStyle style = {}) {
    JsonWriter writer(style);
    Write(writer, value);
    return writer.Text();
}

namespace Detail {

using Shared::Detail::kIsA;

// Serves map keys and enum names. An enum is tried by exact name, then ignoring case, then as a
// number, so a key that holds a number works for an enum too.
template <class T>
std::optional<T> ParseScalar(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else {
        if constexpr (NamedEnum<T>) {
            if (const auto exact = ParseEnum<T>(text)) return exact;
            if (const auto alike = ParseEnum<T>(text, LetterCase::Ignored)) return alike;
        }
        const auto number = ParseInt64(text);
        // The cast there and back must give the same number: for an unsigned 8-bit type 300
        // becomes 44, which differs, so the result is empty.
        if (!number || static_cast<std::int64_t>(static_cast<T>(*number)) != *number) return std::nullopt;
        return static_cast<T>(*number);
    }
}

// The counterpart of `ParseScalar`: what it writes as a key is what that function reads.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else {
        return std::to_string(static_cast<std::int64_t>(key));
    }
}

template <class T>
void ReadMember(const JsonReader& json, T& member, ReadOptions options) {
    if (!json.IsNull()) {
        // Needed because `Populate` appends to lists and merges into maps and records.
        if (options.replace) member = T{};
        Populate(json, member, options);
    } else if constexpr (Nullable<T>) {
        if (options.nullClears) member = T{};
    }
}

template <class T>
bool ReadKey(const JsonReader::Member& entry, T& record, LetterCase letterCase, ReadOptions options) {
    bool matched = false;
    ForEachMember<T>([&]<class Access>(std::string_view key, Access access, MemberFlags) {
        // The first matching member wins. This `return` leaves only the lambda, so the walk goes
        // on and `matched` blocks the rest.
        if (matched || !(letterCase == LetterCase::Exact ? key == entry.key : EqualsIgnoringCase(key, entry.key)))
            return;
        matched = true;
        if constexpr (std::is_member_object_pointer_v<Access>) {
            ReadMember(entry.value, record.*access, options);
        } else if constexpr (!std::is_null_pointer_v<decltype(access.set)>) {
            // A property has no member to fill in place, so a fresh value is read and given to the
            // setter. A key without a setter still counts as matched, but its value is dropped.
            if (!entry.value.IsNull())
                std::invoke(access.set, record, Read<typename Access::Value>(entry.value, options));
        }
    });
    return matched;
}

void RequireKey(const JsonReader& json, std::string_view key);

template <class T>
void ReadRecord(const JsonReader& json, T& record, ReadOptions options) {
    for (const JsonReader::Member& entry : json.Members()) {
        // The exact pass comes first, so that members whose keys differ only in case each get
        // their own value.
        for (const LetterCase letterCase : {LetterCase::Exact, LetterCase::Ignored}) {
            if (ReadKey(entry, record, letterCase, options)) break;
        }
    }
    // Required keys are looked up in the text, since a filled member looks no different from one
    // that kept its default.
    ForEachMember<T>([&](std::string_view key, auto, MemberFlags flags) {
        if (flags & kRequired) RequireKey(json, key);
    });
    // Runs last, when every key has been applied and the required ones are known to be there.
    if constexpr (requires { record.AfterRead(); }) record.AfterRead();
}

template <class Key, class Value>
void ReadMap(const JsonReader& json, OrderedMap<Key, Value>& map, ReadOptions options) {
    for (const auto& [keyText, value] : json.Members()) {
        const auto key = ParseScalar<Key>(keyText);
        if (!key) value.Fail("unknown key");
        // An entry is replaced as a whole, while entries that the text does not name stay. A null
        // value leaves the map alone, though its key must still be valid.
        if (!value.IsNull()) map[*key] = Read<Value>(value, options);
    }
}

template <class T>
T ReadScalar(const JsonReader& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.IsNumber() ? json.Text() : json.AsString();
    } else if constexpr (std::is_enum_v<T>) {
        // An enum may be stored as a number or as a name, whichever way it was written.
        if (!json.IsString()) return static_cast<T>(json.AsInt());
        if (const auto value = ParseScalar<T>(json.AsString())) return *value;
        json.Fail("unknown name \"" + json.AsString() + "\"");
    } else if constexpr (std::is_same_v<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return json.AsDouble();
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return json.AsUInt64();
    } else {
        static_assert(std::is_integral_v<T>, "This type has no JSON form");
        const std::int64_t number = json.AsInt64();
        // A number that does not survive the cast is refused instead of being cut down to the
        // type's width.
        if (static_cast<T>(number) != number) json.Fail(json.Text() + " is out of range");
        return static_cast<T>(number);
    }
}

template <class T>
void WriteMember(JsonWriter& writer, std::string_view key, const T& value, MemberFlags flags) {
    // Whether to leave a member out must be settled before its key is written. List items do not
    // pass through here, so a null among them is written and the others keep their positions.
    if constexpr (Nullable<T>) {
        if (!value && !writer.Style().writeNulls) return;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (value == T{} && writer.Style().omitDefaultValues) return;
    }
    Write(writer.Key(key), value, flags);
}

template <class T>
void WriteRecord(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    ForEachMember<T>([&]<class Access>(std::string_view key, Access access, MemberFlags flags) {
        // Legacy members are still read, but no longer written.
        if (flags & kLegacy) return;
        if constexpr (std::is_member_object_pointer_v<Access>) {
            WriteMember(writer, key, record.*access, flags);
        } else if constexpr (!std::is_null_pointer_v<decltype(access.get)>) {
            WriteMember(writer, key, std::invoke(access.get, record), flags);
        }
    });
    writer.EndObject();
}

}  // namespace Detail

/// For a large record's own `FromJson` and `ToJson`: these go by its member list instead of calling back into them.
template <Record T>
void PopulateMembers(const JsonReader& json, T& record, ReadOptions options = {}) {
    Detail::ReadRecord(json, record, options);
}

template <Record T>
void WriteMembers(JsonWriter& writer, const T& record) {
    Detail::WriteRecord(writer, record);
}

template <class T>
void Populate(const JsonReader& json, T& target, ReadOptions options) {
    // Must come first: `SerializableDictionary` derives from `OrderedMap`, and its second form is
    // understood only by its own `FromJson`.
    if constexpr (requires { T::FromJson(json); }) {
        target = T::FromJson(json);
    } else if constexpr (Detail::kIsA<T, std::optional>) {
        // An optional that holds a value is filled in place; only an empty one gets a new value
        // first.
        if (!json.IsNull()) Populate(json, target ? *target : target.emplace(), options);
    } else if constexpr (Detail::kIsA<T, std::shared_ptr>) {
        // Never null inside a list or map, so that nobody who walks one has to check.
        if (!target) target = std::make_shared<typename T::element_type>();
        Populate(json, *target, options);
    } else if constexpr (Detail::kIsA<T, std::vector>) {
        // Items are added behind those already there; `ReadMember` empties the list first when
        // `replace` is set.
        for (const JsonReader& item : json.Items()) target.push_back(Read<typename T::value_type>(item, options));
    } else if constexpr (Detail::kIsA<T, OrderedMap>) {
        Detail::ReadMap(json, target, options);
    } else if constexpr (Record<T>) {
        Detail::ReadRecord(json, target, options);
    } else {
        target = Detail::ReadScalar<T>(json);
    }
}

template <class T>
void Write(JsonWriter& writer, const T& value, MemberFlags flags) {
    if constexpr (requires { value.ToJson(writer); }) {
        value.ToJson(writer);
    } else if constexpr (Nullable<T>) {
        value ? Write(writer, *value, flags) : void(writer.Null());
    } else if constexpr (Detail::kIsA<T, std::vector>) {
        writer.BeginArray();
        for (const auto& item : value) Write(writer, item, flags);
        writer.EndArray();
    } else if constexpr (Detail::kIsA<T, OrderedMap>) {
        writer.BeginObject();
        for (const auto& [key, item] : value) Write(writer.Key(Detail::KeyText(key)), item, flags);
        writer.EndObject();
    } else if constexpr (Record<T>) {
        // The order of the cases below matters: `bool` is an integral type too, and would
        // otherwise be written as a number.
        Detail::WriteRecord(writer, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Real(value);
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        // Written as digits, since the upper half of the range does not fit a signed 64-bit
        // integer.
        writer.Raw(std::to_string(value));
    } else if constexpr (std::is_enum_v<T>) {
        flags& kByName ? writer.String(Detail::KeyText(value)) : writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        writer.Integer(value);
    } else {
        writer.String(value);
    }
}

}  // namespace Jastrel::Shared::JSON
