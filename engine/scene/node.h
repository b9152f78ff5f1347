#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/platform/geometry.h"
#include "engine/primitives.h"
#include "engine/scene/ref.h"
#include "shared/core/lifetime.h"

namespace Engine {

class Component;
class Scene;
struct NodeData;

using ComponentMaker = std::shared_ptr<Component> (*)();

template <class T>
std::shared_ptr<Component> MakeComponent() {
    return std::make_shared<T>();
}

enum class KeepWorld { No, Yes };
enum class Among { Active, All };

/// Where a UI node sits in its parent's rectangle. Anchors and pivot are fractions, y upwards.
struct RectShape {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // from the anchors to the pivot
    Vec2 sizeDelta{100, 100};     // added to the distance between the anchors

    static RectShape Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
    bool operator==(const RectShape&) const = default;
};

/// A handle to a node of the scene: copy it freely, but do not keep it longer than the scene itself.
/// Once the node is destroyed the handle is false, commands do nothing and queries answer as for an empty node.
/// Changing a node through a handle that never had one is a programming error and throws.
class Node {
public:
    Node() = default;

    explicit operator bool() const { return Live() != nullptr; }
    bool operator==(const Node&) const = default;

    Scene& GetScene() const;
    LifetimeRef Life() const;  // ends when the node is destroyed
    int Id() const;            // unique during the run
    const std::string& Name() const;
    void SetName(std::string name) const;
    const std::string& Tag() const;
    void SetTag(std::string tag) const;
    std::string Path() const;  // "/Root/Child"

    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    void SetActive(bool active) const;

    /// Takes the node and everything below it out of the scene now; the memory goes at the end of the frame.
    void Destroy() const;
    /// A deep copy. References that point inside the original point inside the copy; listeners are not copied.
    Node Clone(Node parent) const;

    // --- Hierarchy

    Node Parent() const;
    void SetParent(Node parent, KeepWorld keep = KeepWorld::No) const;  // an empty parent makes it a root
    Node AddChild(std::string name) const;                              // a rect node when this is one
    int ChildCount() const;
    Node Child(int index) const;
    std::vector<Node> Children() const;
    bool IsWithin(Node ancestor) const;  // true for the node itself too
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;  // clamped
    void SetAsFirstSibling() const { SetSiblingIndex(0); }
    void SetAsLastSibling() const { SetSiblingIndex(INT32_MAX); }

    /// Follows "a/b/c", inactive nodes included; "." and ".." work as in file paths. Empty when there is none.
    Node Find(std::string_view path) const;
    /// Like Find, but throws when there is none.
    Node At(std::string_view path) const;
    /// Like Find, but the path may begin at any depth; the shallowest match wins.
    Node Search(std::string_view path, Among among = Among::All) const;

    // --- Transform. Angles are degrees, anticlockwise; a turn about x or y foreshortens, and 180 mirrors.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position) const;
    void SetLocalPosition(Vec2 position) const { SetLocalPosition(Vec3(position, LocalPosition().z)); }
    Vec3 Position() const;
    void SetPosition(Vec3 position) const;
    void SetPosition(Vec2 position) const;  // keeps z
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale) const;
    void SetLocalScale(float scale) const { SetLocalScale(Vec3(scale)); }
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees) const;
    float Rotation() const { return LocalEulerAngles().z; }
    void SetRotation(float degrees) const;
    Affine LocalToWorld() const;

    // --- Rectangle. Every setter makes the node a rect node.

    bool IsRect() const;
    const RectShape& Shape() const;
    void SetShape(const RectShape& shape) const;
    void SetAnchors(Vec2 min, Vec2 max) const;
    void SetPivot(Vec2 pivot) const;
    Vec2 AnchoredPosition() const { return Shape().anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) const;
    Vec2 SizeDelta() const { return Shape().sizeDelta; }
    void SetSizeDelta(Vec2 delta) const;
    void SetOffsets(Vec2 min, Vec2 max) const;  // from each anchor corner to the rectangle's corner
    Vec2 Size() const;
    void SetSize(Vec2 size) const;  // whatever the anchors are
    Rect LocalRect() const;         // around the pivot
    Rect WorldRect() const;         // the upright box around it
    void MarkLayoutDirty() const;   // has the layout groups around it run before the next draw

    // --- Components

    template <class T>
    Ref<T> Add() const {
        return static_cast<T*>(Add(&MakeComponent<T>));
    }
    Component* Add(ComponentMaker make) const;

    /// The first component that is a T; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() const {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> Require() const {
        const Ref<T> found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return found;
    }
    /// For use on the spot. T may be any interface that a component implements.
    template <class T>
    T* Peek() const {
        for (Component* component : Components()) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    /// These three begin with the node itself; the first two go on depth first.
    template <class T>
    Ref<T> GetInChildren(Among among = Among::Active) const {
        Ref<T> found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) {
            if (among == Among::All || Child(i).ActiveSelf()) found = Child(i).GetInChildren<T>(among);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const {
        std::vector<Ref<T>> all;
        for (const Node node : Subtree(among)) {
            for (Component* component : node.Components()) {
                if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
            }
        }
        return all;
    }
    template <class T>
    Ref<T> GetInParents() const {
        for (Node node = *this; node; node = node.Parent()) {
            if (T* found = node.Peek<T>()) return found;
        }
        return {};
    }
    std::vector<Node> Subtree(Among among = Among::All) const;
    /// Invalidated when a component is added to the node or destroyed.
    std::span<Component* const> Components() const;

private:
    friend struct NodeData;

    Node(NodeData* data, uint32_t generation) : data_(data), generation_(generation) {}
    NodeData* Live() const;
    const NodeData& Read() const;
    NodeData* Write() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    NodeData* data_ = nullptr;
    uint32_t generation_ = 0;
};

/// The class's name without its namespaces, for error messages.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
