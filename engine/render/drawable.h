#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/drawing.h"
#include "engine/scene/component.h"

namespace Engine {

/// From back to front.
enum class SortingLayer { Default, Tutorial, Transitions };

/// Where something stands in the draw list: by layer, then order, then depth (smaller in front), then hierarchy.
class Sortable {
public:
    SortingLayer Layer() const { return layer_; }
    void SetLayer(SortingLayer layer) { layer_ = layer; }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

protected:
    void SortingMembers(MemberVisitor& member);

private:
    SortingLayer layer_ = SortingLayer::Default;
    int order_ = 0;
};

/// What a node inherits from those above it while the draw list is built.
struct DrawContext {
    Affine worldToScreen;
    bool visible = true;
    bool takesTouches = true;
    Color tint;
    std::optional<Rect> clip;  // screen pixels
    std::optional<AlphaMask> mask;
    const Sortable* canvas = nullptr;  // the canvas that sorts the UI here
    float canvasDepth = 0;

    void ClipTo(const Rect& screenArea) { clip = clip ? clip->Intersection(screenArea) : screenArea; }
    Rect ScreenRectOf(Node node) const { return BoundsOf(node.LocalRect(), worldToScreen * node.LocalToWorld()); }
    bool operator==(const DrawContext&) const = default;
};

/// Where a drawable puts its quads. Clip and mask are already set.
struct DrawTarget {
    Drawing& drawing;
    Affine localToScreen;
    Affine worldToScreen;
    Color tint;  // the drawable's own colour, faded and greyed by what is above it
    bool additive = false;
    Color shade{};  // what `tint` owes to the nodes above

    /// A rectangle in the node's units, showing `part` of the sprite (fractions from its bottom left).
    void Add(const Rect& area, const Sprite& sprite, const Rect& part = {{0, 0}, {1, 1}}) const;
};

/// A component that the draw list sorts and draws while it is active and enabled.
class Drawable : public Component, public Sortable {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// The material may be shared with other drawables; OwnMaterial first makes it a copy that is this one's alone.
    const MaterialPtr& SharedMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
    Material& OwnMaterial();

    /// Below a canvas, UI is drawn with the canvas, in hierarchy order; the rest keeps its own layer and order.
    bool SortsWithCanvas() const { return sortsWithCanvas_; }
    void SetSortsWithCanvas(bool on) { sortsWithCanvas_ = on; }

    virtual void Draw(const DrawTarget& target) = 0;
    /// Whether a touch at this point, in the node's units, lands here.
    virtual bool Catches(Vec2 /*point*/) const { return false; }

    /// color, alpha, additive, material, layer, order, sortsWithCanvas
    void Members(MemberVisitor& member) override;
    Drawable* AsDrawable() final { return this; }

private:
    friend class DrawList;

    Color color_;
    MaterialPtr material_;
    bool additive_ = false;
    bool sortsWithCanvas_ = false;
};

}  // namespace Engine
