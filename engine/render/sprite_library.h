#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/i_painter.h"
#include "engine/platform/storage.h"
#include "engine/scene/sprite.h"

namespace Engine {

/// The baked atlases, and pictures made at run time. Components reach it as `GetScene().Service<SpriteLibrary>()`.
class SpriteLibrary {
public:
    SpriteLibrary(const IFiles& resources, IPainter& painter, const IImageCodec& codec);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;
    ~SpriteLibrary();

    Sprite Find(std::string_view path) const;  // empty when there is none
    Sprite Get(std::string_view path) const;   // throws when there is none

    /// A picture with its pivot in the centre and a design pixel to each of its pixels. It lasts while it is held.
    Sprite FromBitmap(Bitmap bitmap, std::string name = {}, const Insets& border = {});
    /// From the bytes of a PNG or JPEG file; throws when they are corrupt.
    Sprite Decode(std::string_view bytes, std::string name = {});
    /// Makes a picture findable under a path, as downloaded templates need.
    void Add(std::string path, Sprite sprite);
    /// A white disc that fades towards its rim.
    Sprite SoftDisc();

    /// Screen pixels to a design pixel. A page is loaded with as few pixels as still give each screen pixel one of its
    /// own, and with mipmaps only if it still has two or more; one already loaded otherwise is loaded again when next
    /// drawn.
    void SetScreenScale(float screenPixels);

    /// Frees the textures of the atlas pages of which no sprite is held; they load again when next drawn.
    void ReleaseUnusedPages();
    /// The same for the page of one baked sprite, even while it is held, as a template holds its own for good.
    void ReleasePageOf(const Sprite& sprite);
    void ReleaseDroppedPictures();
    /// The same for the pages of which `draw` asks for no sprite, held or not. Out of sight counts as asked for.
    template <class Draw>
    void ReleasePagesNotDrawnBy(Draw&& draw) {
        for (const auto& page : pages_) page->asked = false;
        draw();
        for (const auto& page : pages_) {
            if (!page->asked) Unload(*page);
        }
    }

private:
    void ReadIndex(const IFiles& resources);
    void Unload(SpritePage& page);

    IPainter& painter_;
    const IImageCodec& codec_;
    std::vector<std::shared_ptr<SpritePage>> pages_;
    std::vector<float> pageDetail_;  // a page's pixels to a design pixel
    float screenScale_ = 0;
    std::vector<std::shared_ptr<SpritePage>> pictures_;
    std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>> baked_;
    std::map<std::string, Sprite, std::less<>> added_;
    Sprite softDisc_;
};

}  // namespace Engine
