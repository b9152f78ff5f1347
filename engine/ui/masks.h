#pragma once

#include "engine/render/drawable.h"

namespace Engine {

// A mask acts on its own node and all below it, for touches as for drawing. Rect masks add up; of the other two
// only the innermost holds.

/// Shows only what lies inside the node's rectangle.
class RectMask : public Component {
public:
    void ShapeDrawContext(DrawContext& context) override;
};

/// Shows only what a sprite, stretched over the node's rectangle, covers: a round avatar.
class ShapeMask : public Component {
public:
    void ShapeDrawContext(DrawContext& context) override;
    void Members(MemberVisitor& member) override { member("sprite", shape_); }

private:
    Sprite shape_;
};

/// Cuts a hole that follows another node's rectangle. Touches pass through it.
class HoleMask : public Component {
public:
    /// Without a shape the hole is the whole rectangle.
    void CutOut(Node area, Sprite shape = {});
    void Close() { CutOut({}); }
    /// What the hole follows; empty while there is none.
    Node Area() const { return area_; }

    void ShapeDrawContext(DrawContext& context) override;
    void Members(MemberVisitor& member) override;

private:
    Node area_;
    Sprite shape_;
};

}  // namespace Engine
