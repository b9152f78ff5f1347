/*
 * Converts between UTF-8 and little-endian UTF-16 held in byte strings. Bad input is treated
 * differently in each direction: ToUtf16 puts U+FFFD in place of a malformed sequence and goes on,
 * while FromUtf16 throws EncodingError for a cut-off unit or half a surrogate pair.
 */
#include "app/state/storage/utf16.h"

#include <bit>

#include "app/common/contracts/primitives.h"
#include "shared/encoding.h"

namespace Vantor {

namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPair = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

// Clearing the low ten bits leaves the start of the surrogate's range: 0xD83D gives 0xD800.
bool IsSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~char32_t{0x3FF}) == kind;
}

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the sequence's length. None means ASCII, and a single one marks a
    // continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, utf8.remove_prefix(1)) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (utf8.front() & 0x3F);
    }
    const bool valid = code <= 0x10FFFF && !IsSurrogate(code, kHighSurrogate) && !IsSurrogate(code, kLowSurrogate);
    return valid ? code : kReplacement;
}

std::size_t PutCharacter(char* utf8, char32_t code) {
    if (code < 0x80) {
        *utf8 = static_cast<char>(code);
        return 1;
    }
    // `tail` counts the continuation bytes of six bits each. U+20AC has two: the lead byte is 0xE0
    // | 0x02, and 0x82 and 0xAC follow.
    const int tail = code < 0x800 ? 1 : code < kFirstPair ? 2 : 3;
    *utf8++ = static_cast<char>(0xFF80 >> tail | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) *utf8++ = static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    return static_cast<std::size_t>(tail) + 1;
}

char32_t TakeUnit(std::string_view bytes, std::size_t& at) {
    if (bytes.size() - at < 2) throw EncodingError("The UTF-16 text is cut short");
    const char32_t unit = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    at += 2;
    return unit;
}

void PutUnit(char* bytes, char32_t unit) {
    bytes[0] = static_cast<char>(unit);
    bytes[1] = static_cast<char>(unit >> 8);
}

}  // namespace

// Stored records run to megabytes of mostly ASCII, so the buffers are sized for the worst case beforehand (two bytes
// of UTF-16 for each byte of UTF-8, three bytes of UTF-8 for each unit) and ASCII skips the decoding.
std::string ToUtf16(std::string_view utf8) {
    std::string bytes(utf8.size() * 2, '\0');
    std::size_t out = 0;
    while (!utf8.empty()) {
        if (const auto lead = static_cast<unsigned char>(utf8.front()); lead < 0x80) {
            PutUnit(&bytes[out], lead);
            out += 2;
            utf8.remove_prefix(1);
            continue;
        }
        const char32_t code = TakeCharacter(utf8);
        if (code >= kFirstPair) {
            // The offset from 0x10000 is split into two halves of ten bits: U+1F600 gives 0xF600,
            // so the units are 0xD83D and 0xDE00. The subtraction leaves the low ten bits alone,
            // so the second half can come straight from `code`.
            PutUnit(&bytes[out], kHighSurrogate + ((code - kFirstPair) >> 10));
            out += 2;
        }
        PutUnit(&bytes[out], code >= kFirstPair ? kLowSurrogate + (code & 0x3FF) : code);
        out += 2;
    }
    bytes.resize(out);
    return bytes;
}

std::string FromUtf16(std::string_view bytes) {
    std::string utf8(bytes.size() / 2 * 3, '\0');
    std::size_t out = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const char32_t first = TakeUnit(bytes, at);
        const bool pair = IsSurrogate(first, kHighSurrogate);
        const char32_t last = pair ? TakeUnit(bytes, at) : first;
        // One comparison catches both errors: a high surrogate without a low one after it, and a
        // low one on its own, where `last` is `first`.
        if (pair != IsSurrogate(last, kLowSurrogate)) throw EncodingError("The UTF-16 text has half a surrogate pair");
        out += PutCharacter(&utf8[out],
                            pair ? kFirstPair + ((first - kHighSurrogate) << 10) + (last - kLowSurrogate) : first);
    }
    utf8.resize(out);
    return utf8;
}

}  // namespace Vantor
