#include "shared/encoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "shared/text.h"

namespace Jastrel::Shared {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotADigit = 64;

// Stored records are large base64 texts, read at every start: a lookup instead of a search for each character.
constexpr auto kBase64Values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (std::size_t digit = 0; digit < kBase64Digits.size(); ++digit) {
        values[static_cast<unsigned char>(kBase64Digits[digit])] = static_cast<std::uint8_t>(digit);
    }
    return values;
}();

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

// Stored records run to megabytes and are written and read at every start, so both directions take whole groups of
// three bytes and four digits into a buffer sized beforehand, and only the ends and anything unusual go by the bit.
std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto byteAt = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    std::size_t out = 0;
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const std::uint32_t group = byteAt(at) << 16 | byteAt(at + 1) << 8 | byteAt(at + 2);
        for (int shift = 18; shift >= 0; shift -= 6) text[out++] = kBase64Digits[group >> shift & 63];
    }
    if (const std::size_t left = bytes.size() - at; left > 0) {
        const std::uint32_t group = byteAt(at) << 16 | (left == 2 ? byteAt(at + 1) << 8 : 0);
        for (std::size_t digit = 0; digit <= left; ++digit) text[out++] = kBase64Digits[group >> (18 - 6 * digit) & 63];
    }
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes((text.size() + 3) / 4 * 3, '\0');
    std::size_t out = 0;
    std::uint32_t pending = 0;
    int bits = 0;
    int padding = 0;
    const auto valueAt = [&](std::size_t at) { return kBase64Values[static_cast<unsigned char>(text[at])]; };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (bits == 0 && padding == 0 && at + 4 <= text.size()) {
            const std::uint32_t a = valueAt(at), b = valueAt(at + 1), c = valueAt(at + 2), d = valueAt(at + 3);
            if ((a | b | c | d) < kNotADigit) {
                const std::uint32_t group = a << 18 | b << 12 | c << 6 | d;
                bytes[out++] = static_cast<char>(group >> 16);
                bytes[out++] = static_cast<char>(group >> 8);
                bytes[out++] = static_cast<char>(group);
                at += 3;
                continue;
            }
        }
        const std::uint8_t digit = valueAt(at);
        if (digit != kNotADigit && padding == 0) {
            pending = pending << 6 | static_cast<std::uint32_t>(digit);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                bytes[out++] = static_cast<char>(pending >> bits);
            }
        } else if (text[at] == '=') {
            ++padding;
        } else if (!Trim(text.substr(at, 1)).empty()) {
            throw EncodingError(fmt::format("Not base64: unexpected character at byte {}", at));
        }
    }
    // Each "=" stands for two bits that were left over.
    if (padding > 2 || bits != 2 * padding) {
        throw EncodingError(fmt::format("Not base64: it ends in mid-group at byte {}", text.size()));
    }
    bytes.resize(out);
    return bytes;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char byte : text) {
        if (IsUnreserved(static_cast<char>(byte))) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* const digits = text.data() + at + 1;
        unsigned char byte = 0;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

XorCipher::XorCipher(std::string key) : key_(std::move(key)) {
    if (key_.size() != 3 || std::any_of(key_.begin(), key_.end(), [](char c) { return (c & 0x80) != 0; })) {
        throw std::invalid_argument("The scrambler key must be three ASCII characters");
    }
}

std::optional<std::string> XorCipher::Encrypt(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    return ToBase64(XorString(EscapeUrl(text)));
}

std::optional<std::string> XorCipher::Decrypt(std::string_view scrambled) const {
    try {
        return UnescapeUrl(XorString(FromBase64(scrambled)));
    } catch (const EncodingError&) {
        return std::nullopt;
    }
}

std::string XorCipher::XorString(std::string text) const {
    for (std::size_t at = 0; at < text.size(); ++at) text[at] = static_cast<char>(text[at] ^ key_[at % key_.size()]);
    return text;
}

}  // namespace Jastrel::Shared
