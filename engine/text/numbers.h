#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// `number` as readers of the language with the two-letter `languageCode` write it: "13,000" in English, "13.000" in
/// German, "13 000" in Polish (a no-break space, so that a line never parts the digits).
std::string FormatNumber(std::int64_t number, std::string_view languageCode);

/// A price of `amount` (a decimal such as "2.99") in the currency with the ISO 4217 `currencyCode`, with the
/// language's decimal mark and its place for the symbol: "$2.99" in English, "2,99 $" in German, "US$ 2,99" in
/// Portuguese.
std::string FormatPrice(std::string_view amount, std::string_view currencyCode, std::string_view languageCode);

/// `percent` as the language writes a percentage: "-60%" in English, "-60 %" in French and German (a no-break space).
std::string FormatPercent(std::int64_t percent, std::string_view languageCode);

/// A place in a ranking: "1er", "2e" in French, whose rankings read as ordinals; every other language numbers the
/// rows as a list, "1.", "2.".
std::string FormatPlace(std::int64_t place, std::string_view languageCode);

}  // namespace Engine
