/*
 * Copies a node with everything below it in passes: first the nodes and bare components, then the
 * member values, then the change hooks, and the waking last. Values travel by having each original
 * list its members to a Recorder and its copy list its own to a Replayer, which must meet the same
 * kinds in the same order.
 */
#include <unordered_map>
#include <variant>

#include "engine/scene/node_data.h"

namespace Engine {
namespace {

using NodeMap = std::unordered_map<int, Node>;  // from the original's id to its copy

// Two components of one class list the same members in the same order, so one's list can be replayed onto the other.
using Recorded = std::variant<ValuePointer, size_t, Node>;

class Recorder final : public MemberVisitor {
public:
    std::vector<Recorded> members;

private:
    // Keeps a pointer into the original, not the value, so the original must stay untouched until
    // the replay, which follows directly.
    void VisitValue(std::string_view, ValuePointer value) override { members.emplace_back(value); }
    void VisitChoice(std::string_view, int& index, std::span<const std::string_view>) override {
        members.emplace_back(static_cast<size_t>(index));
    }
    void VisitLink(std::string_view, const LinkMember& link, Binding) override { members.emplace_back(link.target); }
    void VisitList(std::string_view, const ListMember& list, Binding) override {
        // The length goes in ahead of the elements, since the Replayer has to resize the copy's
        // list before it can visit them.
        members.emplace_back(list.size);
        for (size_t i = 0; i < list.size; ++i) list.visit(i);
    }
    void VisitRecord(std::string_view, const std::function<void()>& visitMembers, Binding) override { visitMembers(); }
};

class Replayer final : public MemberVisitor {
public:
    Replayer(const std::vector<Recorded>& members, const NodeMap& copies) : members_(members), copies_(copies) {}

private:
    template <class T>
    const T& Next() {
        // A copy that lists more members than the original, or another kind at this place, throws
        // here rather than taking a wrong value.
        return std::get<T>(members_.at(next_++));
    }

    void VisitValue(std::string_view, ValuePointer value) override {
        std::visit([this]<class T>(T* member) { *member = *std::get<T*>(Next<ValuePointer>()); }, value);
    }
    void VisitChoice(std::string_view, int& index, std::span<const std::string_view>) override {
        index = static_cast<int>(Next<size_t>());
    }
    void VisitLink(std::string_view, const LinkMember& link, Binding) override {
        const Node target = Next<Node>();
        const auto copy = copies_.find(target.Id());
        // A link to a node inside the cloned subtree moves to that node's copy; a link to one
        // outside still points at the same node.
        link.assign(copy != copies_.end() ? copy->second : target);
    }
    void VisitList(std::string_view, const ListMember& list, Binding) override {
        const size_t size = Next<size_t>();
        list.resize(size);
        for (size_t i = 0; i < size; ++i) list.visit(i);
    }
    void VisitRecord(std::string_view, const std::function<void()>& visitMembers, Binding) override { visitMembers(); }

    const std::vector<Recorded>& members_;
    const NodeMap& copies_;
    size_t next_ = 0;
};

}  // namespace

Node Node::Clone(Node parent) const {
    if (!Write()) return *this;
    NodeMap copies;
    std::vector<std::pair<Component*, Component*>> components;
    for (const Node original : Subtree()) {
        // Relies on Subtree giving a parent before its children: `at` throws for a parent not yet
        // copied.
        const Node copyParent = original == *this ? parent : copies.at(original.Parent().Id());
        NodeData& copy = NodeData::Create(GetScene(), original.Read().state, copyParent);
        copies.emplace(original.Id(), copy.Handle());
        for (Component* component : original.Components()) {
            components.emplace_back(component, &copy.AttachLike(*component));
        }
    }
    // Waits until every node has its copy, because a link may point to a node that comes later in
    // the subtree.
    for (const auto& [original, copy] : components) {
        Recorder recorder;
        original->Members(recorder);
        Replayer replayer(recorder.members, copies);
        copy->Members(replayer);
        copy->SetEnabled(original->Enabled());
    }
    // A loop of its own, so that a hook which looks at another component of the copy finds its
    // members already filled in.
    for (const auto& [original, copy] : components) copy->OnMembersChanged();
    const Node root = copies.at(Id());
    root.SetName(Name() + "(Clone)");
    root.data_->WakeSubtree();
    return root;
}

}  // namespace Engine
