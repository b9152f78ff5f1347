#pragma once

#include "engine/platform/i_window.h"
#include "engine/scene/component.h"
#include "shared/core/event.h"

namespace Engine {

/// Screen pixels, y upwards.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the last event

    /// In a node's own units.
    Vec2 In(Node node) const;
};

// A touch goes to the nearest node, from the one hit upwards, that has a running component of the right kind.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void HandleDown(const PointerEvent&) {}
    /// The finger slid off the node, or back on.
    virtual void HandleOver(bool /*over*/) {}
    /// Also when a drag takes the touch away.
    virtual void HandleUp(const PointerEvent&) {}
    /// After HandleUp, when the finger left the screen over the node and had not dragged.
    virtual void HandleClick(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Asked once the finger has travelled past the drag threshold.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return true; }
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void HandleWheel(Vec2 notches) = 0;
};

/// Gets the keyboard while it has the focus.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    virtual void HandleKey(const InputEvent& event) = 0;
    virtual void HandleFocusLost() = 0;
};

/// Presses as events, for what is not a button.
class PressListener : public Component, public IPressHandler {
public:
    Event<const PointerEvent&>& OnClick() { return onClick_; }

    void HandleClick(const PointerEvent& event) override { onClick_.Invoke(event); }

private:
    Event<const PointerEvent&> onClick_;
};

/// Each step of a drag as an event.
class DragListener : public Component, public IDragHandler {
public:
    Event<const PointerEvent&>& OnDrag() { return onDrag_; }

    void HandleDrag(const PointerEvent& event) override { onDrag_.Invoke(event); }

private:
    Event<const PointerEvent&> onDrag_;
};

}  // namespace Engine
