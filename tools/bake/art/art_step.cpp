/*
 * Bakes the art catalogue into atlas pages and one index that tells where each sprite lies.
 * Atlases are handled in parallel: one whose receipt still matches its inputs and whose pages
 * exist is taken over, any other is rasterised, packed, saved and given a new receipt. The parts
 * are then joined in catalogue order, pages that no atlas uses are deleted, and the avatars are
 * cut out as single pictures. The joined index has to be complete before the deletion, and the
 * pages have to be on disk before the cutting, which may read them back.
 */
#include "tools/bake/art/art_step.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "shared/encoding.h"
#include "shared/ordered_map.h"
#include "shared/storage/files.h"
#include "shared/storage/json.h"
#include "tools/bake/art/catalogue.h"
#include "tools/bake/art/packer.h"
#include "tools/bake/art/rasteriser.h"
#include "tools/common/file_tree.h"
#include "tools/common/parallel.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using namespace Jastrel::Shared;

/// Raise it when the same sources would bake differently, so that existing build folders follow.
constexpr int kBakeVersion = 2;
// Bounds the packer and, with the padding counted in, each single sprite. It is not part of the
// hash, so a change here needs a higher kBakeVersion to reach existing folders.
constexpr int kMaxPageSide = 2048;

struct PageEntry {
    std::string file;
    int width = 0;
    int height = 0;

    static void Members(auto& member) {
        member("file", &PageEntry::file);
        member("width", &PageEntry::width);
        member("height", &PageEntry::height);
    }
};

struct SpriteEntry {
    // An index into the pages of the Index that holds this entry, so it has to be shifted when
    // indexes are joined.
    int page = 0;
    // x, y, width and height in pixels on the page, without the padding.
    std::vector<int> rect;
    std::vector<double> size, pivot, border;

    static void Members(auto& member) {
        member("page", &SpriteEntry::page);
        member("rect", &SpriteEntry::rect);
        member("size", &SpriteEntry::size);
        member("pivot", &SpriteEntry::pivot);
        member("border", &SpriteEntry::border);
    }
};

// Serves for one atlas, where pages count from 0, and for the whole, where they run on through all
// atlases.
struct Index {
    std::vector<PageEntry> pages;
    OrderedMap<std::string, SpriteEntry> sprites;

    static void Members(auto& member) {
        member("pages", &Index::pages);
        member("sprites", &Index::sprites);
    }
};

/// What is remembered of one atlas between runs.
struct Receipt {
    std::string hash;
    Index index;

    static void Members(auto& member) {
        member("hash", &Receipt::hash);
        member("index", &Receipt::index);
    }
};

// The inputs are hashed in the order listed, so a new order counts as a change just as new bytes
// do.
std::string HashOfInputs(const Atlas& atlas) {
    std::string hashes = std::to_string(kBakeVersion);
    for (const auto& file : atlas.inputs) hashes += GetMd5Hash(ReadFile(file));
    return GetMd5Hash(hashes);
}

std::optional<Index> IfUpToDate(const fs::path& receiptFile, const std::string& hash, const fs::path& pageFolder) {
    if (!fs::exists(receiptFile)) return std::nullopt;
    auto receipt = JSON::Parse<Receipt>(ReadFile(receiptFile), {}, receiptFile.string());
    const auto& pages = receipt.index.pages;
    const auto exists = [&](const PageEntry& page) { return fs::exists(pageFolder / page.file); };
    // The hash speaks only for the sources. A page deleted from the folder has to lead to a new
    // bake as well, so each one is looked for.
    if (receipt.hash != hash || !std::all_of(pages.begin(), pages.end(), exists)) return std::nullopt;
    return std::move(receipt.index);
}

// Keeps five decimals: a third becomes 33333 / 1e5, written as 0.33333.
std::vector<double> Rounded(std::span<const double> numbers) {
    std::vector<double> rounded;
    for (const double number : numbers) rounded.push_back(std::round(number * 1e5) / 1e5);
    return rounded;
}

/// A trimmed sprite ends in empty pixels, so it needs less room than a tile does.
int Padding(const Sprite& sprite) {
    return sprite.trim ? 2 : 4;
}

// The padding goes on both sides: a tile of 100 x 50 takes 108 x 58. The largest side that fits is
// thus 2040 for a tile and 2044 for a trimmed sprite. The error gives the size without padding.
Extent PaddedExtent(const Sprite& sprite, const Image& image) {
    const Extent extent{image.Width() + 2 * Padding(sprite), image.Height() + 2 * Padding(sprite)};
    if (std::max(extent.width, extent.height) > kMaxPageSide) {
        throw std::runtime_error(fmt::format("{}: {} x {} pixels do not fit a page; lower its scale",
                                             sprite.source.string(), image.Width(), image.Height()));
    }
    return extent;
}

Index BakeAtlas(const Atlas& atlas, const fs::path& pageFolder) {
    const std::vector<Raster> rasters = Rasterise(atlas.sprites);
    std::vector<Extent> boxes;
    boxes.reserve(rasters.size());
    // Boxes keep the order of the sprites, so one index i serves for sprite, raster and placement
    // below.
    for (std::size_t i = 0; i < rasters.size(); ++i) boxes.push_back(PaddedExtent(atlas.sprites[i], rasters[i].image));
    const Packing packing = Pack(boxes, kMaxPageSide);

    Index index;
    std::vector<Image> pages;
    for (const Extent& page : packing.pages) {
        // pages.size() is read before the page is added, so the first page ends in _0.
        index.pages.push_back({fmt::format("{}_{}.png", atlas.name, pages.size()), page.width, page.height});
        pages.emplace_back(page.width, page.height);
    }
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        const auto& [image, size, pivot] = rasters[i];
        const int padding = Padding(atlas.sprites[i]);
        const Placement& at = packing.placements[i];
        // The padded image goes to the placement itself, and the sprite proper starts one padding
        // further in: placed at x 10 with a padding of 4, its rect begins at 14.
        pages[static_cast<std::size_t>(at.page)].Paste(image.Extruded(padding), at.x, at.y);
        const SpriteEntry entry{.page = at.page,
                                .rect = {at.x + padding, at.y + padding, image.Width(), image.Height()},
                                .size = Rounded(size),
                                .pivot = Rounded(pivot),
                                .border = Rounded(atlas.sprites[i].border)};
        // One picture may go by several names; all of them point to the same place on the page.
        for (const std::string& name : atlas.sprites[i].names) index.sprites[name] = entry;
    }
    // Each task saves its own page, and all are done before the index is returned, so a receipt is
    // written only after its pages.
    Tools::ParallelFor(pages.size(), [&](std::size_t i) { pages[i].SavePng(pageFolder / index.pages[i].file); });
    return index;
}

void Append(Index& whole, const Index& part) {
    // Works on a copy of each entry, so part stays as it was. The shift must come before the pages
    // are added below: with 3 pages in whole, page 1 of part becomes 4. A sprite name that is
    // already there is overwritten by the later atlas.
    for (auto [name, entry] : part.sprites) {
        entry.page += static_cast<int>(whole.pages.size());
        whole.sprites[name] = std::move(entry);
    }
    whole.pages.insert(whole.pages.end(), part.pages.begin(), part.pages.end());
}

// Expects the index of all atlases; given that of one, it would delete the pages of the others.
void RemoveStalePages(const Index& index, const fs::path& pageFolder) {
    for (const auto& file : Tools::FilesBelow(pageFolder, ".png")) {
        const auto isIt = [&](const PageEntry& page) { return page.file == file; };
        if (std::none_of(index.pages.begin(), index.pages.end(), isIt)) fs::remove(pageFolder / file);
    }
}

// The friend network's pictures are the avatars, one file each, for its server to hand out.
void CutPictures(const Index& index, const fs::path& pageFolder, const fs::path& pictureFolder, bool changed) {
    constexpr int kPictures = 15;
    fs::create_directories(pictureFolder);
    // Pages already loaded, by number, so that avatars sharing a page read its file once.
    std::map<int, Image> pages;
    for (int number = 1; number <= kPictures; ++number) {
        const fs::path file = pictureFolder / fmt::format("{}.png", number);
        const SpriteEntry* entry = index.sprites.Find(fmt::format("fakeAva/Avatar{}", number));
        // If nothing was baked, only pictures missing from the folder are cut. A number without a
        // sprite is passed over, and a picture already there under that number stays.
        if (entry == nullptr || entry->rect.size() != 4 || (!changed && fs::exists(file))) continue;
        auto page = pages.find(entry->page);
        if (page == pages.end()) {
            const PageEntry& source = index.pages.at(static_cast<std::size_t>(entry->page));
            page = pages.emplace(entry->page, Image::LoadPng(pageFolder / source.file)).first;
        }
        Image picture(entry->rect[2], entry->rect[3]);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x)
                picture.At(x, y) = page->second.At(entry->rect[0] + x, entry->rect[1] + y);
        }
        picture.SavePng(file);
    }
}

}  // namespace

int BakeArt(const Folders& folders) {
    const fs::path pageFolder = folders.out / "atlases";
    fs::create_directories(pageFolder);

    // Atlases are drawn side by side too: one large backdrop would otherwise leave the other cores waiting.
    const std::vector<Atlas> atlases = ReadCatalogue(folders.content / "art");
    // Sized beforehand so that each task writes only its own element. Joining by position makes
    // the page numbers independent of which atlas finishes first.
    std::vector<Index> parts(atlases.size());
    std::atomic<int> baked = 0;
    Tools::ParallelFor(atlases.size(), [&](std::size_t i) {
        const fs::path receiptFile = folders.out / ".receipts" / (atlases[i].name + ".json");
        const std::string hash = HashOfInputs(atlases[i]);
        if (auto index = IfUpToDate(receiptFile, hash, pageFolder)) {
            parts[i] = std::move(*index);
            return;
        }
        // Should this run be cut short, the old receipt must not vouch for half-written pages.
        fs::remove(receiptFile);
        parts[i] = BakeAtlas(atlases[i], pageFolder);
        WriteFile(receiptFile, JSON::Stringify(Receipt{hash, parts[i]}));
        ++baked;
    });

    Index whole;
    for (const Index& part : parts) Append(whole, part);
    RemoveStalePages(whole, pageFolder);
    Tools::WriteIfChanged(pageFolder / "index.json", JSON::Stringify(whole));
    CutPictures(whole, pageFolder, folders.out / "social/pictures", baked > 0);
    // The number of atlases baked in this run, 0 if every receipt still held.
    return baked;
}

}  // namespace Bake
