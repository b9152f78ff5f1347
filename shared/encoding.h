#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel as strings throughout.
namespace Jastrel::Shared {

/// Bytes that are not what they claim to be. The message says where they went wrong.
struct EncodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws `EncodingError`.
std::string FromBase64(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~", which makes a value safe in a path or a query.
std::string EscapeUrl(std::string_view text);
/// Also reads "+" as a blank. A broken escape stays as it is.
std::string UnescapeUrl(std::string_view text);

/// Digests, in lower-case hexadecimal digits.
std::string GetMd5Hash(std::string_view bytes);
std::string GetSha256Hash(std::string_view bytes);

/// Scrambles stored texts against casual editing. It is no encryption.
class XorCipher {
public:
    /// The key is three ASCII characters, from the environment's configuration.
    explicit XorCipher(std::string key);

    /// Nothing for the empty text.
    std::optional<std::string> Encrypt(std::string_view text) const;
    /// Nothing for a text that is not base64.
    std::optional<std::string> Decrypt(std::string_view scrambled) const;

private:
    std::string XorString(std::string text) const;

    std::string key_;
};

}  // namespace Jastrel::Shared
