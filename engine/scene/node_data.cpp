/*
 * Keeps the node tree and the values derived from it: activity, world transforms and rectangles.
 * Slots come from the scene's free list and are linked below a parent, with roots below the top
 * node. World transforms are only marked dirty and computed on demand, while activity and
 * rectangles are brought up to date at once. That runs component hooks, which may change the tree
 * in the middle of a call, so the order of steps and the loops by index matter.
 */
#include "engine/scene/node_data.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/scene.h"

namespace Engine {

NodeData& NodeData::Top(const Scene& scene) {
    return *scene.top_;
}

NodeData& NodeData::Create(Scene& scene, State state, Node parent) {
    // A dead handle differs from `Node()`, so only a truly empty parent makes a root.
    if (!parent && parent != Node()) throw std::logic_error("The parent of '" + state.name + "' has been destroyed");
    if (scene.freeSlots_.empty()) scene.freeSlots_.push_back(scene.slots_.emplace_back(new NodeData).get());
    NodeData& node = *scene.freeSlots_.back();
    scene.freeSlots_.pop_back();
    node.scene = &scene;
    node.id = ++scene.lastId_;
    node.state = std::move(state);
    node.dying = false;
    // Cleared before `AttachTo`, since a flag or rectangle left in a reused slot could make its
    // layout steps return early.
    node.layoutDirty = false;
    node.rect = {};
    node.AttachTo(parent ? *Of(parent) : Top(scene));
    node.RefreshActive();
    return node;
}

// Activity is left alone here and in `Detach`. The caller runs `RefreshActive` afterwards, so a
// node moved between active parents sees no change.
void NodeData::AttachTo(NodeData& newParent) {
    parent = &newParent;
    parent->children.push_back(this);
    MarkWorldDirty();
    MarkLayoutDirty();
    ResolveRect();
}

void NodeData::Detach() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent->MarkLayoutDirty();
    parent = nullptr;
}

// Every flag is settled before the first hook runs, so a hook sees a consistent tree and may change it again.
void NodeData::RefreshActive() {
    // Nested calls share this list. If the outer call queued entries 0 to 2, a hook's call starts
    // at 3 and trims back to 3.
    std::vector<Component*>& pending = scene->toRefresh_;
    const size_t first = pending.size();
    SpreadActive();
    for (size_t i = first; i < pending.size(); ++i) pending[i]->Refresh();
    pending.resize(first);
}

// An unchanged flag ends the walk, as the children's flags depend on nothing else above them.
void NodeData::SpreadActive() {
    const bool active = state.activeSelf && !dying && parent && parent->activeInHierarchy;
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    MarkLayoutDirty();
    scene->toRefresh_.insert(scene->toRefresh_.end(), components.begin(), components.end());
    for (NodeData* child : children) child->SpreadActive();
}

// Components are first refreshed as inactive while the tree is still whole. The generation changes
// last, so handles keep working in the hooks.
void NodeData::Destroy() {
    if (dying) return;
    dying = true;
    RefreshActive();
    if (lifetime) lifetime->End();
    // Hooks may add to the node or destroy parts of it meanwhile, so nothing here is iterated.
    while (!components.empty() || !children.empty()) {
        if (!components.empty()) {
            components.front()->Destroy();
        } else if (children.back()->dying) {
            children.back()->Detach();
        } else {
            children.back()->Destroy();
        }
    }
    Detach();
    ++generation;
    scene->destroyedNodes_.push_back(this);
}

// The component owns itself through `self_`; the node's list holds plain pointers.
Component& NodeData::Attach(ComponentMaker make) {
    std::shared_ptr<Component> owner = make();
    Component& component = *owner;
    component.self_ = std::move(owner);
    component.make_ = make;
    component.node_ = Handle();
    components.push_back(&component);
    return component;
}

Component& NodeData::Add(ComponentMaker make) {
    Component& component = Attach(make);
    try {
        component.OnAdded();
    } catch (...) {
        component.Destroy();
        throw;
    }
    Wake(component);
    component.Refresh();
    MarkLayoutDirty();
    return component;
}

// All are collected first, since `OnAwake` may change the tree, and all are woken before any is
// refreshed.
void NodeData::WakeSubtree() {
    std::vector<Component*> all;
    for (const Node node : Handle().Subtree())
        all.insert(all.end(), node.Components().begin(), node.Components().end());
    for (Component* component : all) Wake(*component);
    for (Component* component : all) component->Refresh();
}

void NodeData::Wake(Component& component) {
    if (component.awake_ || component.destroyed_) return;
    // Set before the hook, so that a nested call cannot wake it twice.
    component.awake_ = true;
    component.GetScene().Guarded([&] { component.OnAwake(); });
}

// Below a dirty node everything is dirty already, because computing a child computes its parent
// first. Dirty children can therefore be skipped.
void NodeData::MarkWorldDirty() {
    worldDirty = true;
    for (NodeData* child : children) {
        if (!child->worldDirty) child->MarkWorldDirty();
    }
}

// The turn about z comes first, then x shrinks by the cosine of the y angle and y by that of the x
// angle. A y angle of 180 gives -1 and mirrors left to right.
void NodeData::ComputeWorld() const {
    Affine local{{state.scale.x, 0}, {0, state.scale.y}, state.position};
    if (state.eulerAngles != Vec3(0)) {
        const Vec3 angles = glm::radians(state.eulerAngles);
        const Vec2 foreshortening{std::cos(angles.y), std::cos(angles.x)};
        const Vec2 right{std::cos(angles.z), std::sin(angles.z)};
        local.x = right * state.scale.x * foreshortening;
        local.y = Vec2(-right.y, right.x) * state.scale.y * foreshortening;
    }
    const World outer = parent ? parent->GetWorld() : World{};
    world = {outer.transform * local, outer.z + state.position.z * outer.zScale, outer.zScale * state.scale.z};
    worldDirty = false;
}

Vec2 NodeData::AnchorPoint() const {
    const Rect outer = parent ? parent->rect : Rect{};
    return outer.min + outer.Size() * glm::mix(state.shape.anchorMin, state.shape.anchorMax, state.shape.pivot);
}

// With a parent 200 wide, anchors 0 and 1 and a `sizeDelta` of -20, the width is 180, from -90 to
// 90 around a central pivot. A move without a resize stops early, as children depend only on the
// rectangle.
void NodeData::ResolveRect() {
    if (!state.isRect) return;
    const RectShape& shape = state.shape;
    const Vec3 position(AnchorPoint() + shape.anchoredPosition, state.position.z);
    if (position != state.position) {
        state.position = position;
        MarkWorldDirty();
    }

    const Vec2 size = (parent ? parent->rect.Size() : Vec2(0)) * (shape.anchorMax - shape.anchorMin) + shape.sizeDelta;
    const Rect resolved{-shape.pivot * size, (1.0f - shape.pivot) * size};
    if (resolved == rect) return;
    rect = resolved;
    MarkLayoutDirty();
    // By index: a hook may change either list.
    for (size_t i = 0; i < children.size(); ++i) children[i]->ResolveRect();
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->awake_) scene->Guarded([&] { components[i]->OnRectChanged(); });
    }
}

// The flag keeps a node from being queued twice.
void NodeData::MarkLayoutDirty() {
    if (layoutDirty || !state.isRect) return;
    layoutDirty = true;
    scene->layoutDirty_.push_back(Handle());
}

}  // namespace Engine
