/*
 * Draws a labelled overview of the sprites in one atlas that match a search text. Select copies
 * the matching sprites, Rasterise draws them, and Flow lays out one box for each picture with its
 * label. Sprites, rasters, boxes and placements run in parallel, so the same index must mean the
 * same sprite in all four.
 */
#include "tools/bake/art/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/bake/art/canvas.h"
#include "tools/bake/art/packer.h"
#include "tools/bake/art/rasteriser.h"

namespace Bake {
namespace {

// In design pixels, so a requested cell of 51 texture pixels gives a scale of 0.5.
constexpr double kBoardCell = 102;
constexpr int kSheetWidth = 1500;
constexpr int kGap = 10;
constexpr int kFontSize = 10;
// An estimate for reserving room for a label, not measured from the font.
constexpr int kLetterWidth = 6;

std::vector<Sprite> Select(const Atlas& atlas, const SheetOptions& options) {
    const auto matches = [&](const std::string& text) { return text.find(options.match) != std::string::npos; };
    std::vector<Sprite> selected;
    // Taken as a copy, so that the changed scale stays out of the atlas.
    for (Sprite sprite : atlas.sprites) {
        const bool byName = std::any_of(sprite.names.begin(), sprite.names.end(), matches);
        if (!byName && !matches(sprite.source.lexically_relative(atlas.folder).string())) continue;
        if (options.cell > 0) sprite.scale = options.cell / kBoardCell;
        selected.push_back(std::move(sprite));
    }
    if (selected.empty()) throw std::runtime_error(fmt::format("No sprite matches \"{}\"", options.match));
    return selected;
}

std::string Label(const Sprite& sprite) {
    const std::string& name = sprite.names.front();
    // Without a slash rfind gives npos, and adding one wraps round to 0, which keeps the whole
    // name.
    return name.substr(name.rfind('/') + 1);
}

/// Rows in reading order, so that the variants of a drawing stay side by side.
Packing Flow(const std::vector<Extent>& boxes) {
    Packing packing;
    Extent sheet{0, kGap};
    Placement next{.x = kGap, .y = kGap};
    for (const Extent& box : boxes) {
        // Three boxes 700 wide show the wrap: the first two start at 10 and 720, and the third
        // would end at 2130, so it starts a new row. The first test keeps a box wider than the
        // sheet from wrapping out of an empty row; the sheet grows instead.
        if (next.x > kGap && next.x + box.width > kSheetWidth) next = {.x = kGap, .y = sheet.height};
        packing.placements.push_back(next);
        next.x += box.width + kGap;
        sheet = {std::max(sheet.width, next.x), std::max(sheet.height, next.y + box.height + kGap)};
    }
    packing.pages = {sheet};
    return packing;
}

void RemoveColour(cairo_t* context) {
    // This operator takes saturation from the source and keeps hue and luminosity from what is
    // painted already. Grey has no saturation, so just brightness remains.
    cairo_set_operator(context, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgb(context, 0.5, 0.5, 0.5);
    cairo_paint(context);
}

}  // namespace

Image DrawContactSheet(const Atlas& atlas, const SheetOptions& options) {
    const std::vector<Sprite> sprites = Select(atlas, options);
    const std::vector<Raster> rasters = Rasterise(sprites);
    std::vector<Extent> boxes;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const int labelWidth = static_cast<int>(Label(sprites[i]).size()) * kLetterWidth;
        boxes.push_back({std::max(rasters[i].image.Width(), labelWidth), rasters[i].image.Height() + kFontSize});
    }
    const Packing layout = Flow(boxes);

    // Select throws when nothing matches, so there is at least one box, and Flow puts them all on
    // a single page.
    Canvas canvas(layout.pages.front().width, layout.pages.front().height);
    cairo_t* context = canvas.Context();
    cairo_set_source_rgb(context, 0.506, 0.537, 0.702);
    cairo_paint(context);
    cairo_select_font_face(context, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, kFontSize);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Placement& at = layout.placements[i];
        canvas.Draw(rasters[i].image, at.x + (boxes[i].width - rasters[i].image.Width()) / 2, at.y);
        // Has to be set for each label, because Draw leaves the sprite as the source.
        cairo_set_source_rgb(context, 1, 1, 1);
        // The text's baseline is the bottom of the box, in the strip of kFontSize added below the
        // picture.
        cairo_move_to(context, at.x, at.y + boxes[i].height);
        cairo_show_text(context, Label(sprites[i]).c_str());
    }
    // Comes last because it changes just what has been painted before it.
    if (options.grey) RemoveColour(context);
    return canvas.ToImage();
}

}  // namespace Bake
