/*
 * Turns quads into vertices and groups them into batches that can each be drawn with one call.
 * `Begin` resets the picture, the clip and mask then apply to what follows, and `Add` asks
 * `SlotFor` for a batch before it appends four vertices. Only the last batch can grow, which
 * preserves the order from back to front.
 */
#include "engine/platform/drawing.h"

namespace Engine {
namespace {

uint8_t ToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds to the nearest.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

}  // namespace

Quad Quad::Of(const Rect& area, const Affine& transform, TextureId texture, const Rect& uv, const Color& color) {
    // Corners run from the lower left, with y upwards, but uv has y downwards. The lower corners
    // therefore take `uv.max.y`.
    return {.corners = {transform.Apply(area.min), transform.Apply({area.max.x, area.min.y}), transform.Apply(area.max),
                        transform.Apply({area.min.x, area.max.y})},
            .uvs = {Vec2(uv.min.x, uv.max.y), uv.max, Vec2(uv.max.x, uv.min.y), uv.min},
            .texture = texture,
            .color = color};
}

void Drawing::Begin(PixelSize size, const Color& background) {
    size_ = size;
    background_ = background;
    vertices_.clear();
    batches_.clear();
    // Needs the new `size_`, since no clip means the whole viewport.
    SetClip(std::nullopt);
    SetMask(std::nullopt);
}

void Drawing::SetClip(const std::optional<Rect>& clip) {
    const Rect viewport{Vec2(0), Vec2(size_)};
    // Rounded to whole pixels and cut to the viewport. A clip wholly outside leaves an empty
    // rectangle, and `Add` then drops every quad.
    clip_ = clip ? viewport.Intersection({glm::round(clip->min), glm::round(clip->max)}) : viewport;
}

void Drawing::Add(const Quad& quad) {
    const Rect bounds = BoundsOf(quad.corners);
    if (quad.color.a <= 0 || bounds.Intersection(clip_).Empty()) return;

    // Must come before the vertices are pushed: a new batch takes its `firstQuad` from the number
    // already there.
    const auto slot = static_cast<float>(SlotFor(quad.texture, bounds));
    const Color& c = quad.color;
    // Capped before it multiplies the colour, so an alpha above 1 does not brighten it.
    const float alpha = std::min(c.a, 1.0f);
    const std::array color{ToByte(c.r * alpha), ToByte(c.g * alpha), ToByte(c.b * alpha),
                           ToByte(quad.additive ? 0 : alpha)};
    for (size_t i = 0; i < 4; ++i) {
        vertices_.push_back({quad.corners[i], quad.uvs[i], color, slot, quad.sharpness, quad.edge});
    }
    ++batches_.back().quadCount;
}

// The clips may differ as long as both leave the same part of the quad.
bool Drawing::CanJoin(const Batch& batch, const Rect& bounds) const {
    // At 4 vertices a quad, 16384 quads use the indices 0 to 65535.
    return batch.quadCount < kMaxBatchQuads && batch.mask == mask_ &&
           bounds.Intersection(batch.clip) == bounds.Intersection(clip_);
}

// Makes the last batch one that can take the quad. Plain white needs no slot, and gets -1.
int Drawing::SlotFor(TextureId texture, const Rect& bounds) {
    const auto startBatch = [this] {
        batches_.push_back({.firstQuad = static_cast<uint32_t>(vertices_.size() / 4), .clip = clip_, .mask = mask_});
    };
    if (batches_.empty() || !CanJoin(batches_.back(), bounds)) startBatch();
    if (texture == TextureId::None) return -1;

    for (int slot = 0; slot < batches_.back().textureCount; ++slot) {
        if (batches_.back().textures[slot] == texture) return slot;
    }
    // An eighth different texture needs a new batch even if clip and mask agree. A batch started
    // above has no textures yet, so one quad never starts two.
    if (batches_.back().textureCount == kTextureSlots) startBatch();
    Batch& batch = batches_.back();
    batch.textures[batch.textureCount] = texture;
    return batch.textureCount++;
}

}  // namespace Engine
