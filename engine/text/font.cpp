/*
 * Finds the picture of a character on a texture page, and rasterises and packs it the first time
 * if no baked page has it. pages_ holds the shared baked pages first, then those of the language,
 * then those made at run time, of which the last takes new glyphs. UseLanguage cuts everything
 * back to the shared part.
 */
#include "engine/text/font.h"

#include <utility>

namespace Engine {
namespace {

// Most glyphs are baked, so the first page made at run time is for the few that a player types. Each next one is
// twice as large.
constexpr int kFirstPageSize = 256;
constexpr int kLargestPageSize = 2048;

// With a page of 256, a glyph of 32 by 32 at (64, 0) runs from (0.25, 0) to (0.375, 0.125).
Rect UvOf(PixelSize corner, PixelSize size, PixelSize page) {
    return {Vec2(corner) / Vec2(page), Vec2(corner + size) / Vec2(page)};
}

}  // namespace

Font::Font(IGlyphs& glyphs, IPainter& painter, GlyphAtlas baked)
    : glyphs_(glyphs), painter_(painter), metrics_(glyphs.Metrics()) {
    if (!baked.glyphs.empty() && baked.Suits(metrics_)) TakeBaked(std::move(baked));
    // Taken after the baked atlas is in, as these two mark the state that UseLanguage returns to.
    sharedPages_ = pages_.size();
    sharedPictures_ = pictures_;
}

void Font::UseLanguage(std::string_view languageCode, PageReader pages) {
    if (languageCode == language_) return;
    language_ = languageCode;
    glyphs_.UseLanguage(languageCode);
    for (size_t i = sharedPages_; i < pages_.size(); ++i) painter_.DestroyTexture(pages_[i]);
    pages_.resize(sharedPages_);
    // Zero makes AddPage start again at the first size, as the page that shelves_ described is
    // gone.
    pageSize_ = 0;
    shelves_ = {};
    advances_.clear();
    // Drops the pictures that point to destroyed textures; references from PictureOf end here too.
    pictures_ = sharedPictures_;
    // Only kept for now; PictureOf reads them at the first character that the shared pictures
    // lack.
    unreadPages_ = std::move(pages);
}

// Before any glyph of the language is rasterised, so that the last page stays the one that takes new glyphs.
void Font::TakeLanguagePages() {
    // The exchange empties unreadPages_ before the reader runs, so it is asked only once.
    for (GlyphAtlas& page : std::exchange(unreadPages_, {})()) {
        if (!page.glyphs.empty() && page.Suits(metrics_)) TakeBaked(std::move(page));
    }
}

Font::~Font() {
    for (const TextureId page : pages_) painter_.DestroyTexture(page);
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = glyphs_.Advance(character);
    return entry->second;
}

const Font::Picture& Font::PictureOf(char32_t character) {
    if (const auto found = pictures_.find(character); found != pictures_.end()) return found->second;
    if (unreadPages_) {
        TakeLanguagePages();
        if (const auto found = pictures_.find(character); found != pictures_.end()) return found->second;
    }
    // Blank glyphs are stored as well, so they are not rasterised again.
    return pictures_.emplace(character, Pack(character)).first->second;
}

void Font::TakeBaked(GlyphAtlas baked) {
    // Read before the next line moves the page away.
    const PixelSize page(baked.page.width, baked.page.height);
    const TextureId texture = painter_.CreateTexture(std::move(baked.page));
    pages_.push_back(texture);
    pictures_.reserve(pictures_.size() + baked.glyphs.size());  // a page of CJK glyphs would rehash many times
    for (const GlyphAtlas::Glyph& glyph : baked.glyphs) {
        // Replaces an earlier picture of the same character, so a language page wins over the
        // shared one.
        pictures_[glyph.character] =
            glyph.size.x > 0 ? Picture{texture, glyph.area, UvOf(glyph.corner, glyph.size, page)} : Picture{};
    }
}

Font::Picture Font::Pack(char32_t character) {
    const GlyphField glyph = MakeGlyphField(glyphs_, character);
    if (glyph.field.pixels.empty()) return {};
    const PixelSize size(glyph.field.width, glyph.field.height);
    // shelves_ describes only the last page; room left on earlier pages is not used.
    std::optional<PixelSize> corner = shelves_.Place(size);
    if (!corner) {
        AddPage(size);
        // Relies on AddPage making a page at least as large as the glyph.
        corner = shelves_.Place(size);
    }
    painter_.UpdateTexture(pages_.back(), corner->x, corner->y, glyph.field);
    return {pages_.back(), glyph.area, UvOf(*corner, size, PixelSize(pageSize_))};
}

void Font::AddPage(PixelSize atLeast) {
    // Sizes run 256, 512, 1024, 2048 and then stay at 2048, unless a glyph needs more.
    pageSize_ = pageSize_ == 0 ? kFirstPageSize : std::min(2 * pageSize_, kLargestPageSize);
    while (pageSize_ < std::max(atLeast.x, atLeast.y)) pageSize_ *= 2;
    pages_.push_back(
        painter_.CreateTexture({pageSize_, pageSize_, 1, std::vector<uint8_t>(size_t(pageSize_) * pageSize_)}));
    shelves_ = Shelves(PixelSize(pageSize_));
}

}  // namespace Engine
