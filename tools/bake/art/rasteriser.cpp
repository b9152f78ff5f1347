/*
 * Renders sprites through librsvg and cairo, and works out the size and pivot of what remains of
 * each drawing. Draw takes one sprite from composed SVG text to a Raster, in coordinates that have
 * the pivot as origin. Rasterise checks the shared definitions first and then runs Draw in
 * parallel, so Draw must not change anything shared.
 */
#include "tools/bake/art/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "shared/storage/files.h"
#include "tools/bake/art/canvas.h"
#include "tools/bake/art/svg_variant.h"
#include "tools/common/parallel.h"

namespace Bake {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error, which is freed after its message has been copied into the
// exception.
[[noreturn]] void Fail(const std::filesystem::path& file, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error->message));
}

Document Parse(const std::string& svg, const std::filesystem::path& file) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    if (!document) Fail(file, error);
    return document;
}

// At least one pixel, so that a tiny drawing still gets a surface.
int Pixels(double length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

Raster Draw(const Sprite& sprite) {
    const Document document = Parse(ComposeSvg(sprite), sprite.source);
    RsvgRectangle design{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &design.width, &design.height) == FALSE ||
        design.width <= 0 || design.height <= 0) {
        throw std::runtime_error(fmt::format("{}: needs a width and a height in pixels", sprite.source.string()));
    }

    // From here on the pivot is the origin, with y down.
    design.x = -sprite.pivot[0] * design.width;
    // The pivot counts from the bottom, while y runs down here. A pivot of 0.25 in a height of 100
    // puts the top at -75 and leaves 25 below the origin.
    design.y = (sprite.pivot[1] - 1) * design.height;
    const auto [left, top, width, height] =
        sprite.window.value_or(std::array{design.x, design.y, design.width, design.height});

    // Each axis is stretched to whole pixels: a half-covered last row would show as a seam between tiles.
    const Canvas canvas(Pixels(width * sprite.scale), Pixels(height * sprite.scale));
    // A width of 10.3 at scale 2 is 20.6, rounded to 21 pixels, so the scale used becomes 21 /
    // 10.3, about 2.04.
    const double scaleX = Pixels(width * sprite.scale) / width;
    const double scaleY = Pixels(height * sprite.scale) / height;
    cairo_scale(canvas.Context(), scaleX, scaleY);
    // Comes after the scaling so that left and top are taken in design pixels.
    cairo_translate(canvas.Context(), -left, -top);
    GError* error = nullptr;
    if (rsvg_handle_render_document(document.get(), canvas.Context(), &design, &error) == FALSE) {
        Fail(sprite.source, error);
    }

    Image image = sprite.trim ? canvas.ToImage().Trimmed() : canvas.ToImage();
    const std::array size{image.Width() / scaleX, image.Height() / scaleY};
    // Relies on trimming both sides equally, which leaves the centre in place. With a left of -25
    // and a width of 100 the centre lies 25 right of the pivot; trimmed to 80, the pivot is 0.5 -
    // 25 / 80 = 0.1875. The sign differs for y because the result counts upwards.
    const std::array pivot{0.5 - (left + width / 2) / size[0], 0.5 + (top + height / 2) / size[1]};
    return {std::move(image), size, pivot};
}

}  // namespace

std::vector<Raster> Rasterise(const std::vector<Sprite>& sprites) {
    // Shared definitions are parsed alone first, so that a fault in them is not blamed on a drawing that uses them.
    std::set<std::filesystem::path> defs;
    for (const auto& sprite : sprites) defs.insert(sprite.defs.begin(), sprite.defs.end());
    // The parsed result is dropped; what counts is that a failure throws with this file's name.
    for (const auto& file : defs) Parse(Jastrel::Shared::ReadFile(file), file);

    std::vector<Raster> rasters(sprites.size());
    // The vector has its full size beforehand, so each call writes to its own element without a
    // lock and the order matches the sprites.
    Tools::ParallelFor(sprites.size(), [&](std::size_t index) { rasters[index] = Draw(sprites[index]); });
    return rasters;
}

}  // namespace Bake
