#include <md5.h>
#include <sha2.h>

#include "shared/encoding.h"

// The system's digests, beside the rest of the encodings for the one build that lacks them.
namespace Jastrel::Shared {
namespace {

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

std::string GetMd5Hash(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(Unsigned(bytes), bytes.size(), digest);
}

std::string GetSha256Hash(std::string_view bytes) {
    char digest[SHA256_DIGEST_STRING_LENGTH];
    return SHA256Data(Unsigned(bytes), bytes.size(), digest);
}

}  // namespace Jastrel::Shared
