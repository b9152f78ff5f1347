/*
 * Keeps a value within its limits and shows it by moving the anchors of its parts. A press calls
 * Grab and then Follow, while a drag repeats only Follow, which turns the pointer's fraction of
 * the track into a value for SetValue.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace Engine {

void Track::SetValue(float value, Notify notify) {
    // NaN would pass through a clamp and never equal the old value, so every call would notify.
    value = Limit(std::isnan(value) ? 0 : value);
    if (value_ == value) return;
    value_ = value;
    Show();
    if (notify == Notify::Yes) onChanged_.Invoke(value);
}

void Track::HandleDown(const PointerEvent& event) {
    if (!Interactable()) return;
    Control::HandleDown(event);
    Grab(event);
    Follow(event);
}

void Track::Members(MemberVisitor& member) {
    member("value", value_);
    member("vertical", vertical_);
    Control::Members(member);
}

void Track::OnMembersChanged() {
    value_ = Limit(value_);
    Show();
}

float Track::FractionAt(const PointerEvent& event, Node part) const {
    const Node area = part ? part.Parent() : GetNode();
    const Rect rect = area.LocalRect();
    // Not clamped: a pointer outside the area gives less than 0 or more than 1, which Limit cuts
    // off later.
    return ((event.In(area) - rect.min) / glm::max(rect.Size(), Vec2(1)))[vertical_];
}

void Track::Span(Node part, float from, float to) const {
    if (!part) return;
    RectShape shape = part.Shape();
    shape.anchorMin[vertical_] = from;
    shape.anchorMax[vertical_] = to;
    part.SetShape(shape);
}

void Slider::Members(MemberVisitor& member) {
    Track::Members(member);
    member("min", min_);
    member("max", max_);
    member("wholeNumbers", wholeNumbers_);
    member.Optional("fillNode", fill_, "Fill");
    member.Optional("handle", handle_, "Handle");
}

void Slider::OnAwake() {
    if (handle_) {
        Track::OnAwake();
    } else {
        SetInteractable(false);
        SetEnabled(false);
    }
}

float Slider::Limit(float value) const {
    // The clamp needs an upper bound no lower than the lower one; with min 5 and max 2 the value
    // is 5.
    return std::clamp(wholeNumbers_ ? std::round(value) : value, min_, std::max(min_, max_));
}

void Slider::Show() {
    Span(fill_, 0, NormalizedValue());
    Span(handle_, NormalizedValue(), NormalizedValue());
}

void Slider::Follow(const PointerEvent& event) {
    SetValue(glm::mix(min_, max_, FractionAt(event, handle_)));
}

void Scrollbar::SetSize(float share) {
    size_ = share;
    Show();
}

void Scrollbar::Members(MemberVisitor& member) {
    Track::Members(member);
    member("size", size_);
    member("handle", handle_, "Handle");
}

void Scrollbar::Show() {
    size_ = std::isnan(size_) ? 0 : std::clamp(size_, 0.0f, 1.0f);
    // The value covers only the free part of the track: size 0.2 and value 0.5 put the handle from
    // 0.4 to 0.6.
    const float start = Value() * (1 - size_);
    Span(handle_, start, start + size_);
}

void Scrollbar::Grab(const PointerEvent& event) {
    // Pressing that handle at 0.45 gives a grip of 0.05, and Follow returns (0.45 - 0.05) / 0.8 =
    // 0.5, so it does not jump. A press beside the handle centres it on the finger.
    grip_ = FractionAt(event, handle_) - Value() * (1 - size_);
    if (grip_ < 0 || grip_ > size_) grip_ = size_ / 2;
}

void Scrollbar::Follow(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the divisor would be zero.
    if (size_ < 1) SetValue((FractionAt(event, handle_) - grip_) / (1 - size_));
}

}  // namespace Engine
