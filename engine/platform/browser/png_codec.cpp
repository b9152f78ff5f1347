// The browser's picture codec: the game's own baked PNGs (8 bits a channel, not interlaced) through our inflater.
// It is the desktop's ImageCodec class, so that the same painter takes it.
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/native/halving.h"
#include "engine/platform/native/image_codec.h"
#include "shared/storage/compression.h"
#include "shared/storage/inflater.h"

namespace Engine {
namespace {

// At this limit the RGBA pixels take 8192 * 8192 * 4 = 268435456 bytes, which a 32-bit size still
// holds.
constexpr int kMaxSide = 8192;

// The caller must make sure that four bytes follow `at`. The cast keeps a byte above 127 from
// being widened as a negative number; 00 00 01 02 gives 258.
uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// PNG's predictor: picks whichever of left, up and corner lies nearest to left + up - corner. For
// 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and 20 is chosen. Ties go to
// left, then up; another order would restore other pixels than were stored.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

Bitmap DecodePng(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n")) throw std::runtime_error("The image is not a PNG");
    int width = 0;
    int height = 0;
    int channels = 0;
    std::string packed;
    // Starts after the signature of 8 bytes. A chunk takes 12 bytes besides its data: length, type
    // and checksum, four each.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = BigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // Compares with what is left instead of adding to the length, which could wrap round in 32
        // bits. The loop's condition keeps the subtraction from going below zero: in 100 bytes, a
        // chunk at 33 may hold 55.
        if (length > bytes.size() - at - 12) throw std::runtime_error("The PNG is cut short");
        const std::string_view data = bytes.substr(at + 8, length);
        at += 12 + length;
        if (type == "IHDR") {
            if (length < 13) throw std::runtime_error("The PNG's header is cut short");
            width = static_cast<int>(BigEndian(data, 0));
            height = static_cast<int>(BigEndian(data, 4));
            const int depth = static_cast<uint8_t>(data[8]);
            const int colour = static_cast<uint8_t>(data[9]);
            const int interlace = static_cast<uint8_t>(data[12]);
            // Colour type 6 is RGBA, 2 is RGB, 4 is grey with alpha and 0 is grey. The palette
            // type, 3, falls through to 0 channels and is refused below.
            channels = colour == 6 ? 4 : colour == 2 ? 3 : colour == 4 ? 2 : colour == 0 ? 1 : 0;
            if (depth != 8 || channels == 0 || interlace != 0) {
                throw std::runtime_error("Only PNGs of 8 bits a channel, without a palette or interlacing, are read");
            }
            // A side of 2^31 or more has turned negative in the cast to int, so the test for zero
            // or less catches it too.
            if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
                throw std::runtime_error("The image is too large");
            }
        } else if (type == "IDAT") {
            // The compressed stream may be cut between IDAT chunks at any byte, so the pieces are
            // joined before they are inflated.
            packed.append(data);
        } else if (type == "IEND") {
            break;
        }
    }
    if (channels == 0) throw std::runtime_error("The PNG has no header");
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    // Each row has one byte before it that names its filter: a picture of 2 by 2 in RGB has a
    // stride of 6 and unpacks to 14 bytes.
    const std::string rows = Jastrel::Shared::Decompress(packed, (stride + 1) * height);
    // The loops below read by index without further tests, so the length must be exact.
    if (rows.size() != (stride + 1) * height) throw std::runtime_error("The PNG's pixels are cut short");

    std::vector<uint8_t> plain(stride * height);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint8_t*>(rows.data()) + (stride + 1) * y;
        uint8_t* out = plain.data() + stride * y;
        // Points into the output, not the input: the filters predict from restored bytes, which is
        // why the rows are done from the top and the bytes from the left.
        const uint8_t* above = y > 0 ? out - stride : nullptr;
        const int filter = *in++;
        for (std::size_t x = 0; x < stride; ++x) {
            // The neighbour is the same channel one pixel back, not the byte before. Neighbours
            // outside the picture count as 0.
            const int left = x >= static_cast<std::size_t>(channels) ? out[x - channels] : 0;
            const int up = above ? above[x] : 0;
            const int corner = above && x >= static_cast<std::size_t>(channels) ? above[x - channels] : 0;
            int predicted = 0;
            switch (filter) {
                case 0: break;
                case 1: predicted = left; break;
                case 2: predicted = up; break;
                // Added as ints, so the sum does not wrap: 200 and 100 give 150.
                case 3: predicted = (left + up) / 2; break;
                case 4: predicted = Paeth(left, up, corner); break;
                default: throw std::runtime_error(fmt::format("Row {} of the PNG has an unknown filter", y));
            }
            // The sum is meant to wrap at 256: 250 stored with 10 predicted gives 4.
            out[x] = static_cast<uint8_t>(in[x] + predicted);
        }
    }
    Bitmap bitmap{width, height, 4, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(width) * height; ++pixel) {
        const uint8_t* in = plain.data() + pixel * channels;
        uint8_t* out = bitmap.pixels.data() + pixel * 4;
        const bool grey = channels < 3;
        out[0] = in[0];
        out[1] = grey ? in[0] : in[1];
        out[2] = grey ? in[0] : in[2];
        // With two channels the second is alpha, not green. Pictures without alpha become opaque.
        out[3] = channels == 4 ? in[3] : channels == 2 ? in[1] : 255;
    }
    return bitmap;
}

// Writes length, type, data and checksum. The length counts the data alone, while the checksum
// covers the type and the data.
void PutChunk(std::string& png, std::string_view type, std::string_view data) {
    static const std::array<uint32_t, 256> kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Each entry is the CRC-32 remainder of one byte value, worked out bit by bit; the
            // table is made once, at the first call, and lets the loop below take a whole byte at
            // a time.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    const auto put = [&png](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift & 0xFF);
    };
    put(static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type) + std::string(data);
    png += body;
    uint32_t crc = 0xFFFFFFFFu;
    // Without the cast a byte above 127 would be widened as a negative number and disturb the
    // upper bits.
    for (const char byte : body) crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    put(crc ^ 0xFFFFFFFFu);
}

}  // namespace

// A picture comes whole, in one band.
void ImageCodec::DecodeBands(std::string_view bytes, int halvings,
                             const std::function<void(const PictureBand&)>& receive) const {
    Bitmap bitmap = DecodeHalved(bytes, halvings);
    // The pixels belong to the local bitmap, so `receive` must use or copy them before it returns.
    receive({bitmap.width, bitmap.height, 0, bitmap.height, bitmap.pixels.data()});
}

Bitmap ImageCodec::DecodeHalved(std::string_view bytes, int halvings) const {
    Bitmap bitmap = DecodePng(bytes);
    for (int halving = 0; halving < halvings; ++halving) {
        // Each pass halves the last result, with rows of 4 bytes a pixel because DecodePng always
        // gives RGBA. No halvings return the picture at full size.
        bitmap = Halve(bitmap.pixels.data(), bitmap.width, bitmap.height, ptrdiff_t{4} * bitmap.width);
    }
    return bitmap;
}

// Stored, not compressed: a picture of the page, made seldom.
std::string ImageCodec::EncodePng(const Bitmap& bitmap) const {
    if (bitmap.channels != 4) throw std::invalid_argument("Only RGBA pictures are written");
    std::string header;
    for (const uint32_t value : {static_cast<uint32_t>(bitmap.width), static_cast<uint32_t>(bitmap.height)}) {
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(value >> shift & 0xFF);
    }
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end. The first two are the depth of 8 and colour type 6 that DecodePng reads back.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string rows;
    const std::size_t stride = std::size_t{4} * bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
        // Filter 0 before each row: its bytes stand as they are.
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(bitmap.pixels.data()) + stride * y, stride);
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Jastrel::Shared::StoreUncompressed(rows));
    PutChunk(png, "IEND", "");
    return png;
}

std::string ImageCodec::EncodeJpeg(const Bitmap&, int) const {
    throw std::logic_error("The page writes no JPEG pictures");
}

}  // namespace Engine
