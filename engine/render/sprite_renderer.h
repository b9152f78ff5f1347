#pragma once

#include "engine/render/drawable.h"

namespace Engine {

/// A sprite in the world, around its pivot.
class SpriteRenderer : public Drawable {
public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    /// In world units. Zero is the sprite's own size; any other stretches it, and keeps its border as it is.
    void SetSize(Vec2 size) { size_ = size; }

    Rect LocalBounds() const;

    void Draw(const DrawTarget& target) override;
    void Members(MemberVisitor& member) override;

private:
    Affine Flip() const { return {{flipX_ ? -1 : 1, 0}, {0, flipY_ ? -1 : 1}, {0, 0}}; }

    Sprite sprite_;
    Vec2 size_{0};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace Engine
