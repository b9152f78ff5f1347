/*
 * While enabled, each mask changes the DrawContext passed to it: RectMask through ClipTo, the
 * other two by overwriting its single mask, whose last field is true for a hole.
 */
#include "engine/ui/masks.h"

namespace Engine {

void RectMask::ShapeDrawContext(DrawContext& context) {
    if (Enabled()) context.ClipTo(context.ScreenRectOf(GetNode()));
}

void ShapeMask::ShapeDrawContext(DrawContext& context) {
    if (Enabled()) context.mask = {context.ScreenRectOf(GetNode()), shape_.Texture(), shape_.Uv(), false};
}

void HoleMask::CutOut(Node area, Sprite shape) {
    area_ = area;
    shape_ = std::move(shape);
}

void HoleMask::ShapeDrawContext(DrawContext& context) {
    // Without an area the context keeps the mask it had.
    if (Enabled() && area_) context.mask = {context.ScreenRectOf(area_), shape_.Texture(), shape_.Uv(), true};
}

void HoleMask::Members(MemberVisitor& member) {
    member.Optional("area", area_);
    member("sprite", shape_);
}

}  // namespace Engine
