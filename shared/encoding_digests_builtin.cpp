#include "shared/digests.h"
#include "shared/encoding.h"

namespace Jastrel::Shared {

std::string GetMd5Hash(std::string_view bytes) {
    return Md5Digest(bytes);
}

std::string GetSha256Hash(std::string_view bytes) {
    return Sha256Digest(bytes);
}

}  // namespace Jastrel::Shared
