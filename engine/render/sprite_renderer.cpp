/*
 * Draws a sprite around its pivot, at its own size or sliced to a set one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_shapes.h"

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
    if (size_ == Vec2(0)) return sprite_.Bounds();
    return {-sprite_.Pivot() * size_, (1.0f - sprite_.Pivot()) * size_};
}

void SpriteRenderer::Draw(const DrawTarget& target) {
    // With a size set, even an empty sprite goes on to DrawSliced.
    if (!sprite_ && size_ == Vec2(0)) return;
    DrawTarget flipped = target;
    // The flip acts on the node's own coordinates first, so it mirrors about the pivot at the
    // origin, not about the middle of the area.
    flipped.localToScreen = target.localToScreen * Flip();
    const Rect area = LocalBounds();
    if (size_ == Vec2(0)) {
        flipped.Add(area, sprite_);
    } else {
        DrawSliced(flipped, sprite_, area, 1 / kPixelsPerUnit, area);
    }
}

void SpriteRenderer::Members(MemberVisitor& member) {
    member("sprite", sprite_);
    member("size", size_);
    member("flipX", flipX_);
    member("flipY", flipY_);
    Drawable::Members(member);
}

}  // namespace Engine
