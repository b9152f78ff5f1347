#include "engine/platform/native/image_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include "engine/platform/native/halving.h"

namespace Engine {
namespace {

constexpr uint32_t kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(fmt::format("Corrupt image: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

// The library counts its starts without a lock, so it is started once here and not by whichever thread comes first.
void StartLibrary() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    if (at + count > bytes.size()) throw std::runtime_error("Corrupt image: it ends too soon");
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, count)) value = value << 8 | byte;
    return value;
}

uint32_t LongestJpegSide(std::string_view bytes) {
    for (size_t at = 2;;) {
        const uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >> 8 != 0xff) throw std::runtime_error("Corrupt image: a JPEG segment is out of place");
        if (marker >= 0xffc0 && marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc) {
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        }
        at += marker == 0xffff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
}

// Read from the header, because a few bytes can ask for gigabytes of pixels.
uint32_t LongestSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (bytes.starts_with("\xff\xd8")) return LongestJpegSide(bytes);
    throw std::runtime_error("Corrupt image: neither PNG nor JPEG");
}

struct PngSource {
    std::string_view bytes;
    size_t at = 0;
    std::string error;
};

void ReadPngBytes(png_structp png, png_bytep out, size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.at) png_error(png, "it ends too soon");
    std::memcpy(out, source.bytes.data() + source.at, count);
    source.at += count;
}

void FailPng(png_structp png, png_const_charp message) {
    static_cast<PngSource*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

using BandReceiver = std::function<void(const PictureBand&)>;

constexpr int kBandRows = 32;

// What reading a PNG works in. The caller's, since a long jump out of libpng destroys nothing.
struct PngBuffers {
    std::vector<uint8_t> block;  // the rows of the file that make one row of the picture
    std::vector<uint8_t> spare;
    std::vector<uint8_t> band;
};

// Halves the block, no more than 2^halvings rows, that many times: each halving of it is that of the whole picture.
// Its first row is then the picture's row.
void HalveBlock(PngBuffers& buffers, int width, int rows, int halvings) {
    for (int halving = 0; halving < halvings; ++halving) {
        buffers.spare.resize(size_t{4} * ((width + 1) / 2) * ((rows + 1) / 2));
        HalveInto(buffers.block.data(), width, rows, ptrdiff_t{4} * width, buffers.spare.data());
        std::swap(buffers.block, buffers.spare);
        width = (width + 1) / 2;
        rows = (rows + 1) / 2;
    }
}

// Row by row, so that a large page is never whole in memory; the rows that make one of the picture are halved
// together. libpng reports an error by a long jump back here, so this frame holds nothing that needs destroying.
// False for an interlaced file, which cannot be read by rows.
bool ReadPng(png_structp png, png_infop info, PngSource& source, int halvings, PngBuffers& buffers,
             const BandReceiver& receive) {
    if (setjmp(png_jmpbuf(png))) throw std::runtime_error("Corrupt image: " + source.error);  // NOLINT(cert-err52-cpp)
    png_set_read_fn(png, &source, ReadPngBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    const ptrdiff_t pitch = ptrdiff_t{4} * width;
    const int step = 1 << halvings;
    PictureBand band{width, height};
    for (int halving = 0; halving < halvings; ++halving) band = {(band.width + 1) / 2, (band.height + 1) / 2};
    const size_t rowBytes = size_t{4} * band.width;
    buffers.band.resize(rowBytes * std::min(kBandRows, band.height));
    for (int y = 0; y < height; y += step) {
        const int rows = std::min(step, height - y);
        buffers.block.resize(rows * pitch);
        for (int row = 0; row < rows; ++row) png_read_row(png, &buffers.block[row * pitch], nullptr);
        HalveBlock(buffers, width, rows, halvings);
        std::memcpy(&buffers.band[band.rows * rowBytes], buffers.block.data(), rowBytes);
        if (++band.rows == kBandRows || y + step >= height) {
            band.pixels = buffers.band.data();
            receive(band);
            band.firstRow += std::exchange(band.rows, 0);
        }
    }
    return true;
}

bool DecodePng(std::string_view bytes, int halvings, const BandReceiver& receive) {
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, FailPng, nullptr);
    if (!png) throw std::bad_alloc();
    png_infop info = png_create_info_struct(png);
    struct Release {
        png_structp png;
        png_infop info;
        ~Release() { png_destroy_read_struct(&png, &info, nullptr); }
    } release{png, info};
    PngBuffers buffers;
    png_set_user_limits(png, kMaxSide, kMaxSide);
    return ReadPng(png, info, source, halvings, buffers, receive);
}

// A JPEG or an interlaced PNG, whole in memory on its way.
Bitmap DecodeOther(std::string_view bytes, bool halve) {
    StartLibrary();
    Surface loaded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // Converting pixels needs no palette, and halving needs RGBA, so the others go through a surface first.
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) ||
        (halve && loaded->format->format != SDL_PIXELFORMAT_RGBA32)) {
        loaded = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (halve) return Halve(static_cast<const uint8_t*>(loaded->pixels), loaded->w, loaded->h, loaded->pitch);
    Bitmap bitmap{loaded->w, loaded->h, 4, std::vector<uint8_t>(size_t{4} * loaded->w * loaded->h)};
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), loaded->w * 4) != 0) {
        throw std::runtime_error(fmt::format("Cannot convert an image: {}", SDL_GetError()));
    }
    return bitmap;
}

template <typename Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    if (bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height * 4) {
        throw std::invalid_argument("Only an RGBA bitmap can be encoded");
    }
    StartLibrary();
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(surface.get(), &sink) != 0) throw std::runtime_error(fmt::format("Cannot encode: {}", SDL_GetError()));
    return bytes;
}

}  // namespace

void ImageCodec::DecodeBands(std::string_view bytes, int halvings, const BandReceiver& receive) const {
    if (LongestSide(bytes) > kMaxSide) throw std::runtime_error("The image is too large");
    if (bytes.starts_with("\x89PNG") && DecodePng(bytes, halvings, receive)) return;
    Bitmap bitmap = DecodeOther(bytes, halvings > 0);
    for (int halving = 1; halving < halvings; ++halving) {
        bitmap = Halve(bitmap.pixels.data(), bitmap.width, bitmap.height, ptrdiff_t{4} * bitmap.width);
    }
    receive({bitmap.width, bitmap.height, 0, bitmap.height, bitmap.pixels.data()});
}

Bitmap ImageCodec::DecodeHalved(std::string_view bytes, int halvings) const {
    Bitmap bitmap;
    DecodeBands(bytes, halvings, [&bitmap](const PictureBand& band) {
        const size_t rowBytes = size_t{4} * band.width;
        if (bitmap.pixels.empty()) bitmap = {band.width, band.height, 4, std::vector<uint8_t>(rowBytes * band.height)};
        std::memcpy(&bitmap.pixels[rowBytes * band.firstRow], band.pixels, rowBytes * band.rows);
    });
    return bitmap;
}

std::string ImageCodec::EncodePng(const Bitmap& bitmap) const {
    return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string ImageCodec::EncodeJpeg(const Bitmap& bitmap, int quality) const {
    return Encode(
        bitmap, [quality](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

}  // namespace Engine
