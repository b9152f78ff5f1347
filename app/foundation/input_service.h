#pragma once

#include "app/common/contracts/primitives.h"
#include "app/foundation/input_button.h"
#include "engine/runtime/runtime.h"
#include "gameplay/phases/input_state.h"

namespace Vantor {

/// Turns touches into presses and clicks on the `InputButton`s of world objects. Canvas buttons and the board have
/// their own input.
class InputService final {
public:
    explicit InputService(Runtime& runtime) : runtime_(runtime) {}

    Event<InputState>& OnInputDetected() { return onInputDetected_; }

    /// Off at first. A press stays tracked while it is off.
    bool IsActive() const { return isActive_; }
    void Activate() { isActive_ = true; }
    void Deactivate() { isActive_ = false; }

    void Update();

private:
    Node ObjectAt(Vec2 screenPoint) const;
    void Check(InputState stateOnObject, Vec2 screenPoint);
    void Report(InputState state, Node object);

    Runtime& runtime_;
    Event<InputState> onInputDetected_;
    Node tracked_;
    Vec2 lastPosition_{0};
    bool isActive_ = false;
};

}  // namespace Vantor
