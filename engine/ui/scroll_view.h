#pragma once

#include "engine/ui/slider.h"

namespace Engine {

/// Moves its descendant "Content" inside the content's parent, with inertia and a springy edge, and clips to its own
/// rectangle. A descendant "Scrollbar" follows along.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    Node Content() const { return content_; }
    void SetContent(Node content) { content_ = content; }
    void SetAxes(bool horizontal, bool vertical);
    void SetVertical(bool vertical) { SetAxes(horizontal_, vertical); }
    /// Roughly the seconds in which content pulled past an edge springs back; 0 for a hard edge.
    void SetElasticity(float seconds) { elasticity_ = seconds; }

    /// 0 shows the left or bottom end of the content, 1 the right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings a descendant of the content as near the middle as the edges allow.
    void ScrollTo(Node item);
    void StopMovement() { velocity_ = Vec2(0); }

    bool WantsDrag(Vec2 travel) const override;
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent&) override { dragging_ = false; }
    void HandleWheel(Vec2 notches) override;
    void ShapeDrawContext(DrawContext& context) override;
    void Members(MemberVisitor& member) override;

private:
    void OnAwake() override;
    void OnDisable() override;
    void OnLateUpdate(float) override;

    /// The lowest and highest local positions at which the content leaves no gap.
    Rect Range() const;
    Vec2 Clamped(Vec2 position) const;
    Vec2 Position() const { return content_.LocalPosition(); }
    void MoveTo(Vec2 position);
    void Coast(float seconds);
    void ShowOnScrollbar();

    Node content_;
    Ref<Scrollbar> scrollbar_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float elasticity_ = 0.1f;

    bool dragging_ = false;
    Vec2 grip_{0};  // from the finger to the content
    Vec2 lastPosition_{0};
    Vec2 velocity_{0};
};

}  // namespace Engine
