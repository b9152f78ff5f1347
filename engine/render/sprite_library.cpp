/*
 * Turns the atlas index into sprites that share pages, makes further sprites from bitmaps at run
 * time, and decides when the textures of both are freed. The constructor records pages and sprites
 * without creating a texture; SetScreenScale then chooses how finely each page is to be loaded.
 * Sprites and library own pages and sprite data together, and the reference counts tell the
 * release methods what is still held outside. Textures are destroyed through Unload alone, which
 * leaves the page itself in place for a later load.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "shared/storage/json_reader.h"

namespace Engine {
namespace {

using Jastrel::Shared::JsonDocument;
using Jastrel::Shared::JsonReader;

constexpr std::string_view kIndexFile = "atlases/index.json";
// Beyond that, a sprite drawn larger than its design size would soon look blurred.
constexpr int kMostHalvings = 2;

Vec2 PairAt(const JsonReader& numbers, size_t first = 0) {
    return {numbers[first].AsFloat(), numbers[first + 1].AsFloat()};
}

Bitmap PaintSoftDisc() {
    constexpr int kSize = 128;
    Bitmap disc{kSize, kSize, 4, {}};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured from pixel centres, with 1 at the middle of each edge: the outermost pixel
            // of a middle row lies at about 0.99, past the 0.98 where alpha reaches zero, so the
            // bitmap's edge never shows.
            const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
            const auto alpha = static_cast<uint8_t>(255 * (1 - glm::smoothstep(0.55f, 0.98f, distance)));
            disc.pixels.insert(disc.pixels.end(), {255, 255, 255, alpha});
        }
    }
    return disc;
}

// The detail of the sprites that cover half of a page. Soft pictures such as glows and grounds are often drawn with
// fewer pixels on purpose, and should not hold the whole page at full size.
float MedianByArea(std::vector<std::pair<float, float>>& details) {
    std::sort(details.begin(), details.end());
    float area = 0;
    for (const auto& [detail, size] : details) area += size;
    for (const auto& [detail, size] : details) {
        // Taking off twice each size reaches zero once half of the area is passed. With (detail,
        // size) of (0.5, 100), (1, 300) and (2, 200), 600 falls to 400, then to -200, and the
        // answer is 1.
        area -= 2 * size;
        if (area <= 0) return detail;
    }
    // For a page that has no sprite with a design size, one pixel to a design pixel is assumed.
    return 1;
}

}  // namespace

SpriteLibrary::SpriteLibrary(const IFiles& resources, IPainter& painter, const IImageCodec& codec)
    : painter_(painter), codec_(codec) {
    // Without an index the library starts empty, and pictures can still be made and added.
    if (resources.Exists(kIndexFile)) ReadIndex(resources);
}

// A sprite that outlives the library paints as plain white.
SpriteLibrary::~SpriteLibrary() {
    for (const auto* list : {&pages_, &pictures_}) {
        for (const auto& page : *list) {
            Unload(*page);
            // Sprites still held keep their page alive, so it must not go on pointing to a painter
            // that may be destroyed next.
            page->painter = nullptr;
        }
    }
}

void SpriteLibrary::ReadIndex(const IFiles& resources) {
    const JsonDocument index = JsonDocument::Parse(resources.Read(kIndexFile), std::string(kIndexFile));
    std::vector<Vec2> pageSizes;
    for (const JsonReader& page : index.Root()["pages"].Items()) {
        const auto file = resources.FullPath("atlases/" + page["file"].AsString());
        pages_.push_back(std::make_shared<SpritePage>(SpritePage{&painter_, file}));
        pageSizes.emplace_back(page["width"].AsFloat(), page["height"].AsFloat());
    }
    std::vector<std::vector<std::pair<float, float>>> details(pages_.size());  // detail and area of each sprite
    for (const auto& [path, entry] : index.Root()["sprites"].Members()) {
        const auto page = static_cast<size_t>(entry["page"].AsInt());
        // A negative number becomes a huge one in the cast, so this one check catches it too.
        if (page >= pages_.size()) entry["page"].Fail("there is no such page");
        Sprite::Data sprite{std::string(path), pages_[page]};
        // The rect is x, y, width and height in page pixels. On a page 1024 wide, x 256 and width
        // 128 give u from 0.25 to 0.375.
        sprite.uv.min = PairAt(entry["rect"]) / pageSizes[page];
        sprite.uv.max = sprite.uv.min + PairAt(entry["rect"], 2) / pageSizes[page];
        sprite.size = PairAt(entry["size"]);
        const Vec2 pixels = PairAt(entry["rect"], 2);
        if (sprite.size.x > 0 && sprite.size.y > 0) {
            // The coarser axis counts: 100 by 50 pixels for a design size of 200 by 200 is a
            // detail of 0.25, not 0.5.
            details[page].emplace_back(std::min(pixels.x / sprite.size.x, pixels.y / sprite.size.y),
                                       pixels.x * pixels.y);
        }
        if (const auto pivot = entry.Find("pivot")) sprite.pivot = PairAt(*pivot);
        if (const auto border = entry.Find("border")) {
            sprite.border = {PairAt(*border).x, PairAt(*border).y, PairAt(*border, 2).x, PairAt(*border, 2).y};
        }
        baked_.emplace(path, std::make_shared<const Sprite::Data>(std::move(sprite)));
    }
    // One entry for each page, in the same order, as SetScreenScale reads both lists with one
    // index.
    for (auto& page : details) pageDetail_.push_back(MedianByArea(page));
}

Sprite SpriteLibrary::Find(std::string_view path) const {
    // Added sprites come first, so one added under a baked path hides the baked one.
    if (const auto added = added_.find(path); added != added_.end()) return added->second;
    const auto baked = baked_.find(path);
    return baked != baked_.end() ? Sprite(baked->second) : Sprite();
}

Sprite SpriteLibrary::Get(std::string_view path) const {
    Sprite sprite = Find(path);
    if (!sprite) throw std::runtime_error(fmt::format("There is no sprite '{}'", path));
    return sprite;
}

Sprite SpriteLibrary::FromBitmap(Bitmap bitmap, std::string name, const Insets& border) {
    Sprite::Data sprite{std::move(name), std::make_shared<SpritePage>()};
    // The size must be read before the bitmap is moved into the painter below.
    sprite.size = {bitmap.width, bitmap.height};
    sprite.border = border;
    sprite.page->texture = painter_.CreateTexture(std::move(bitmap));
    // This second owner lets ReleaseDroppedPictures notice when the last sprite has gone and free
    // the texture.
    pictures_.push_back(sprite.page);
    return Sprite(std::make_shared<const Sprite::Data>(std::move(sprite)));
}

Sprite SpriteLibrary::Decode(std::string_view bytes, std::string name) {
    return FromBitmap(codec_.Decode(bytes), std::move(name));
}

void SpriteLibrary::Add(std::string path, Sprite sprite) {
    // A sprite already added under the path is replaced. The map holds the new one, so its picture
    // is not dropped while it stays there.
    added_.insert_or_assign(std::move(path), std::move(sprite));
}

Sprite SpriteLibrary::SoftDisc() {
    if (!softDisc_) softDisc_ = FromBitmap(PaintSoftDisc(), "SoftDisc");
    return softDisc_;
}

void SpriteLibrary::SetScreenScale(float screenPixels) {
    // The runtime calls this every frame, so an unchanged scale must cost nothing. A screen
    // without size would make the division below meaningless, and the last scale stays.
    if (screenPixels <= 0 || screenPixels == screenScale_) return;
    screenScale_ = screenPixels;
    for (size_t page = 0; page < pages_.size(); ++page) {
        // A little slack, so that exactly one pixel of the page to one of the screen counts as enough.
        const float spare = std::log2(pageDetail_[page] / screenPixels) + 0.01f;
        // Each halving takes one off the logarithm. Three page pixels to a screen pixel give 1.59,
        // so one halving and no mipmaps; sixteen give 4.01, so two halvings, and the 2.01 left
        // over asks for mipmaps. Pages too coarse already come out negative and are clamped to 0.
        const int halvings = std::clamp(static_cast<int>(std::floor(spare)), 0, kMostHalvings);
        // Below two pixels of the page to one of the screen, smooth sampling needs no smaller copies.
        const bool mipmaps = spare - static_cast<float>(halvings) >= 1;
        SpritePage& loaded = *pages_[page];
        if (halvings == loaded.halvings && mipmaps == loaded.mipmaps) continue;
        Unload(loaded);
        loaded.halvings = halvings;
        loaded.mipmaps = mipmaps;
    }
}

void SpriteLibrary::ReleasePageOf(const Sprite& sprite) {
    // Found by name among the baked sprites; a name that is not there does nothing. The whole page
    // goes, so its other sprites need it loaded again too.
    if (const auto baked = baked_.find(sprite.Name()); baked != baked_.end()) Unload(*baked->second->page);
}

void SpriteLibrary::ReleaseUnusedPages() {
    std::set<const SpritePage*> held;
    for (const auto& [path, sprite] : baked_) {
        // The map is one owner itself, so more than one means that somebody outside holds the
        // sprite. One such sprite keeps its whole page.
        if (sprite.use_count() > 1) held.insert(sprite->page.get());
    }
    for (const auto& page : pages_) {
        if (!held.contains(page.get())) Unload(*page);
    }
}

void SpriteLibrary::ReleaseDroppedPictures() {
    std::erase_if(pictures_, [this](const std::shared_ptr<SpritePage>& picture) {
        // A count of one is the list's own. The texture must go before the entry does, since the
        // page holds its id; Unload leaves the count alone, so the test below gives the same
        // answer.
        if (picture.use_count() == 1) Unload(*picture);
        return picture.use_count() == 1;
    });
}

void SpriteLibrary::Unload(SpritePage& page) {
    // The id is cleared as it is handed over, so unloading a page twice destroys its texture once.
    if (page.texture != TextureId::None) painter_.DestroyTexture(std::exchange(page.texture, TextureId::None));
}

}  // namespace Engine
