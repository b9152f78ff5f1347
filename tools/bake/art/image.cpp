/*
 * Loads and saves PNG files and does the pixel work for packing: trimming, extruding and pasting.
 * Pixels are handed to libpng as they lie in memory, so Pixel must stay four bytes in the order r,
 * g, b, a. The copying methods work row by row and do no bounds checks of their own.
 */
#include "tools/bake/art/image.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <png.h>

namespace Bake {
namespace {

// The libpng calls used here return zero on failure and leave the reason in the message.
void Check(int succeeded, const png_image& png, const std::filesystem::path& file) {
    if (succeeded == 0) throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

Image Image::LoadPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
    // Set between the two read calls: the first has filled in the size, and the second converts
    // whatever the file holds to this format.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    Check(png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr), png, file);
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.format = PNG_FORMAT_RGBA;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    Check(png_image_write_to_file(&png, file.c_str(), 0, pixels_.data(), 0, nullptr), png, file);
}

Image Image::Trimmed() const {
    // The largest margins that still leave a pixel: a side of 5 starts at 2 and a side of 4 at 1,
    // so a wholly empty image shrinks to one or two pixels a side.
    int marginX = (width_ - 1) / 2;
    int marginY = (height_ - 1) / 2;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a == 0) continue;
            // One empty pixel stays, or extrusion would smear the outline.
            marginX = std::min({marginX, x - 1, width_ - 2 - x});
            // The nearer side decides. With height 10 and rows 3 to 5 in use, the top allows 2 and
            // the bottom 3, so 2 go from both and 6 remain.
            marginY = std::min({marginY, y - 1, height_ - 2 - y});
        }
    }
    // A pixel on the very edge gives -1, which would enlarge the image.
    marginX = std::max(marginX, 0);
    marginY = std::max(marginY, 0);

    Image trimmed(width_ - 2 * marginX, height_ - 2 * marginY);
    for (int y = 0; y < trimmed.height_; ++y) {
        std::copy_n(&At(marginX, marginY + y), trimmed.width_, &trimmed.At(0, y));
    }
    return trimmed;
}

Image Image::Extruded(int margin) const {
    Image extruded(width_ + 2 * margin, height_ + 2 * margin);
    for (int y = 0; y < extruded.height_; ++y) {
        for (int x = 0; x < extruded.width_; ++x) {
            // Clamping maps the border to the nearest edge pixel, so the image must not be empty.
            extruded.At(x, y) = At(std::clamp(x - margin, 0, width_ - 1), std::clamp(y - margin, 0, height_ - 1));
        }
    }
    return extruded;
}

void Image::Paste(const Image& image, int left, int top) {
    // Overwrites without blending, transparent pixels included; the image must fit inside this
    // one.
    for (int y = 0; y < image.height_; ++y) std::copy_n(&image.At(0, y), image.width_, &At(left, top + y));
}

}  // namespace Bake
