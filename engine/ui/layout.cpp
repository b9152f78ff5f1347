#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/layout_groups.h"

namespace Engine {
namespace {

// One round settles a tree and a second finds nothing to do; more are only for hooks that resize in turn.
constexpr int kMostRounds = 4;

template <class T>
T* EnabledOn(Node node) {
    T* component = node.Peek<T>();
    return component && component->Enabled() ? component : nullptr;
}

void Arrange(Node node, Axis axis) {
    if (auto* fitter = EnabledOn<ContentSizeFitter>(node)) fitter->Apply(axis);
    if (auto* group = EnabledOn<LayoutGroup>(node)) {
        // A child that fits itself must do so before it is placed.
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (auto* fitter = EnabledOn<ContentSizeFitter>(node.Child(i))) fitter->Apply(axis);
        }
        group->Arrange(axis);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).ActiveSelf()) Arrange(node.Child(i), axis);
    }
}

// The outermost node whose layout a change of `node` can alter; empty when there is none.
Node LayoutRootOf(Node node) {
    while (EnabledOn<LayoutGroup>(node.Parent())) node = node.Parent();
    const bool laysOut = EnabledOn<LayoutGroup>(node) || EnabledOn<ContentSizeFitter>(node);
    return laysOut && node.ActiveInHierarchy() ? node : Node();
}

}  // namespace

void LayoutElement::Members(MemberVisitor& member) {
    member("preferred", preferred_);
    member("flexible", flexible_);
    member("ignore", ignored_);
    member("priority", priority_);
}

void ContentSizeFitter::SetFit(Fit fit) {
    fit_ = fit;
    GetNode().MarkLayoutDirty();
}

void ContentSizeFitter::Apply(Axis axis) {
    if (fit_ == (axis == Axis::X ? Fit::Height : Fit::Width)) return;
    const Node node = GetNode();
    Vec2 size = node.Size();
    size[Index(axis)] = PreferredSizeOf(node, axis).value_or(size[Index(axis)]);
    if (size != node.Size()) node.SetSize(size);
}

std::optional<float> PreferredSizeOf(Node node, Axis axis) {
    const auto* element = EnabledOn<LayoutElement>(node);
    if (element && element->Preferred()[Index(axis)] >= 0) return element->Preferred()[Index(axis)];
    for (const Component* component : node.Components()) {
        const auto* source = dynamic_cast<const ILayoutSource*>(component);
        if (!source || !component->Enabled()) continue;
        // Less than nothing, as a text of a negative size or a group of a negative padding asks, is nothing.
        const std::optional<float> preferred = source->PreferredSize(axis);
        return preferred ? std::optional(std::max(0.0f, *preferred)) : std::nullopt;
    }
    return std::nullopt;
}

// Widths come first, because the height of a text depends on its width.
void RebuildLayoutNow(Node node) {
    Arrange(node, Axis::X);
    Arrange(node, Axis::Y);
}

int LayoutPass::Run() {
    scene_.GetCamera().NoticeMove();
    int rebuilt = 0;
    for (int round = 0; round < kMostRounds; ++round) {
        scene_.TakeLayoutDirty(dirty_);
        roots_.clear();
        for (const Node node : dirty_) {
            const Node root = LayoutRootOf(node);
            if (root && std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
        }
        if (roots_.empty()) break;
        for (const Node root : roots_) scene_.Guarded([&] { RebuildLayoutNow(root); });
        rebuilt += static_cast<int>(roots_.size());
    }
    return rebuilt;
}

}  // namespace Engine
