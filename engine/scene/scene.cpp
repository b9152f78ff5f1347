/*
 * Keeps the node slots under one hidden top node and drives the running components through the
 * steps of a frame. Hooks run guarded, so an error in one component is reported and the rest still
 * get their turn. Destruction has two stages: destroyed nodes and components wait in lists until
 * FreeDestroyed ends the frame, drops the components and recycles the slots.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/scene/node_data.h"
#include "shared/log.h"

namespace Engine {

Scene::Scene() {
    // The vector holds pointers, so top_ and other NodeData pointers stay valid when slots_ grows.
    top_ = slots_.emplace_back(new NodeData).get();
    top_->scene = this;
    top_->activeInHierarchy = true;
    CreateCamera();
}

Scene::~Scene() {
    DestroyRoots();
}

Node Scene::Create(std::string name, Node parent) {
    NodeData::State state;
    state.name = std::move(name);
    state.activeSelf = true;
    return NodeData::Create(*this, std::move(state), parent).Handle();
}

std::vector<Node> Scene::Roots() const {
    return top_->Handle().Children();
}

Node Scene::Find(std::string_view path) const {
    if (path.empty() || path == "/") return {};
    if (!path.starts_with('/')) return top_->Handle().Search(path, Among::Active);
    // "/A/B" gives the root name "A" and leaves "/B" for the root's own Find. For "/A" the find is
    // npos, and substr cuts the huge count down to the rest.
    const std::string_view rootName = path.substr(1, path.find('/', 1) - 1);
    for (const Node root : Roots()) {
        const Node found = root.Name() == rootName ? root.Find(path.substr(1 + rootName.size())) : Node();
        if (found.ActiveInHierarchy()) return found;
    }
    return {};
}

// Components that start running meanwhile wait for the next step.
template <class Hook>
void Scene::ForEachRunning(Hook hook) {
    // A hook may append to running_, so the loop goes by index to a count fixed beforehand. A
    // listed component may have stopped meanwhile, hence the test of running_.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Component& component = *running_[i];
        if (component.running_) Guarded([&] { hook(component); });
    }
}

void Scene::Update() {
    ForEachRunning([this](Component& component) {
        // The flag is set before the call, so an OnStart that throws is not run again. OnStart may
        // also stop its own component, so running_ is tested once more before OnUpdate.
        if (!std::exchange(component.started_, true)) component.OnStart();
        if (component.running_) component.OnUpdate(time_.Delta());
    });
}

void Scene::Animate() {
    ForEachRunning([this](Component& component) { component.OnAnimate(time_.Delta()); });
}

void Scene::LateUpdate() {
    ForEachRunning([this](Component& component) { component.OnLateUpdate(time_.Delta()); });
}

void Scene::FreeDestroyed() {
    // A destructor may destroy further nodes, so each round takes only what is there.
    do {
        // running_ holds plain pointers, so stopped components must leave it before their owners
        // are cleared below.
        std::erase_if(running_, [](Component* component) {
            component->listed_ = component->running_;
            return !component->listed_;
        });
        std::exchange(destroyedComponents_, {}).clear();
    } while (!destroyedComponents_.empty());

    for (NodeData* node : destroyedNodes_) {
        node->state = {};
        node->lifetime.reset();
        freeSlots_.push_back(node);
    }
    destroyedNodes_.clear();
}

void Scene::TakeLayoutDirty(std::vector<Node>& nodes) {
    nodes.clear();
    for (const Node node : layoutDirty_) {
        // A node may have been destroyed since it was marked; its handle then yields no data and
        // is dropped.
        if (NodeData* data = NodeData::Of(node)) {
            data->layoutDirty = false;
            nodes.push_back(node);
        }
    }
    layoutDirty_.clear();
}

void Scene::Clear() {
    // Read before DestroyRoots, which takes the old camera and its screen with it.
    const Vec2 screen = camera_->ScreenSize();
    const Rect safeArea = camera_->SafeArea();
    DestroyRoots();
    CreateCamera();
    camera_->SetScreen(screen, safeArea);
}

void Scene::CreateCamera() {
    const Node node = Create("Main Camera");
    node.SetLocalPosition({0, 0, Camera::kStartDepth});
    camera_ = node.Add<Camera>();
}

// Newest first, so that the camera outlasts what looks through it.
void Scene::DestroyRoots() {
    while (!top_->children.empty()) {
        top_->children.back()->Destroy();
        if (top_->children.empty()) FreeDestroyed();
    }
}

void* Scene::FindService(const std::type_info& type) const {
    for (const auto& [provided, service] : services_) {
        // The first service given for a type wins, as later ones are appended behind it.
        if (*provided == type) return service;
    }
    throw std::logic_error("The scene was given no " + TypeName(type));
}

void Scene::Report(const std::exception_ptr& error) {
    const std::string message = Log::MessageOf(error);
    Log::Error(message);
    Log::Catch("Reporting an error", [&] { onError_.Invoke(message); });
}

}  // namespace Engine
