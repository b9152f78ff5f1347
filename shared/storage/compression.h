#pragma once

#include <string>
#include <string_view>

#include "shared/encoding.h"

// The zlib format. Both functions may run on any thread.
namespace Jastrel::Shared {

/// Far above any real content, and low enough that a hostile stream cannot exhaust a phone.
constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;

/// At the best compression, so the stream begins 78 DA.
std::string Compress(std::string_view bytes);

/// Bytes after the stream's end are ignored. Throws `EncodingError` for a stream that is corrupt, cut short or too
/// large.
std::string Decompress(std::string_view stream, std::size_t maxSize = kMaxInflatedSize);

}  // namespace Jastrel::Shared
