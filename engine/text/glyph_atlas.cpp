/*
 * Packs distance fields onto a page, stores page and glyphs as bytes, and loads them back. `Make`
 * builds the fields, places them with `Shelves` and copies the pixels once the page's height is
 * known; `MakePages` calls it again on halves of the characters when it fails. `Write` puts a
 * header, then the glyph records, then the pixels, and `Read` ends by turning its own buffer into
 * the page. Failures travel as std::runtime_error, which `MakePages` catches to split and
 * `ReadAtlasFile` catches to add the file's name.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

namespace Engine {
namespace {

// The first bytes of an atlas, compared before anything else is read. A change to the layout needs
// a different text here, or older bytes would be read by the new layout.
constexpr std::string_view kMagic = "glyphs 1";
constexpr int kLargestPage = 2048;  // what every device can sample

// Numbers are stored as they lie in memory: every target of the game is little-endian.
static_assert(std::endian::native == std::endian::little);

class Writer {
public:
    template <typename T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    // For a string_view this overload wins over the template, which would store the view's pointer
    // and length instead of its bytes. No length is written, so the reader has to know it.
    void Put(std::string_view bytes) { bytes_.append(bytes); }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <typename T>
    T Get() {
        T value;
        const std::string_view bytes = Take(sizeof(T));
        // Copied rather than cast, because a value may start at any offset in the bytes, aligned
        // or not. `Take` has already thrown if fewer than sizeof(T) bytes were left.
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }
    std::string_view Take(size_t count) {
        if (count > bytes_.size()) throw std::runtime_error("The glyph atlas is cut short");
        // The exchange drops `count` bytes from the front of what is left and gives the old view,
        // which is then cut to those bytes. The result points into the caller's buffer, so that
        // must outlive it.
        return std::exchange(bytes_, bytes_.substr(count)).substr(0, count);
    }
    bool AtEnd() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

void PutRect(Writer& out, const Rect& rect) {
    for (const float value : {rect.min.x, rect.min.y, rect.max.x, rect.max.y}) out.Put(value);
}

Rect GetRect(Reader& in) {
    Rect rect;
    // One read for each turn of the loop keeps the order that `PutRect` writes: min x, min y, max
    // x, max y.
    for (float* value : {&rect.min.x, &rect.min.y, &rect.max.x, &rect.max.y}) *value = in.Get<float>();
    return rect;
}

// A square page's side, were the boxes to fill it.
int WidthFor(const std::vector<GlyphField>& fields) {
    // Each box counts with its one-pixel gap, and the sum is 64-bit so that many boxes cannot
    // overflow it. A hundred fields of 99 by 99 give 1,000,000 pixels, a root of 1000 and a width
    // of 1024. Space lost on the shelves makes the page taller, not wider.
    const int64_t area = std::accumulate(fields.begin(), fields.end(), int64_t{0}, [](int64_t sum, const auto& each) {
        return sum + int64_t{each.field.width + 1} * (each.field.height + 1);
    });
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<uint64_t>(std::sqrt(area)))), 64, kLargestPage);
}

}  // namespace

std::optional<PixelSize> Shelves::Place(PixelSize box) {
    // A box that would cross the right edge starts a new row below the tallest box so far. On a
    // page 64 wide, boxes of 30x20, 30x18 and 10x10 land at (0,0), (31,0) and (0,21), and the used
    // height is then 32. The new row stays begun even if the box is refused on the next line.
    if (cursor_.x + box.x > page_.x) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (box.x > page_.x || cursor_.y + box.y > page_.y) return std::nullopt;
    const PixelSize corner = cursor_;
    cursor_.x += box.x + 1;
    shelfHeight_ = std::max(shelfHeight_, box.y + 1);
    return corner;
}

GlyphAtlas GlyphAtlas::Make(IGlyphs& typeface, std::u32string_view characters) {
    std::vector<GlyphField> fields;
    for (const char32_t character : characters) fields.push_back(MakeGlyphField(typeface, character));
    std::vector<size_t> order(fields.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so that boxes of like height share a row and little is wasted below them. The
    // index settles ties, which gives the same page each time, whatever std::sort does with
    // equals.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::pair(-fields[a].field.height, a) < std::pair(-fields[b].field.height, b);
    });

    GlyphAtlas atlas{.metrics = typeface.Metrics()};
    const int width = WidthFor(fields);
    // The height starts at the limit and is cut to the rows in use after all boxes are placed.
    Shelves shelves({width, kLargestPage});
    for (const size_t index : order) {
        const Bitmap& field = fields[index].field;
        Glyph glyph{.character = characters[index], .size = {field.width, field.height}, .area = fields[index].area};
        // A blank is recorded without a place on the page, so that it still counts as a baked
        // character.
        if (!field.pixels.empty()) {
            const auto corner = shelves.Place(glyph.size);
            // `MakePages` relies on this type of exception to know that it must split the
            // characters.
            if (!corner) throw std::runtime_error(fmt::format("{} glyphs do not fit on one page", characters.size()));
            glyph.corner = *corner;
        }
        atlas.glyphs.push_back(glyph);
    }

    // With blanks alone no row is used, yet the page keeps one, since `Read` refuses a height of
    // 0.
    const int height = std::max(shelves.UsedHeight(), 1);
    atlas.page = {width, height, 1, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
    for (size_t i = 0; i < order.size(); ++i) {
        // Glyphs were added in sorted order, so glyph i has its pixels in field order[i], not in
        // field i.
        const Glyph& glyph = atlas.glyphs[i];
        const Bitmap& field = fields[order[i]].field;
        for (int y = 0; y < glyph.size.y; ++y) {
            // Rows are copied one by one because field and page differ in width. For a corner of
            // (31,0) on a page 64 wide, row 2 starts at 2 * 64 + 31 = 159.
            std::copy_n(
                field.pixels.begin() + static_cast<ptrdiff_t>(y) * field.width, field.width,
                atlas.page.pixels.begin() + static_cast<ptrdiff_t>(glyph.corner.y + y) * width + glyph.corner.x);
        }
    }
    return atlas;
}

// The header takes 40 bytes and each glyph 36, with one byte per pixel after them: 100 glyphs on a
// page of 512 by 300 make 40 + 3600 + 153600 = 157240 bytes. Any change here needs the same change
// in `Read`.
std::string GlyphAtlas::Write() const {
    Writer out;
    out.Put(kMagic);
    for (const float value : {metrics.ascent, metrics.descent, metrics.capHeight}) out.Put(value);
    for (const int32_t value : {pixelsPerEm, reachPixels, page.width, page.height, static_cast<int>(glyphs.size())})
        out.Put(value);
    for (const Glyph& glyph : glyphs) {
        out.Put(static_cast<uint32_t>(glyph.character));
        for (const int32_t value : {glyph.corner.x, glyph.corner.y, glyph.size.x, glyph.size.y}) out.Put(value);
        PutRect(out, glyph.area);
    }
    out.Put(std::string_view(reinterpret_cast<const char*>(page.pixels.data()), page.pixels.size()));
    return out.Take();
}

GlyphAtlas GlyphAtlas::Read(std::string_view bytes) {
    return Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

GlyphAtlas GlyphAtlas::Read(std::vector<uint8_t> bytes) {
    Reader in(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (in.Take(kMagic.size()) != kMagic) throw std::runtime_error("This is not a glyph atlas");
    GlyphAtlas atlas;
    for (float* value : {&atlas.metrics.ascent, &atlas.metrics.descent, &atlas.metrics.capHeight})
        *value = in.Get<float>();
    atlas.pixelsPerEm = in.Get<int32_t>();
    atlas.reachPixels = in.Get<int32_t>();
    const PixelSize page(in.Get<int32_t>(), in.Get<int32_t>());
    const auto count = in.Get<int32_t>();
    if (page.x <= 0 || page.y <= 0 || page.x > kLargestPage || page.y > kLargestPage || count < 0)
        throw std::runtime_error("The glyph atlas has a page of no sensible size");
    // Nothing is reserved for `count`, so one that is too large just runs until the reader is out
    // of bytes and throws.
    for (int i = 0; i < count; ++i) {
        Glyph& glyph = atlas.glyphs.emplace_back();
        glyph.character = in.Get<uint32_t>();
        // Values in braces are evaluated from left to right, so x is read before y.
        glyph.corner = {in.Get<int32_t>(), in.Get<int32_t>()};
        glyph.size = {in.Get<int32_t>(), in.Get<int32_t>()};
        glyph.area = GetRect(in);
        if (glm::any(glm::lessThan(glyph.corner, PixelSize(0))) || glm::any(glm::lessThan(glyph.size, PixelSize(0))) ||
            glm::any(glm::greaterThan(glyph.corner + glyph.size, page))) {
            throw std::runtime_error(
                fmt::format("Glyph U+{:04X} lies off the atlas's page", uint32_t{glyph.character}));
        }
    }
    const std::string_view pixels = in.Take(static_cast<size_t>(page.x) * page.y);
    // The pixels have to be the tail of the buffer, because the erase below keeps just its last
    // bytes. After that erase, neither `in` nor `pixels` may be read, as both view the old layout.
    if (!in.AtEnd()) throw std::runtime_error("The glyph atlas goes on past its page");
    // The page keeps the bytes that were read, without the header: no second copy of a page of megabytes.
    bytes.erase(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(pixels.size()));
    atlas.page = {page.x, page.y, 1, std::move(bytes)};
    return atlas;
}

bool GlyphAtlas::Suits(const FontMetrics& font) const {
    // Exact comparison works for the metrics because they are stored as raw floats and come back
    // bit for bit.
    return pixelsPerEm == kFieldPixelsPerEm && reachPixels == kFieldReachPixels && metrics.ascent == font.ascent &&
           metrics.descent == font.descent && metrics.capHeight == font.capHeight;
}

// Page 0 carries no number: "de" gives text/glyphs_de.bin, and its page 2 gives
// text/glyphs_de_2.bin.
std::string GlyphAtlas::ResourceOf(std::string_view languageCode, int page) {
    return page == 0 ? fmt::format("text/glyphs_{}.bin", languageCode)
                     : fmt::format("text/glyphs_{}_{}.bin", languageCode, page);
}

std::vector<GlyphAtlas> GlyphAtlas::MakePages(IGlyphs& typeface, std::u32string_view characters) {
    try {
        return {Make(typeface, characters)};
    } catch (const std::runtime_error&) {
        // One character or none cannot be split further, so the failure goes on to the caller. Any
        // other std::runtime_error from `Make` also leads to a split, and surfaces here in the end
        // if it persists.
        if (characters.size() < 2) throw;
    }
    // The halves keep the characters' order, and five characters split into two and three. Each
    // half is rasterised anew and may split again.
    std::vector<GlyphAtlas> pages = MakePages(typeface, characters.substr(0, characters.size() / 2));
    for (GlyphAtlas& page : MakePages(typeface, characters.substr(characters.size() / 2)))
        pages.push_back(std::move(page));
    return pages;
}

namespace {

GlyphAtlas ReadAtlasFile(const IFiles& resources, const std::string& file) {
    if (!resources.Exists(file)) return {};
    try {
        return GlyphAtlas::Read(resources.ReadBytes(file));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace

GlyphAtlas ReadBakedGlyphs(const IFiles& resources, std::string_view languageCode) {
    return ReadAtlasFile(
        resources, languageCode.empty() ? std::string(GlyphAtlas::kResource) : GlyphAtlas::ResourceOf(languageCode));
}

std::vector<GlyphAtlas> ReadBakedPages(const IFiles& resources, std::string_view languageCode) {
    std::vector<GlyphAtlas> pages;
    // Stops at the first number with no file, so pages must be numbered from 0 without gaps; a
    // language with none gives an empty list.
    for (int page = 0; resources.Exists(GlyphAtlas::ResourceOf(languageCode, page)); ++page)
        pages.push_back(ReadAtlasFile(resources, GlyphAtlas::ResourceOf(languageCode, page)));
    return pages;
}

}  // namespace Engine
