#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

struct TemplateNode;

/// What a Node handle points at. For the engine's own use: game code goes through Node.
struct NodeData {
    /// The part that a clone copies.
    struct State {
        std::string name;
        std::string tag;
        Vec3 position{0};
        Vec3 scale{1};
        Vec3 eulerAngles{0};
        bool activeSelf = false;
        bool isRect = false;
        RectShape shape;
        std::shared_ptr<const TemplateNode> source;
    };

    struct World {
        Affine transform;
        float z = 0;
        float zScale = 1;
    };

    static NodeData* Of(Node node) { return node.Live(); }
    static NodeData& Top(const Scene& scene);
    static NodeData& Create(Scene& scene, State state, Node parent);
    Node Handle() { return {this, generation}; }

    void AttachTo(NodeData& newParent);
    void Detach();
    void RefreshActive();
    void Destroy();

    /// A template or a clone attaches every component, sets their members and only then wakes them.
    Component& Attach(ComponentMaker make);
    Component& AttachLike(const Component& original) { return Attach(original.make_); }
    Component& Add(ComponentMaker make);
    void WakeSubtree();

    const World& GetWorld() const {
        if (worldDirty) ComputeWorld();
        return world;
    }
    void MarkWorldDirty();
    /// Derives size and position from the shape and the parent's rectangle, and passes a change on downwards.
    void ResolveRect();
    Vec2 AnchorPoint() const;
    void MarkLayoutDirty();

    Scene* scene = nullptr;
    uint32_t generation = 1;
    int id = 0;
    NodeData* parent = nullptr;
    std::vector<NodeData*> children;
    std::vector<Component*> components;
    bool activeInHierarchy = false;
    bool dying = false;
    bool layoutDirty = false;
    mutable bool worldDirty = true;
    mutable World world;
    Rect rect;
    State state;
    std::optional<Lifetime> lifetime;  // made when first asked for

private:
    static void Wake(Component& component);
    void SpreadActive();
    void ComputeWorld() const;
};

}  // namespace Engine
