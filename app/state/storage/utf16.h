#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// Little-endian, without a byte-order mark. A byte that is not UTF-8 becomes U+FFFD.
std::string ToUtf16(std::string_view utf8);
/// Throws `EncodingError` for an odd length or half a surrogate pair.
std::string FromUtf16(std::string_view bytes);

}  // namespace Vantor
