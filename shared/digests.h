#pragma once

#include <string>
#include <string_view>

// Our own digests, for a build without the system's; `GetMd5Hash` and `GetSha256Hash` give the same.
namespace Jastrel::Shared {

/// In lower-case hexadecimal digits.
std::string Md5Digest(std::string_view bytes);
std::string Sha256Digest(std::string_view bytes);

}  // namespace Jastrel::Shared
