/*
 * Reads and changes where a node sits, in local, world and rectangle terms. Local values are
 * stored; world setters convert into them through the inverse of the parent's transform. A rect
 * node's position follows from its shape, so shape changes end in `SetShape`, which resolves the
 * rectangle, while position changes are written back into the shape. Moving a node to another
 * parent combines all of these.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "engine/scene/bounds.h"
#include "engine/scene/node.h"
#include "engine/scene/node_data.h"

namespace Engine {
namespace {

// Gives the node the rotation and scale under its new parent that look like `world`.
void KeepOrientation(NodeData& node, const NodeData::World& world) {
    // Undoes `ComputeWorld` for the new parent, keeping the x and y angles as they are. A node
    // upright at scale 1, put below a parent turned by 90 and scaled by 2, gets a turn of -90 and
    // scale 0.5. The node must already be attached.
    const NodeData::World& outer = node.parent->GetWorld();
    const auto toParent = outer.transform.Inverse();
    if (!toParent) return;
    NodeData::State& state = node.state;
    const Vec2 foreshortening = glm::cos(glm::radians(Vec2(state.eulerAngles.y, state.eulerAngles.x)));
    const Affine local = *toParent * world.transform;
    const Vec2 right = local.x / foreshortening;
    const Vec2 up = local.y / foreshortening;
    // A length has no sign, and a negative scale looks like a half turn of this axis. Keeping the
    // old sign leaves a flipped node flipped instead of turning it by 180.
    const float scaleX = std::copysign(glm::length(right), state.scale.x);
    if (scaleX == 0) return;
    state.eulerAngles.z = glm::degrees(std::atan2(right.y / scaleX, right.x / scaleX));
    // The cross product measures y at right angles to x, so any slant between the axes is dropped.
    state.scale = {scaleX, (right.x * up.y - right.y * up.x) / scaleX,
                   outer.zScale != 0 ? world.zScale / outer.zScale : state.scale.z};
    node.MarkWorldDirty();
}

}  // namespace

void Node::SetParent(Node parent, KeepWorld keep) const {
    NodeData* data = Write();
    if (!data || data->dying || (!parent && parent != Node())) return;
    // Covers the node itself too. A loop would leave upward walks such as `Path` without an end.
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("'{}' cannot be put below itself", Path()));
    NodeData* const parentData = parent.Live();
    NodeData& newParent = parentData != nullptr ? *parentData : NodeData::Top(*data->scene);
    if (data->parent == &newParent) return;

    // Copied before the move, because attaching marks the cached transform dirty and may resize a
    // stretched rectangle.
    const NodeData::World world = data->GetWorld();
    const Vec2 size = Size();
    data->Detach();
    data->AttachTo(newParent);
    // Attaching can run `OnRectChanged` hooks, which may have destroyed the node. Position comes
    // last, since `SetSize` resolves the rectangle and may move the node.
    if (keep == KeepWorld::Yes && *this) {
        KeepOrientation(*data, world);
        if (IsRect()) SetSize(size);
        SetPosition(Vec3(world.transform.origin, world.z));
    }
    data->RefreshActive();
}

Vec3 Node::LocalPosition() const {
    return Read().state.position;
}
Vec3 Node::LocalScale() const {
    return Read().state.scale;
}
Vec3 Node::LocalEulerAngles() const {
    return Read().state.eulerAngles;
}
Affine Node::LocalToWorld() const {
    return Read().GetWorld().transform;
}

Vec3 Node::Position() const {
    const NodeData::World& world = Read().GetWorld();
    return {world.transform.origin, world.z};
}

void Node::SetLocalPosition(Vec3 position) const {
    NodeData* data = Write();
    if (!data || data->state.position == position) return;
    data->state.position = position;
    // Without this the next `ResolveRect` would move the node back. With the anchor point at (50,
    // 0), position (80, 10) is stored as (30, 10).
    if (data->state.isRect) data->state.shape.anchoredPosition = Vec2(position) - data->AnchorPoint();
    data->MarkWorldDirty();
}

// A parent scaled to nothing maps every local position to one point, so the node then keeps the one it has.
void Node::SetPosition(Vec2 position) const {
    const NodeData* data = Write();
    if (!data || !data->parent) return;
    if (const auto toParent = data->parent->GetWorld().transform.Inverse()) SetLocalPosition(toParent->Apply(position));
}

// Depth is converted separately: below a parent at z 10 with depth scale 2, a wanted 16 becomes a
// local 3. A depth scale of 0 leaves local z alone.
void Node::SetPosition(Vec3 position) const {
    SetPosition(Vec2(position));
    const NodeData* parent = Read().parent;
    if (!parent || parent->GetWorld().zScale == 0) return;
    SetLocalPosition(Vec3(Vec2(LocalPosition()), (position.z - parent->GetWorld().z) / parent->GetWorld().zScale));
}

void Node::SetLocalScale(Vec3 scale) const {
    NodeData* data = Write();
    if (!data || data->state.scale == scale) return;
    data->state.scale = scale;
    data->MarkWorldDirty();
}

void Node::SetLocalEulerAngles(Vec3 degrees) const {
    NodeData* data = Write();
    if (!data || data->state.eulerAngles == degrees) return;
    data->state.eulerAngles = degrees;
    data->MarkWorldDirty();
}

void Node::SetRotation(float degrees) const {
    SetLocalEulerAngles({Vec2(LocalEulerAngles()), degrees});
}

bool Node::IsRect() const {
    return Read().state.isRect;
}
const RectShape& Node::Shape() const {
    return Read().state.shape;
}
Rect Node::LocalRect() const {
    return Read().rect;
}
Vec2 Node::Size() const {
    return LocalRect().Size();
}
Rect Node::WorldRect() const {
    return BoundsOf(LocalRect(), LocalToWorld());
}

void Node::SetShape(const RectShape& shape) const {
    NodeData* data = Write();
    if (!data) return;
    // Set first, because `ResolveRect` ignores nodes that are not rect nodes.
    data->state.isRect = true;
    data->state.shape = shape;
    data->ResolveRect();
}

namespace {

template <class Change>
void Reshape(Node node, Change change) {
    RectShape shape = node.Shape();
    // A plain node has no anchored position yet, so it starts from its local position rather than
    // from zero.
    if (!node.IsRect()) shape.anchoredPosition = node.LocalPosition();
    change(shape);
    node.SetShape(shape);
}

}  // namespace

void Node::SetAnchors(Vec2 min, Vec2 max) const {
    Reshape(*this, [&](RectShape& shape) {
        shape.anchorMin = min;
        shape.anchorMax = max;
    });
}

void Node::SetPivot(Vec2 pivot) const {
    Reshape(*this, [&](RectShape& shape) { shape.pivot = pivot; });
}

void Node::SetAnchoredPosition(Vec2 position) const {
    Reshape(*this, [&](RectShape& shape) { shape.anchoredPosition = position; });
}

void Node::SetSizeDelta(Vec2 delta) const {
    Reshape(*this, [&](RectShape& shape) { shape.sizeDelta = delta; });
}

// Offsets of (10, 10) and (-10, -10) with a central pivot give a `sizeDelta` of (-20, -20) and an
// anchored position of (0, 0).
void Node::SetOffsets(Vec2 min, Vec2 max) const {
    Reshape(*this, [&](RectShape& shape) {
        shape.sizeDelta = max - min;
        shape.anchoredPosition = min + shape.sizeDelta * shape.pivot;
    });
}

// Takes off what the anchors contribute: for 150 in a parent 400 wide with anchors 0.25 and 0.75,
// the delta is 150 - 200 = -50.
void Node::SetSize(Vec2 size) const {
    SetSizeDelta(size - Parent().Size() * (Shape().anchorMax - Shape().anchorMin));
}

// Uses `Live`, so unlike the setters it accepts an empty handle and does nothing.
void Node::MarkLayoutDirty() const {
    if (NodeData* data = Live()) data->MarkLayoutDirty();
}

}  // namespace Engine
