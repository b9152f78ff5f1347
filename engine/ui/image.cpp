/*
 * Draws a sprite into the node's rectangle, whole or partly filled. Draw first finds the area that
 * the sprite covers, then either sweeps around it or cuts it with FilledPart and draws it by mode.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite_shapes.h"

namespace Engine {

void Image::Draw(const DrawTarget& target) {
    const Rect rect = GetNode().LocalRect();
    if (rect.Empty() || fill_ <= 0) return;
    const Rect area = SpriteArea(rect);
    if (sweep_ != Sweep::Straight && fill_ < 1) {
        // The sign carries the direction, and the side goes over as its enum number, so reordering
        // Side would move the start. A partial sweep ignores sliced and tiled modes.
        DrawRadial(target, sprite_, area, static_cast<int>(fillFrom_), sweep_ == Sweep::Clockwise ? -fill_ : fill_);
        return;
    }
    // The fill is measured on what is visible of the sprite, not on the parts that Cover pushes
    // outside.
    const Rect crop = FilledPart(area.Intersection(rect));
    switch (mode_) {
        case Mode::Sliced: return DrawSliced(target, sprite_, area, pixelScale_, crop);
        case Mode::Tiled: return DrawTiled(target, sprite_, area, pixelScale_, crop);
        default: return DrawStretched(target, sprite_, area, crop);
    }
}

Rect Image::SpriteArea(const Rect& rect) const {
    if (!sprite_ || (mode_ != Mode::Contain && mode_ != Mode::Cover)) return rect;
    const Vec2 ratio = rect.Size() / sprite_.Size();
    const float scale = mode_ == Mode::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    // A 50x50 sprite in a 200x100 rectangle has ratios 4 and 2: Contain draws it 100x100, Cover
    // 200x200. The pivot shares out the difference, so at 0.5 Contain leaves 50 on either side and
    // Cover overhangs by 50 above and below.
    const Vec2 min = rect.min + (rect.Size() - sprite_.Size() * scale) * GetNode().Shape().pivot;
    return {min, min + sprite_.Size() * scale};
}

Rect Image::FilledPart(Rect rect) const {
    if (fill_ >= 1) return rect;
    const int axis = fillFrom_ == Side::Left || fillFrom_ == Side::Right ? 0 : 1;
    // A quarter of a width from 0 to 200 keeps 0 to 50 from the left, or 150 to 200 from the
    // right.
    const float length = rect.Size()[axis] * fill_;
    if (fillFrom_ == Side::Left || fillFrom_ == Side::Bottom) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

void Image::Members(MemberVisitor& member) {
    member("sprite", sprite_);
    member("mode", mode_, {"sliced", "stretched", "tiled", "contain", "cover"});
    member("pixelScale", pixelScale_);
    member("fill", fill_);
    member("fillFrom", fillFrom_, {"right", "top", "left", "bottom"});
    member("sweep", sweep_, {"straight", "clockwise", "anticlockwise"});
    Graphic::Members(member);
}

}  // namespace Engine
