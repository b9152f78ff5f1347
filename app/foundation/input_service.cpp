#include "app/foundation/input_service.h"

#include "app/foundation/platforms.h"
#include "engine/scene/collider.h"
#include "engine/ui/control.h"

namespace Vantor {

void InputService::Update() {
    Input& input = runtime_.GetInput();
    const Input::Pointer pointer = input.GetPointer();
    const bool moved = std::exchange(lastPosition_, pointer.position) != pointer.position;
    if (!isActive_ || input.Selected()) return;

    if (pointer.wentDown) {
        // A quick tap on a canvas button has already let go of it, and must not reach the world behind it.
        if (pointer.wentUp && input.HitTest(pointer.pressPosition).GetInParents<Control>()) return;
        Check(InputState::Hit, pointer.pressPosition);
    }
    if (pointer.wentUp) {
        Check(InputState::Release, pointer.position);
    } else if (pointer.held && !pointer.wentDown) {
        // A resting finger reports nothing; a held mouse button does.
        const bool resting = !moved && Platforms::IsMobile(runtime_.Platform().Device().Facts().platform);
        // What is dragged along stays under the finger, and must not take the release for a click.
        if (!resting && (input.IsDragging() || !ObjectAt(pointer.position))) Report(InputState::Move, {});
    }
}

Node InputService::ObjectAt(Vec2 screenPoint) const {
    const auto collider = OverlapPoint(runtime_.GetScene(), runtime_.GetCamera().ScreenToWorld(screenPoint));
    return collider ? collider->GetNode() : Node();
}

void InputService::Check(InputState stateOnObject, Vec2 screenPoint) {
    const Node object = ObjectAt(screenPoint);
    Report(object ? stateOnObject : InputState::Move, object);
}

void InputService::Report(InputState state, Node object) {
    const bool sameObject = object == tracked_;
    if (state != InputState::Hit || !sameObject) {
        const auto left = std::exchange(tracked_, state == InputState::Hit ? object : Node()).Get<InputButton>();
        if (left) left->OnOut();
        if (left && state == InputState::Release && sameObject) left->OnClick();
        if (const auto entered = tracked_.Get<InputButton>()) entered->OnHit();
    }
    onInputDetected_.Invoke(state);
}

}  // namespace Vantor
