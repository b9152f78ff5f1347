#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite over the node's rectangle; without a sprite, a plain colour.
class Image : public Graphic {
public:
    enum class Mode {
        Sliced,  // stretched, except for the sprite's border
        Stretched,
        Tiled,
        Contain,  // in the sprite's proportions, inside the rectangle
        Cover,    // in the sprite's proportions, cropped to the rectangle
    };
    enum class Side { Right, Top, Left, Bottom };
    enum class Sweep { Straight, Clockwise, Anticlockwise };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    void SetMode(Mode mode) { mode_ = mode; }

    /// How much of the image shows, 0 to 1: from one side towards the other, or around the centre from that side.
    /// How large the sprite's borders and tiles are drawn, against the sprite's own pixels.
    float PixelScale() const { return pixelScale_; }
    float FillAmount() const { return fill_; }
    void SetFillAmount(float amount) { fill_ = std::clamp(amount, 0.0f, 1.0f); }

    void Draw(const DrawTarget& target) override;
    void Members(MemberVisitor& member) override;

private:
    Rect SpriteArea(const Rect& rect) const;
    Rect FilledPart(Rect rect) const;

    Sprite sprite_;
    Mode mode_ = Mode::Sliced;
    float pixelScale_ = 1;  // of borders and tiles
    float fill_ = 1;
    Side fillFrom_ = Side::Left;
    Sweep sweep_ = Sweep::Straight;
};

}  // namespace Engine
