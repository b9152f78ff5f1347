#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shared/text.h"

/// Gives an enumeration its names, in its own namespace: `CARPOOL_ENUM_NAMES(Direction, NONE, LEFT, DOWN)`.
/// Where several names share a value, the first is written and all are read.
#define CARPOOL_ENUM_NAMES(Enum, ...)                                                       \
    [[maybe_unused]] inline const ::Jastrel::Shared::EnumTable<Enum>& EnumNamesOf(Enum) {   \
        using enum Enum;                                                                    \
        static const ::Jastrel::Shared::EnumTable<Enum> table({__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                                       \
    }                                                                                       \
    static_assert(std::is_enum_v<Enum>)

/// Declares an enumeration whose values count from 0, together with its names.
#define CARPOOL_ENUM(Enum, ...)      \
    enum class Enum { __VA_ARGS__ }; \
    CARPOOL_ENUM_NAMES(Enum, __VA_ARGS__)

namespace Jastrel::Shared {

template <class Enum>
struct EnumTable {
    EnumTable(std::vector<Enum> listed, std::string_view listText) : values(std::move(listed)) {
        for (const std::string& name : Split(listText, ',')) names.emplace_back(Trim(name));
    }

    std::vector<Enum> values;
    std::vector<std::string> names;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { EnumNamesOf(value); };

/// Every named value, in the order of the list; an alias repeats its value.
template <NamedEnum Enum>
const std::vector<Enum>& EnumValues() {
    return EnumNamesOf(Enum{}).values;
}

/// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    const auto& table = EnumNamesOf(value);
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return table.names[i];
    }
    return std::to_string(static_cast<long long>(value));
}

enum class LetterCase { Exact, Ignored };

/// The value of a name or alias.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
    const auto& table = EnumNamesOf(Enum{});
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        const std::string& known = table.names[i];
        if (letterCase == LetterCase::Exact ? known == name : EqualsIgnoringCase(known, name)) return table.values[i];
    }
    return std::nullopt;
}

}  // namespace Jastrel::Shared
