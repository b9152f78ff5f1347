#include "app/state/storage/utf16.h"

#include <bit>

#include "app/contracts/primitives.h"
#include "shared/encoding.h"

namespace Vantor {

namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPair = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~char32_t{0x3FF}) == kind;
}

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, utf8.remove_prefix(1)) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (utf8.front() & 0x3F);
    }
    const bool valid = code <= 0x10FFFF && !IsSurrogate(code, kHighSurrogate) && !IsSurrogate(code, kLowSurrogate);
    return valid ? code : kReplacement;
}

void AppendCharacter(std::string& utf8, char32_t code) {
    if (code < 0x80) return utf8.push_back(static_cast<char>(code));
    const int tail = code < 0x800 ? 1 : code < kFirstPair ? 2 : 3;
    utf8.push_back(static_cast<char>(0xFF80 >> tail | code >> 6 * tail));
    for (int i = tail - 1; i >= 0; --i) utf8.push_back(static_cast<char>(0x80 | (code >> 6 * i & 0x3F)));
}

char32_t TakeUnit(std::string_view& bytes) {
    if (bytes.size() < 2) throw EncodingError("The UTF-16 text is cut short");
    const char32_t unit = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    bytes.remove_prefix(2);
    return unit;
}

void AppendUnit(std::string& bytes, char32_t unit) {
    bytes.push_back(static_cast<char>(unit));
    bytes.push_back(static_cast<char>(unit >> 8));
}

}  // namespace

std::string ToUtf16(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size() * 2);
    while (!utf8.empty()) {
        const char32_t code = TakeCharacter(utf8);
        if (code >= kFirstPair) AppendUnit(bytes, kHighSurrogate + ((code - kFirstPair) >> 10));
        AppendUnit(bytes, code >= kFirstPair ? kLowSurrogate + (code & 0x3FF) : code);
    }
    return bytes;
}

std::string FromUtf16(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() / 2);
    while (!bytes.empty()) {
        const char32_t first = TakeUnit(bytes);
        const bool pair = IsSurrogate(first, kHighSurrogate);
        const char32_t last = pair ? TakeUnit(bytes) : first;
        if (pair != IsSurrogate(last, kLowSurrogate)) throw EncodingError("The UTF-16 text has half a surrogate pair");
        AppendCharacter(utf8, pair ? kFirstPair + ((first - kHighSurrogate) << 10) + (last - kLowSurrogate) : first);
    }
    return utf8;
}

}  // namespace Vantor
