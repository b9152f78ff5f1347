/*
 * Parses numbers and searches, splits and rewrites UTF-8 text. The number functions share one
 * template that trims the text, drops a plus sign and accepts a number only when it takes up all
 * that is left. The case functions share two ASCII converters, and counting and shortening share
 * one test for the byte that starts a character. No state is kept between calls.
 */
#include "shared/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Jastrel::Shared {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A UTF-8 continuation byte has 10 as its top bits, so a byte without them starts a character: of
// the two bytes of "é", C3 passes and A9 does not.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

#if !defined(__cpp_lib_to_chars)
// A library without the floating-point from_chars: strtod in the "C" locale, held to what from_chars would take.
std::from_chars_result FromChars(const char* first, const char* last, double& number) {
    const std::string text(first, last);
    if (text.empty() || text.find_first_of("+ \t\n\r\f\vxX") != std::string::npos)
        return {first, std::errc::invalid_argument};
    char* stop = nullptr;
    number = std::strtod(text.c_str(), &stop);
    return {first + (stop - text.c_str()), stop == text.c_str() ? std::errc::invalid_argument : std::errc()};
}
#endif

template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& number) {
    return std::from_chars(first, last, number);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped and "+5" gives 5. The plus in "+-5"
    // stays, which makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars stops at `end`, it needs no terminator.
    const auto [stop, error] = FromChars(text.data(), end, number);
    // Leftover text is a failure too: "12x" stops at the x, short of the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls just before the first character beyond the count, so the bytes of one
        // character stay together.
        if (StartsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto number = Parse<double>(text);
    // Text such as "inf" or "nan" parses as a double, so it has to be turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at position 0 every time and would loop forever, so it leaves the
    // text as it is. Replaced text is not searched again: "aaa" with "aa" to "b" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), Upper);
    return result;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto same = [](char a, char b) { return Lower(a) == Lower(b); };
    // std::search finds an empty part at the start, which in an empty text is also the end and
    // would read as not found.
    return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ContainsIgnoringCase(a, b);
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::string Shorten(std::string_view text, int length, bool ellipsis) {
    // "abcdef" cut to 5 becomes "ab...". With a length of 3 or less the dots would leave no room
    // for text, so it is cut without them.
    if (ellipsis && length > 3 && CharacterCount(text) > length) {
        return std::string(FirstCharacters(text, length - 3)) + "...";
    }
    return std::string(FirstCharacters(text, length));
}

std::vector<int> ConvertStringToDigits(std::string_view text) {
    std::vector<int> digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits.push_back(c - '0');
    }
    return digits;
}

}  // namespace Jastrel::Shared
