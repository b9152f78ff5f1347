/*
 * Works out when a component runs and calls its hooks on each change, and lets handles notice its
 * end. SetEnabled and Destroy only change flags and leave the hooks to Refresh.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/scene/node_data.h"
#include "engine/scene/scene.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    node_.MarkLayoutDirty();
    Refresh();
}

void Component::Refresh() {
    const bool wasActive = std::exchange(nodeActive_, awake_ && node_.ActiveInHierarchy());
    if (wasActive && !nodeActive_ && !destroyed_) GetScene().Guarded([this] { OnNodeDeactivated(); });
    const bool run = awake_ && enabled_ && !destroyed_ && node_.ActiveInHierarchy();
    if (run == running_) return;
    // Set before the hook, so a hook that changes the state again re-enters Refresh with the
    // current value.
    running_ = run;
    Scene& scene = GetScene();
    // `listed_` keeps a component that is switched off and on from being entered twice.
    if (run && !listed_) {
        listed_ = true;
        scene.running_.push_back(this);
    }
    scene.Guarded([&] { run ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    NodeData* node = NodeData::Of(node_);
    if (destroyed_ || !node) return;
    destroyed_ = true;
    std::erase(node->components, this);
    node->MarkLayoutDirty();
    Scene& scene = GetScene();
    // The scene now owns the component, which keeps `this` alive for the rest of this method.
    scene.destroyedComponents_.push_back(std::move(self_));
    // With `destroyed_` set this can only switch off, so OnDisable comes before OnDestroy.
    Refresh();
    if (awake_) scene.Guarded([this] { OnDestroy(); });
    lifetime_.End();
}

ComponentHandle::ComponentHandle(Component* component) : base_(component) {
    if (component) owner_ = component->self_;
}

ComponentHandle::operator bool() const {
    // The order matters: `base_` may dangle once the owner has expired.
    return !owner_.expired() && !base_->destroyed_;
}

void ComponentHandle::ThrowIfFreed(const std::type_info& pointerType) const {
    if (!owner_.expired()) return;
    std::string type = TypeName(pointerType);
    std::erase(type, '*');
    throw std::logic_error(base_ ? "The " + type + " has been destroyed" : "The handle to a " + type + " is empty");
}

}  // namespace Engine
