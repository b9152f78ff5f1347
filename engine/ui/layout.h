#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

enum class Axis { X, Y };

constexpr int Index(Axis axis) {
    return static_cast<int>(axis);
}

/// A component that knows how much room its node wants.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual std::optional<float> PreferredSize(Axis axis) const = 0;
};

/// Tells the layout group above a node what the node wants, whatever its own size and components say.
class LayoutElement : public Component {
public:
    /// A negative length leaves that axis alone.
    Vec2 Preferred() const { return preferred_; }
    /// The node's share of the room left over along a row or column.
    float Flexible() const { return flexible_; }
    bool Ignored() const { return ignored_; }
    /// For the game to order siblings by; layout itself follows the sibling order.
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override { GetNode().MarkLayoutDirty(); }

private:
    Vec2 preferred_{-1};
    float flexible_ = 0;
    bool ignored_ = false;
    int priority_ = 0;
};

/// Sizes its node, around the pivot, to the label or layout group on it.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Both, Width, Height };

    void SetFit(Fit fit);
    void Apply(Axis axis);

    void Members(MemberVisitor& member) override { member("fit", fit_, {"both", "width", "height"}); }

private:
    Fit fit_ = Fit::Both;
};

/// What the node's layout element, or else its label or layout group, asks for.
std::optional<float> PreferredSizeOf(Node node, Axis axis);
/// Runs the fitters and layout groups on and below a node at once, rather than before the next draw.
void RebuildLayoutNow(Node node);

/// Lays out again what has changed since the last run, and nothing else.
class LayoutPass {
public:
    explicit LayoutPass(Scene& scene) : scene_(scene) {}
    /// Returns how many trees it laid out.
    int Run();

private:
    Scene& scene_;
    std::vector<Node> dirty_;
    std::vector<Node> roots_;
};

}  // namespace Engine
