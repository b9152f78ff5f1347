#include "shared/storage/compression.h"
#include "shared/storage/inflater.h"

// The build that has no zlib: it reads every stream, and writes streams that store the bytes as they are.
namespace Jastrel::Shared {

std::string Compress(std::string_view bytes) {
    return StoreUncompressed(bytes);
}

std::string Decompress(std::string_view stream, std::size_t maxSize) {
    return Inflate(stream, maxSize);
}

}  // namespace Jastrel::Shared
