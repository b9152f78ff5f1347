/*
 * Keeps a two-state control, its two optional nodes and its change event in step; clicks go
 * through SetOn, which does nothing when the value stays the same.
 */
#include "engine/ui/button.h"

namespace Engine {

void Toggle::SetOn(bool on, Notify notify) {
    if (on_ == on) return;
    on_ = on;
    OnMembersChanged();
    // Raised last, so listeners find the nodes switched.
    if (notify == Notify::Yes) onChanged_.Invoke(on);
}

void Toggle::HandleClick(const PointerEvent&) {
    if (Interactable()) SetOn(!on_);
}

void Toggle::Members(MemberVisitor& member) {
    member("on", on_);
    member.Optional("whenOn", whenOn_, "On");
    member.Optional("whenOff", whenOff_, "Off");
    Control::Members(member);
}

void Toggle::OnMembersChanged() {
    if (whenOn_) whenOn_.SetActive(on_);
    if (whenOff_) whenOff_.SetActive(!on_);
}

}  // namespace Engine
