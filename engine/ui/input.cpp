/*
 * Turns the window's events into calls on UI handlers and into the pointer state that the game
 * polls. Down picks the node to press, Move may turn the press into a drag, and Up ends whichever
 * is under way and decides whether it was a click. Handlers are looked for from the node that was
 * hit upwards, and then those of that kind on the node found are told. Process must run once a
 * frame, because it clears the flags that hold for one frame only.
 */
#include "engine/ui/input.h"

namespace Engine {
namespace {

template <class Handler, class Accept>
Node NearestWith(Node node, Accept accept) {
    for (; node; node = node.Parent()) {
        for (Component* component : node.Components()) {
            const auto* handler = dynamic_cast<Handler*>(component);
            // A disabled handler is passed over, and the search goes on to the nodes above.
            if (handler && component->ActiveAndEnabled() && accept(*handler)) return node;
        }
    }
    return {};
}

template <class Handler>
Node NearestWith(Node node) {
    return NearestWith<Handler>(node, [](const Handler&) { return true; });
}

// Walks a copy, because a handler may destroy its node; the components' memory lasts until the end of the frame.
template <class Handler, class Call>
void Tell(Node node, Call call) {
    const std::vector<Component*> components(node.Components().begin(), node.Components().end());
    for (Component* component : components) {
        auto* handler = dynamic_cast<Handler*>(component);
        // Checked for each component in turn, since a handler called earlier in this loop may have
        // disabled the next one.
        if (handler && component->ActiveAndEnabled()) component->GetScene().Guarded([&] { call(*handler); });
    }
}

}  // namespace

Vec2 PointerEvent::In(Node node) const {
    const Vec2 world = node.GetScene().GetCamera().ScreenToWorld(position);
    // A node whose transform has no inverse gets the world point unchanged.
    return node.LocalToWorld().Inverse().value_or(Affine{}).Apply(world);
}

void Input::Process() {
    pointer_.wentDown = pointer_.wentUp = pointer_.cancelled = false;
    pointer_.wheel = Vec2(0);
    for (const InputEvent& event : window_.Events()) Handle(event);
}

void Input::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::PointerDown:
            if (event.button == 0) Down(event.position);
            break;
        case Type::PointerMove: Move(event.position); break;
        case Type::PointerUp:
            if (event.button != 0) break;
            // The release may lie further on than the last move, and that stretch can still begin
            // a drag, which rules out a click.
            Move(event.position);
            Up(true);
            break;
        case Type::FocusLost: Up(false); break;
        case Type::Wheel:
            pointer_.wheel += event.wheel;
            Tell<IWheelHandler>(NearestWith<IWheelHandler>(HitTest(event.position)),
                                [&](IWheelHandler& handler) { handler.HandleWheel(event.wheel); });
            break;
        case Type::KeyDown:
        case Type::Text: Tell<IKeyHandler>(focus_, [&](IKeyHandler& handler) { handler.HandleKey(event); }); break;
        default: break;
    }
}

void Input::Down(Vec2 position) {
    // Ends a press whose release never arrived, without a click; it does nothing when no pointer
    // is held.
    Up(false);
    pointer_.position = pointer_.pressPosition = position;
    pointer_.held = pointer_.wentDown = true;
    hit_ = HitTest(position);
    pointer_.beganOnUi = static_cast<bool>(hit_);
    // Done before HandleDown, so that a text input pressed now can take the focus without losing
    // it again here.
    if (!hit_.IsWithin(focus_)) SetFocus({});
    pressed_ = NearestWith<IPressHandler>(hit_);
    overPressed_ = true;
    Tell<IPressHandler>(pressed_, [&](IPressHandler& handler) { handler.HandleDown(Now()); });
}

void Input::Move(Vec2 position) {
    const Vec2 delta = position - std::exchange(pointer_.position, position);
    if (!pointer_.held || delta == Vec2(0)) return;
    // Compared with an empty node rather than tested for life: if the dragged node is destroyed,
    // the same touch neither begins another drag here nor counts as a click in Up.
    if (dragged_ == Node()) TryBeginDrag();
    if (dragged_) {
        Tell<IDragHandler>(dragged_, [&](IDragHandler& handler) { handler.HandleDrag(Now(delta)); });
    } else if (pressed_ && overPressed_ != HitTest(position).IsWithin(pressed_)) {
        overPressed_ = !overPressed_;
        Tell<IPressHandler>(pressed_, [&](IPressHandler& handler) { handler.HandleOver(overPressed_); });
    }
}

void Input::TryBeginDrag() {
    const Vec2 travel = pointer_.position - pointer_.pressPosition;
    // Measured in a straight line from the press: at the default of 10, a travel of (6, 8) begins
    // a drag and (6, 7) does not.
    if (glm::length(travel) < dragThreshold_) return;
    // The search starts where the touch began, not where the finger is now. If every handler
    // declines this travel, the next move asks again with the new one.
    dragged_ = NearestWith<IDragHandler>(hit_, [&](const IDragHandler& handler) { return handler.WantsDrag(travel); });
    if (!dragged_) return;
    if (pressed_ != dragged_) {
        // A control that loses the touch to a scrolling parent, say, is released and forgotten, so
        // it gets no click later. If one node handles both, it stays pressed until Up.
        Tell<IPressHandler>(std::exchange(pressed_, {}), [&](IPressHandler& handler) { handler.HandleUp(Now()); });
    }
    Tell<IDragHandler>(dragged_, [&](IDragHandler& handler) { handler.HandleBeginDrag(Now()); });
}

void Input::Up(bool mayClick) {
    if (!pointer_.held) return;
    pointer_.held = false;
    pointer_.wentUp = true;
    pointer_.cancelled = !mayClick;
    // Both are emptied before any handler runs, so a handler that asks sees the touch as over.
    const Node pressed = std::exchange(pressed_, {});
    const Node dragged = std::exchange(dragged_, {});
    // Settled before HandleUp, which may move or destroy what lies under the finger.
    const bool clicked = mayClick && pressed && dragged == Node() && HitTest(pointer_.position).IsWithin(pressed);
    Tell<IPressHandler>(pressed, [&](IPressHandler& handler) { handler.HandleUp(Now()); });
    if (clicked) Tell<IPressHandler>(pressed, [&](IPressHandler& handler) { handler.HandleClick(Now()); });
    Tell<IDragHandler>(dragged, [&](IDragHandler& handler) { handler.HandleEndDrag(Now()); });
}

bool Input::KeyWentDown(Key key) const {
    const auto events = window_.Events();
    return std::any_of(events.begin(), events.end(), [key](const InputEvent& event) {
        return event.type == InputEvent::Type::KeyDown && event.key == key && !event.repeat;
    });
}

bool Input::IsPointerOverUi() {
    return (pointer_.beganOnUi && (pointer_.held || pointer_.wentUp)) || HitTest(pointer_.position);
}

Node Input::Selected() const {
    return pressed_ ? pressed_ : focus_;
}

void Input::SetFocus(Node node) {
    if (node == focus_) return;
    // The focus changes first, so HandleFocusLost already sees the new one, and a call from there
    // to set the same node returns at once.
    const Node previous = std::exchange(focus_, node);
    window_.SetTextEntry(static_cast<bool>(node));
    if (auto* handler = previous.Peek<IKeyHandler>()) scene_.Guarded([&] { handler->HandleFocusLost(); });
}

}  // namespace Engine
