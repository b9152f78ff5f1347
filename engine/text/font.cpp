#include "engine/text/font.h"

#include "engine/text/distance_field.h"

namespace Engine {
namespace {

constexpr int kPixelsPerEm = 80;
constexpr int kReachPixels = static_cast<int>(Font::kReach * kPixelsPerEm);
constexpr int kPageSize = 2048;

}  // namespace

Font::Font(IGlyphs& glyphs, IPainter& painter) : glyphs_(glyphs), painter_(painter), metrics_(glyphs.Metrics()) {}

Font::~Font() {
    for (const TextureId page : pages_) painter_.DestroyTexture(page);
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = glyphs_.Advance(character);
    return entry->second;
}

const Font::Picture& Font::PictureOf(char32_t character) {
    const auto [entry, isNew] = pictures_.try_emplace(character);
    if (isNew) entry->second = Pack(character);
    return entry->second;
}

Font::Picture Font::Pack(char32_t character) {
    const GlyphImage glyph = glyphs_.Rasterize(character, 2 * kPixelsPerEm);
    if (glyph.coverage.pixels.empty()) return {};
    const Bitmap field = HalfSizeDistanceField(glyph.coverage, kReachPixels);

    if (cursor_.x + field.width > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + field.height > kPageSize) {
        pages_.push_back(
            painter_.CreateTexture({kPageSize, kPageSize, 1, std::vector<uint8_t>(size_t{kPageSize} * kPageSize)}));
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    painter_.UpdateTexture(pages_.back(), cursor_.x, cursor_.y, field);
    const Vec2 corner = cursor_;
    cursor_.x += field.width + 1;
    shelfHeight_ = std::max(shelfHeight_, field.height + 1);

    const Vec2 size(field.width, field.height);
    const Vec2 lowerLeft = Vec2(glyph.left, glyph.top) / 2.0f + Vec2(-kReachPixels, kReachPixels - field.height);
    return {pages_.back(),
            {lowerLeft / Vec2(kPixelsPerEm), (lowerLeft + size) / Vec2(kPixelsPerEm)},
            {corner / Vec2(kPageSize), (corner + size) / Vec2(kPageSize)}};
}

}  // namespace Engine
