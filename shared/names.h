#pragma once

#include <string>
#include <string_view>

// What every name that a player sets must be, since other players see it: in the leagues, among friends, in requests.
// The server refuses a name that breaks the rule, and the game cleans a typed one before it sends it.
namespace Jastrel::Shared {

inline constexpr int kMostNameCharacters = 24;

/// Well-formed UTF-8: no stray, cut or overlong sequence, no surrogate and nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

/// Why the name would not do, or empty when it does: 1 to 24 characters of UTF-8, not only white space or characters
/// drawn as nothing (of any script), and none that another player would not see as it is meant: a control character,
/// a line or paragraph separator, or a direction control, which turns the text around it.
std::string NameFault(std::string_view name);

/// Whether nothing of the text shows: it holds only white space of any script and characters drawn as nothing.
bool ShowsAsBlank(std::string_view text);

/// The name without the characters that `NameFault` refuses in it; a text that is not UTF-8 becomes empty.
std::string WithoutHiddenCharacters(std::string_view name);

}  // namespace Jastrel::Shared
