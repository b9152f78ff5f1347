#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/storage.h"
#include "engine/text/glyph_field.h"

namespace Engine {

/// Rows of boxes from the top left of a page, each row as tall as its tallest box, with a pixel between boxes.
class Shelves {
public:
    Shelves() = default;
    explicit Shelves(PixelSize page) : page_(page) {}

    /// The top left corner of the box, or nothing when the page has no room left for it.
    std::optional<PixelSize> Place(PixelSize box);
    /// The rows that the boxes take, down from the top.
    int UsedHeight() const { return cursor_.y + shelfHeight_; }

private:
    PixelSize page_{0};
    PixelSize cursor_{0};
    int shelfHeight_ = 0;
};

/// Distance fields made ahead of time on one page that is only as large as they need. The content build makes it for
/// every character of the game's texts; the font takes those glyphs from it and rasterises only the others.
struct GlyphAtlas {
    static constexpr std::string_view kResource = "text/glyphs.bin";
    /// A page of the characters that only that language writes, which a game in another language never loads.
    static std::string ResourceOf(std::string_view languageCode, int page = 0);

    struct Glyph {
        char32_t character = 0;
        PixelSize corner{0};  ///< Of its field on the page.
        PixelSize size{0};    ///< 0 for a blank, which has no field.
        Rect area;            ///< As `GlyphField::area`.
    };

    /// Of the typeface that drew the glyphs; a font with other metrics takes none of them.
    FontMetrics metrics;
    int pixelsPerEm = kFieldPixelsPerEm;
    int reachPixels = kFieldReachPixels;
    Bitmap page{0, 0, 1, {}};
    std::vector<Glyph> glyphs;

    /// Makes each character's field and packs them, tallest first. Throws if they do not fit on one page.
    static GlyphAtlas Make(IGlyphs& typeface, std::u32string_view characters);
    /// As many pages as the characters need, each character on one of them.
    static std::vector<GlyphAtlas> MakePages(IGlyphs& typeface, std::u32string_view characters);
    std::string Write() const;
    /// Throws on anything but a whole atlas whose glyphs lie on its page.
    static GlyphAtlas Read(std::string_view bytes);
    static GlyphAtlas Read(std::vector<uint8_t> bytes);
    /// Whether a font with these metrics, at this build's size and reach, would draw the same fields.
    bool Suits(const FontMetrics& font) const;
};

/// The atlas that ships with the game, or that language's own, or an empty one if there is none. Throws, naming the
/// file, if it is damaged.
GlyphAtlas ReadBakedGlyphs(const IFiles& resources, std::string_view languageCode = {});
/// Every page of that language's own, in order.
std::vector<GlyphAtlas> ReadBakedPages(const IFiles& resources, std::string_view languageCode);

}  // namespace Engine
