#pragma once

#include "engine/ui/button.h"

namespace Engine {

/// A control whose value runs along one axis, from the left or from the bottom.
class Track : public Control, public IDragHandler {
public:
    float Value() const { return value_; }
    void SetValue(float value, Notify notify = Notify::Yes);
    Event<float>& OnChanged() { return onChanged_; }

    bool WantsDrag(Vec2) const override { return Interactable(); }
    void HandleDown(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override { Follow(event); }
    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override;

protected:
    virtual float Limit(float value) const = 0;
    virtual void Show() = 0;
    virtual void Grab(const PointerEvent&) {}
    virtual void Follow(const PointerEvent& event) = 0;

    /// How far along the parent of `part` the pointer is, 0 to 1 inside it.
    float FractionAt(const PointerEvent& event, Node part) const;
    /// Anchors a part between two fractions of its parent.
    void Span(Node part, float from, float to) const;

private:
    float value_ = 0;
    bool vertical_ = false;
    Event<float> onChanged_;
};

/// Stretches its descendant "Fill" and moves its descendant "Handle", each within its parent. Either may be absent;
/// without a handle it is a progress bar and takes no input.
class Slider : public Track {
public:
    Slider() { SetDisabledTint({}); }

    float MaxValue() const { return max_; }
    float NormalizedValue() const { return max_ > min_ ? (Value() - min_) / (max_ - min_) : 0; }

    void Members(MemberVisitor& member) override;

private:
    void OnAwake() override;
    float Limit(float value) const override;
    void Show() override;
    void Follow(const PointerEvent& event) override;

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Node fill_;
    Node handle_;
};

/// Its descendant "Handle" covers a share of its parent, and the value, 0 to 1, says where.
class Scrollbar : public Track {
public:
    Scrollbar() { SetDisabledTint({}); }

    float Size() const { return size_; }
    void SetSize(float share);

    void Members(MemberVisitor& member) override;

private:
    float Limit(float value) const override { return std::clamp(value, 0.0f, 1.0f); }
    void Show() override;
    void Grab(const PointerEvent& event) override;
    void Follow(const PointerEvent& event) override;

    float size_ = 0.2f;
    float grip_ = 0;  // from the handle's start to the finger
    Node handle_;
};

}  // namespace Engine
