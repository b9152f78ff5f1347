#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/i_painter.h"
#include "engine/platform/images.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {

/// The game's typeface: remembered measures, and atlases of distance fields that stay sharp at any size.
/// Glyphs come from the baked atlas, or are rasterised when first drawn, so measuring text needs no pixels.
class Font {
public:
    /// How far the distance field reaches beyond a glyph's edge, in ems: the limit of an outline.
    static constexpr float kReach = kFieldReach;

    struct Picture {
        TextureId texture = TextureId::None;  // None for a blank
        Rect area;                            // ems from the pen
        Rect uv;
    };

    /// Takes the baked glyphs if they were drawn from this typeface, and otherwise rasterises every glyph itself.
    Font(IGlyphs& glyphs, IPainter& painter, GlyphAtlas baked = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontMetrics& Metrics() const { return metrics_; }
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right) { return glyphs_.Kerning(left, right); }
    /// The reference is good as long as the font, or until the language changes.
    const Picture& PictureOf(char32_t character);

    /// Reads a language's own baked pages.
    using PageReader = std::function<std::vector<GlyphAtlas>()>;
    /// Draws with the faces of that language's script and takes its baked pages, if they suit, beside the shared one.
    /// `pages` is asked for them when the first glyph that the shared pages lack is drawn, so measuring text asks for
    /// none.
    /// What was drawn for another language is forgotten.
    void UseLanguage(std::string_view languageCode, PageReader pages = {});
    /// The two-letter code of that language, whose rules break the lines; empty before one is used.
    const std::string& Language() const { return language_; }

private:
    void TakeBaked(GlyphAtlas baked);
    void TakeLanguagePages();
    Picture Pack(char32_t character);
    void AddPage(PixelSize atLeast);

    IGlyphs& glyphs_;
    IPainter& painter_;
    FontMetrics metrics_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, Picture> pictures_;
    std::vector<TextureId> pages_;  // the baked ones first; the last takes new glyphs
    size_t sharedPages_ = 0;        // baked for every language
    std::unordered_map<char32_t, Picture> sharedPictures_;
    std::string language_;
    PageReader unreadPages_;  // of that language, until one of its glyphs is drawn
    int pageSize_ = 0;        // of the last page made here
    Shelves shelves_;         // on that page
};

}  // namespace Engine
