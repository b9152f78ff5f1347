#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Letter case means ASCII case, and no function here depends on the locale.
namespace Jastrel::Shared {

/// A decimal integer with an optional sign and white space around it; nothing when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Empty parts are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The number of characters, not bytes.
int CharacterCount(std::string_view text);

/// At most `length` characters; with `ellipsis`, the last three of a shortened text are "..." if there is room.
std::string Shorten(std::string_view text, int length, bool ellipsis);

/// The digits in the text, as numbers; everything else is skipped.
std::vector<int> ConvertStringToDigits(std::string_view text);

}  // namespace Jastrel::Shared
