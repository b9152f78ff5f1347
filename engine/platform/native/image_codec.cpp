#include "engine/platform/native/image_codec.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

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

// Each colour is weighed by its alpha, so that a transparent neighbour adds none of its own.
Bitmap Halve(const uint8_t* pixels, int width, int height, ptrdiff_t pitch) {
    Bitmap half{(width + 1) / 2, (height + 1) / 2, 4, {}};
    half.pixels.resize(size_t{4} * half.width * half.height);
    const auto at = [&](int x, int y) {
        return pixels + (std::min(y, height - 1) * pitch) + (4 * std::min(x, width - 1));
    };
    uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, out += 4) {
            const uint8_t* const corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                              at(2 * x + 1, 2 * y + 1)};
            int alpha = 0;
            for (const uint8_t* corner : corners) alpha += corner[3];
            for (int part = 0; part < 3; ++part) {
                int sum = 0;
                for (const uint8_t* corner : corners) sum += corner[part] * corner[3];
                out[part] = alpha == 0 ? 0 : static_cast<uint8_t>((sum + alpha / 2) / alpha);
            }
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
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

Bitmap ImageCodec::DecodeHalved(std::string_view bytes, int halvings) const {
    if (LongestSide(bytes) > kMaxSide) throw std::runtime_error("The image is too large");
    StartLibrary();
    Surface loaded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // Converting pixels needs no palette, and halving needs RGBA, so the others go through a surface first.
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) ||
        (halvings > 0 && loaded->format->format != SDL_PIXELFORMAT_RGBA32)) {
        loaded = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (halvings > 0) {
        Bitmap bitmap = Halve(static_cast<const uint8_t*>(loaded->pixels), loaded->w, loaded->h, loaded->pitch);
        loaded.reset();
        while (--halvings > 0) bitmap = Halve(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width * 4);
        return bitmap;
    }
    // Converted straight into the bitmap: an atlas page is large enough for a third copy to show in the peak.
    Bitmap bitmap{loaded->w, loaded->h, 4, std::vector<uint8_t>(size_t{4} * loaded->w * loaded->h)};
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), loaded->w * 4) != 0) {
        throw std::runtime_error(fmt::format("Cannot convert an image: {}", SDL_GetError()));
    }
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
