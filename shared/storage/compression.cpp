/*
 * Turns bytes into a zlib stream and back by calling zlib itself. Packing takes one call on a
 * buffer sized for the worst case, while unpacking goes chunk by chunk, since a zlib stream does
 * not tell its inflated size in advance.
 */
#include "shared/storage/compression.h"

#include <memory>
#include <new>

#include <fmt/format.h>

#define ZLIB_CONST
#include <zlib.h>

namespace Jastrel::Shared {

std::string Compress(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_COMPRESSION);
    if (status != Z_OK) throw std::bad_alloc();
    // `compress2` has put the real length into `size`, which until then held the upper bound.
    stream.resize(size);
    return stream;
}

std::string Decompress(std::string_view stream, std::size_t maxSize) {
    z_stream inflater{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                      .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit(&inflater) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&inflater, inflateEnd);
    const auto failure = [&](std::string_view problem) {
        return EncodingError(fmt::format("Bad compressed data at byte {}: {}", inflater.total_in, problem));
    };

    std::string bytes;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[1024];
        inflater.next_out = reinterpret_cast<Bytef*>(chunk);
        inflater.avail_out = sizeof chunk;
        status = inflate(&inflater, Z_NO_FLUSH);
        // Each round offers an empty chunk, so a lack of progress can only mean that the input has
        // run out.
        if (status == Z_BUF_ERROR) throw failure("it ends before its stream does");
        if (status != Z_OK && status != Z_STREAM_END) throw failure(inflater.msg ? inflater.msg : zError(status));
        // Checked before the chunk is appended, so the result never grows past `maxSize`.
        if (inflater.total_out > maxSize) throw failure(fmt::format("it inflates to more than {} bytes", maxSize));
        bytes.append(chunk, sizeof chunk - inflater.avail_out);
    }
    return bytes;
}

}  // namespace Jastrel::Shared
