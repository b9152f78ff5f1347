#pragma once

#include "engine/ui/control.h"

namespace Engine {

class Button : public Control {
public:
    Button() : Control(kButtonSquash) {}

    Event<>& OnClick() { return onClick_; }

    void HandleClick(const PointerEvent&) override {
        if (Interactable()) onClick_.Invoke();
    }

private:
    Event<> onClick_;
};

/// Whether a setter raises the control's change event.
enum class Notify { No, Yes };

/// Shows its descendant "On" or "Off"; either may be absent.
class Toggle : public Control {
public:
    Toggle() : Control(kButtonSquash) {}

    bool IsOn() const { return on_; }
    void SetOn(bool on, Notify notify = Notify::Yes);
    Event<bool>& OnChanged() { return onChanged_; }

    void HandleClick(const PointerEvent&) override;
    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override;

private:
    bool on_ = false;
    Node whenOn_;
    Node whenOff_;
    Event<bool> onChanged_;
};

}  // namespace Engine
