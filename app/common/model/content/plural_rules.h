#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantor {

/// The forms that a text about a count can take. A language uses some of them; `Other` is always among them.
enum class PluralForm { Zero, One, Two, Few, Many, Other };

/// The form that `count` takes in the language of that code. A language without rules says `Other` for every count.
PluralForm PluralFormOf(std::string_view languageCode, std::int64_t count);

/// The forms that the language of that code tells apart, in the order of its rules, `Other` last. A text about a
/// count needs one key for each.
std::vector<PluralForm> FormsOf(std::string_view languageCode);

/// The ending of a key that holds one form of a text: "Moves#one" is said of one move, "Moves#other" of the rest.
std::string_view SuffixOf(PluralForm form);

}  // namespace Vantor
