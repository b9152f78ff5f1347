/*
 * Hands out a sprite's texture, asking the page's painter to load it on first use and storing it
 * on the page that sprites share.
 */
#include "engine/scene/sprite.h"

#include "engine/platform/i_painter.h"

namespace Engine {

const Sprite::Data Sprite::kNone{};

TextureId Sprite::Texture() const {
    if (!data_) return TextureId::None;
    SpritePage& page = *data_->page;
    page.asked = true;
    if (page.texture == TextureId::None && page.painter)
        page.texture = page.painter->LoadTexture(page.file, page.halvings, page.mipmaps);
    return page.texture;
}

}  // namespace Engine
