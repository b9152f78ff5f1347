/*
 * Moves pixels between Image, whose alpha is straight, and a cairo surface, whose colours are
 * already multiplied by alpha. Draw converts an image into a temporary surface and paints it
 * through the context, while ToImage converts the finished surface back. Both reach into cairo's
 * memory directly, so they flush pending drawing first, and Draw also reports its writes before
 * cairo uses the surface again.
 */
#include "tools/bake/art/canvas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Bake {
namespace {

/// Cairo's pixels are premultiplied ARGB words.
std::uint32_t* Row(cairo_surface_t* surface, int y) {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
}

Pixel FromCairo(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half the alpha is added to round to nearest: a stored 64 at alpha 128 gives (16320 + 64)
        // / 128 = 128. The cap catches a channel that exceeds its alpha.
        return static_cast<std::uint8_t>(std::min(255U, (((word >> shift) & 255U) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

std::uint32_t ToCairo(Pixel pixel) {
    const std::uint32_t alpha = pixel.a;
    const auto channel = [&](std::uint32_t value) { return (value * alpha + 127) / 255; };
    return alpha << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 | channel(pixel.b);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // Cairo returns an object in an error state rather than null, and a context made on a failed
    // surface takes on its error, so one check covers both.
    if (cairo_status(Context()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot draw {} x {} pixels", width, height));
    }
}

void Canvas::Draw(const Image& image, int left, int top) {
    const Canvas stamp(image.Width(), image.Height());
    cairo_surface_flush(stamp.surface_.get());
    for (int y = 0; y < image.Height(); ++y) {
        std::uint32_t* row = Row(stamp.surface_.get(), y);
        for (int x = 0; x < image.Width(); ++x) row[x] = ToCairo(image.At(x, y));
    }
    cairo_surface_mark_dirty(stamp.surface_.get());
    cairo_set_source_surface(Context(), stamp.surface_.get(), left, top);
    // This blends over what is there and leaves the stamp as the context's source, so a caller
    // must set its own colour again before drawing more.
    cairo_paint(Context());
}

Image Canvas::ToImage() const {
    cairo_surface_flush(surface_.get());
    Image image(cairo_image_surface_get_width(surface_.get()), cairo_image_surface_get_height(surface_.get()));
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* row = Row(surface_.get(), y);
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = FromCairo(row[x]);
    }
    return image;
}

}  // namespace Bake
