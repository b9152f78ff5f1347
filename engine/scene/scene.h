#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "shared/core/event.h"

namespace Engine {

/// Owns every node and runs their components. It needs no window: a test can make one on the stack.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// Without a parent it is a root; a parent that has been destroyed throws.
    Node Create(std::string name, Node parent = {});
    std::vector<Node> Roots() const;
    /// An active node by path. "/A/B" begins at a root; "A/B" may begin at any depth.
    Node Find(std::string_view path) const;

    Camera& GetCamera() { return *camera_; }
    FrameTime& Time() { return time_; }

    // What components need from outside the scene (sprites, fonts, tweens), found by type.
    template <class T>
    void Provide(T& service) {
        services_.emplace_back(&typeid(T), &service);
    }
    template <class T>
    T& Service() const {
        return *static_cast<T*>(FindService(typeid(T)));
    }

    /// Runs a callback; an error that escapes it is logged and raised as OnError, and the answer is false.
    template <class Callback>
    bool Guarded(Callback&& callback) {
        try {
            callback();
            return true;
        } catch (...) {
            Report(std::current_exception());
            return false;
        }
    }
    Event<const std::string&>& OnError() { return onError_; }

    // The steps of a frame, in order.
    void Update();
    void Animate();
    void LateUpdate();
    void FreeDestroyed();
    /// Replaces `nodes` with those marked for layout since the last call.
    void TakeLayoutDirty(std::vector<Node>& nodes);

    /// Destroys every node and puts the camera back where it began. Not from a callback: it frees at once.
    void Clear();

private:
    friend class Component;
    friend struct NodeData;

    void* FindService(const std::type_info& type) const;
    void CreateCamera();
    void DestroyRoots();
    void Report(const std::exception_ptr& error);
    template <class Hook>
    void ForEachRunning(Hook hook);

    std::vector<std::pair<const std::type_info*, void*>> services_;
    Event<const std::string&> onError_;
    FrameTime time_;

    std::vector<std::unique_ptr<NodeData>> slots_;
    std::vector<NodeData*> freeSlots_;
    std::vector<NodeData*> destroyedNodes_;
    std::vector<std::shared_ptr<Component>> destroyedComponents_;
    std::vector<Component*> running_;
    std::vector<Component*> toRefresh_;  // a stack shared by nested activations
    std::vector<Node> layoutDirty_;
    NodeData* top_ = nullptr;  // the hidden parent of the roots
    int lastId_ = 0;
    Ref<Camera> camera_;
};

}  // namespace Engine
