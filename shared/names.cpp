#include "shared/names.h"

#include <algorithm>

#include <boost/locale/utf.hpp>
#include <fmt/format.h>
#include <unicode/uchar.h>

#include "shared/text.h"

namespace Jastrel::Shared {
namespace {

using Utf8 = boost::locale::utf::utf_traits<char>;
using CodePoint = boost::locale::utf::code_point;

struct Range {
    CodePoint first;
    CodePoint last;
};

// The controls of both planes, the separators that break a line, and every direction control: the marks, embeddings,
// overrides and isolates.
constexpr Range kHidden[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C}, {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069},
};

bool IsHidden(CodePoint c) {
    return std::any_of(std::begin(kHidden), std::end(kHidden),
                       [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// What shows as nothing: white space of every script (U+00A0, U+3000, U+2000 ...) and the characters that are drawn
// as nothing at all (U+200B, U+3164, U+FEFF ...), as Unicode's own properties list them.
bool ShowsAsNothing(CodePoint c) {
    const auto character = static_cast<UChar32>(c);
    return u_hasBinaryProperty(character, UCHAR_WHITE_SPACE) ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Calls `each` with every character, and answers false at the first byte that is not UTF-8.
template <class Each>
bool ForEachCharacter(std::string_view text, Each each) {
    for (auto at = text.begin(); at != text.end();) {
        const auto begin = at;
        const CodePoint c = Utf8::decode(at, text.end());
        if (c == boost::locale::utf::illegal || c == boost::locale::utf::incomplete) return false;
        each(c, std::string_view(&*begin, static_cast<std::size_t>(at - begin)));
    }
    return true;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    return ForEachCharacter(text, [](CodePoint, std::string_view) {});
}

std::string NameFault(std::string_view name) {
    int characters = 0;
    bool hidden = false;
    bool shows = false;
    if (!ForEachCharacter(name, [&](CodePoint c, std::string_view) {
            ++characters;
            hidden = hidden || IsHidden(c);
            shows = shows || !ShowsAsNothing(c);
        })) {
        return "a name is UTF-8";
    }
    if (hidden) return "a name has no control characters, line breaks or direction controls";
    if (!shows || characters > kMostNameCharacters) {
        return fmt::format("a name has 1 to {} characters, not only white space or invisible ones",
                           kMostNameCharacters);
    }
    return "";
}

bool ShowsAsBlank(std::string_view text) {
    bool shows = false;
    return ForEachCharacter(text, [&](CodePoint c, std::string_view) { shows = shows || !ShowsAsNothing(c); }) &&
           !shows;
}

std::string WithoutHiddenCharacters(std::string_view name) {
    std::string kept;
    if (!ForEachCharacter(name, [&](CodePoint c, std::string_view character) {
            if (!IsHidden(c)) kept.append(character);
        })) {
        return "";
    }
    return kept;
}

}  // namespace Jastrel::Shared
