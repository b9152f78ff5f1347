/*
 * Answers queries and passes on commands for a handle made of a slot pointer and a generation
 * number. Queries read through `Read`, which substitutes a shared blank record for an empty or
 * dead handle. Commands go through `Write`, which throws for an empty handle and gives null for a
 * dead one. Path lookups walk the slots' child lists and return handles again, so a failed step
 * ends in an empty handle.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/scene/node_data.h"
#include "engine/scene/scene.h"

namespace Engine {

// Slots are reused, so the pointer alone proves nothing. `NodeData::Destroy` raises the generation
// from 1 to 2, say, and handles that still hold 1 stop matching.
NodeData* Node::Live() const {
    return data_ && data_->generation == generation_ ? data_ : nullptr;
}

const NodeData& Node::Read() const {
    static const NodeData kNone{};
    const NodeData* data = Live();
    return data ? *data : kNone;
}

NodeData* Node::Write() const {
    if (!data_) throw std::logic_error("The node handle is empty");
    return Live();
}

// Works for a destroyed node too, because its slot keeps the scene pointer.
Scene& Node::GetScene() const {
    Write();
    return *data_->scene;
}

// The dying test matters to hooks that run during destruction: a lifetime made after
// `NodeData::Destroy` has ended the old one would not be ended by it.
LifetimeRef Node::Life() const {
    NodeData* data = Live();
    if (!data || data->dying) return {};
    if (!data->lifetime) data->lifetime.emplace();
    return *data->lifetime;
}

int Node::Id() const {
    return Read().id;
}
const std::string& Node::Name() const {
    return Read().state.name;
}
const std::string& Node::Tag() const {
    return Read().state.tag;
}
bool Node::ActiveSelf() const {
    return Read().state.activeSelf;
}
bool Node::ActiveInHierarchy() const {
    return Read().activeInHierarchy;
}
std::string Node::Path() const {
    return *this ? Parent().Path() + "/" + Name() : "";
}

void Node::SetName(std::string name) const {
    if (NodeData* data = Write()) data->state.name = std::move(name);
}

void Node::SetTag(std::string tag) const {
    if (NodeData* data = Write()) data->state.tag = std::move(tag);
}

// Layout is marked here because below an inactive parent `RefreshActive` finds no change and marks
// nothing.
void Node::SetActive(bool active) const {
    NodeData* data = Write();
    if (!data || data->state.activeSelf == active) return;
    data->state.activeSelf = active;
    data->MarkLayoutDirty();
    data->RefreshActive();
}

void Node::Destroy() const {
    if (NodeData* data = Live()) data->Destroy();
}

// Roots hang below the scene's top node, which is reported as no parent. That is what ends upward
// walks such as `Path`.
Node Node::Parent() const {
    NodeData* parent = Read().parent;
    return parent && parent != &NodeData::Top(*data_->scene) ? parent->Handle() : Node();
}

// For a destroyed node the result is the same dead handle, so calls chained on it do nothing.
Node Node::AddChild(std::string name) const {
    if (!Write()) return *this;
    const Node child = GetScene().Create(std::move(name), *this);
    if (IsRect()) child.SetShape({});
    return child;
}

int Node::ChildCount() const {
    return static_cast<int>(Read().children.size());
}

Node Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return Read().children[static_cast<size_t>(index)]->Handle();
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    for (NodeData* child : Read().children) children.push_back(child->Handle());
    return children;
}

bool Node::IsWithin(Node ancestor) const {
    return *this && (*this == ancestor || Parent().IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const NodeData* parent = Read().parent;
    if (!parent) return 0;
    return static_cast<int>(std::find(parent->children.begin(), parent->children.end(), data_) -
                            parent->children.begin());
}

// The node is taken out before clamping, so the limit is the count of its siblings: among four
// children, index 9 becomes 3, the last place.
void Node::SetSiblingIndex(int index) const {
    NodeData* data = Write();
    if (!data || !data->parent) return;
    std::vector<NodeData*>& siblings = data->parent->children;
    std::erase(siblings, data);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), data);
    data->MarkLayoutDirty();
}

// Siblings may share a name. If the first "a" has no "b", "a/b" goes on to the next "a". An empty
// segment stays on the same node.
Node Node::Find(std::string_view path) const {
    if (!*this) return {};
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto follow = [&](Node next) { return slash == path.npos ? next : next.Find(path.substr(slash + 1)); };
    if (name.empty() || name == ".") return follow(*this);
    if (name == "..") return follow(Parent());
    for (NodeData* child : data_->children) {
        if (child->state.name != name) continue;
        if (const Node found = follow(child->Handle())) return found;
    }
    return {};
}

Node Node::At(std::string_view path) const {
    const Node found = Find(path);
    if (!found) throw std::runtime_error(fmt::format("There is no node '{}' below '{}'", path, Path()));
    return found;
}

// Goes breadth first, starting below this node. For "a/b" each "a" is asked for "/b", whose empty
// first segment stays on it. With `Among::Active` an inactive node hides its whole branch, and the
// end of the path is tested as well.
Node Node::Search(std::string_view path, Among among) const {
    const std::string_view name = path.substr(0, path.find('/'));
    if (name.empty() || name == "." || name == "..") return Find(path);
    std::vector<NodeData*> queue = Read().children;
    for (size_t i = 0; i < queue.size(); ++i) {
        NodeData& node = *queue[i];
        if (among == Among::Active && !node.activeInHierarchy) continue;
        if (node.state.name == name) {
            const Node found = node.Handle().Find(path.substr(name.size()));
            if (among == Among::All ? static_cast<bool>(found) : found.ActiveInHierarchy()) return found;
        }
        queue.insert(queue.end(), node.children.begin(), node.children.end());
    }
    return {};
}

// Parents come before their children. The starting node is listed even when it is inactive.
std::vector<Node> Node::Subtree(Among among) const {
    std::vector<Node> nodes;
    const auto gather = [&](NodeData& node, const auto& self) -> void {
        nodes.push_back(node.Handle());
        for (NodeData* child : node.children) {
            if (among == Among::All || child->state.activeSelf) self(*child, self);
        }
    };
    if (NodeData* data = Live()) gather(*data, gather);
    return nodes;
}

Component* Node::Add(ComponentMaker make) const {
    NodeData* data = Write();
    return data ? &data->Add(make) : nullptr;
}

std::span<Component* const> Node::Components() const {
    return Read().components;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("Node '{}' has no {}", Path(), TypeName(type)));
}

// The demangled text is allocated with malloc, hence `free`. Without a colon, `rfind` gives
// `npos`, and adding 1 wraps to 0, which keeps the whole name.
std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Engine
