#pragma once

#include "app/foundation/contracts/i_input_service.h"
#include "app/foundation/input_button.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

class InputService final : public IInputService {
public:
    explicit InputService(Runtime& runtime) : runtime_(runtime) {}

    Event<InputState>& OnInputDetected() override { return onInputDetected_; }
    bool IsActive() const override { return isActive_; }
    void Activate() override { isActive_ = true; }
    void Deactivate() override { isActive_ = false; }
    void Update() override;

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
