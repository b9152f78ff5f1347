#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Everything visible, UI and world alike, from back to front. Drawing walks it forwards and a touch backwards.
/// Keep one and reuse it: it stops allocating once it has grown.
class DrawList {
public:
    explicit DrawList(Scene& scene) : scene_(scene) {}

    void Draw(Drawing& drawing);
    /// The front-most node that takes a touch at this screen point; empty when there is none.
    Node HitTest(Vec2 screenPoint);
    /// The same for each point, over one build of the list: for many questions about a scene that stands still.
    std::vector<Node> HitTest(std::span<const Vec2> screenPoints);

    /// A node's part of the picture: the screen pixels that the quads of one of its drawables cover.
    struct Painted {
        Node node;
        Rect area;
    };
    /// What the picture is made of, from back to front: for asking what stands over what.
    std::vector<Painted> Paint();

private:
    struct Item {
        SortingLayer layer;
        int order;
        float depth;
        uint32_t sequence;
        uint32_t context;
        Drawable* drawable;
        const NodeData* node;
    };

    void Build();
    Node HitBuilt(Vec2 screenPoint) const;
    void Gather(const NodeData& node, uint32_t contextIndex);
    void Draw(const Item& item, Drawing& drawing);
    void ApplyMaterial(const Material& material, DrawContext& context, Affine& localToWorld);

    Scene& scene_;
    std::vector<Item> items_;
    std::vector<DrawContext> contexts_;
};

}  // namespace Engine
