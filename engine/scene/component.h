#pragma once

#include <memory>

#include "engine/scene/members.h"
#include "engine/scene/node.h"
#include "shared/core/lifetime.h"

namespace Engine {

class Drawable;
struct DrawContext;

/// Behaviour on a node. A subclass is default-constructible, made by `Node::Add<T>()` or by a template, and has no
/// node until OnAwake. An error thrown by a hook is reported to the scene and does not stop the others.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node GetNode() const { return node_; }
    Scene& GetScene() const { return node_.GetScene(); }
    LifetimeRef Life() const { return lifetime_; }  // ends when the component or its node is destroyed

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const { return running_; }
    void Destroy();
    bool Destroyed() const { return destroyed_; }

    /// Lists the values that templates read, clones copy and animators drive. The first one listed is the one that
    /// a template's short form sets: `"Image": "ui/coin"`.
    virtual void Members(MemberVisitor&) {}
    /// Follows every write that went through Members rather than through a setter. After a template's, which comes
    /// before OnAwake, an error fails the instantiation with the file and the node's path.
    virtual void OnMembersChanged() {}

    /// Lets a component change how its node and those below are drawn. Called on disabled components too.
    virtual void ShapeDrawContext(DrawContext&) {}
    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    /// Before OnAwake, when added by code rather than by a template or a clone. An error undoes the adding.
    virtual void OnAdded() {}
    /// Once, active or not, when the members are read and the whole instance stands.
    virtual void OnAwake() {}
    /// Whenever ActiveAndEnabled changes.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// The node has stopped being active in the hierarchy. Disabled components hear of it too.
    virtual void OnNodeDeactivated() {}
    /// Once, before the first OnUpdate.
    virtual void OnStart() {}
    /// Each frame while ActiveAndEnabled, with the scaled frame time: game logic, then (after the tweens) animation,
    /// then whatever follows the animated nodes.
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnAnimate(float /*deltaTime*/) {}
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    /// The node's rectangle has a new size or pivot.
    virtual void OnRectChanged() {}
    /// The node's handles still work here.
    virtual void OnDestroy() {}

private:
    friend class ComponentHandle;
    friend class Scene;
    friend struct NodeData;

    void Refresh();

    std::shared_ptr<Component> self_;  // let go at the end of the frame in which it is destroyed
    Node node_;
    ComponentMaker make_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool nodeActive_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool destroyed_ = false;
    Lifetime lifetime_;
};

}  // namespace Engine
