#pragma once

#include <string>
#include <string_view>

// The zlib format without zlib, for a build that lacks it: a whole stream in memory, on any thread.
namespace Jastrel::Shared {

/// Reads a zlib stream as `Decompress` does, with the same errors: bytes after the stream's end are ignored, and a
/// stream that is corrupt, cut short, fails its checksum or inflates past `maxSize` throws `EncodingError`.
std::string Inflate(std::string_view stream, std::size_t maxSize);

/// A zlib stream of stored blocks: any reader takes it, but it is no smaller than the bytes.
std::string StoreUncompressed(std::string_view bytes);

}  // namespace Jastrel::Shared
