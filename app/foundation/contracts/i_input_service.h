#pragma once

#include "app/common/contracts/primitives.h"
#include "gameplay/phases/input_state.h"

namespace Vantor {

/// Turns touches into presses and clicks on the `InputButton`s of world objects. Canvas buttons and the board have
/// their own input.
class IInputService {
public:
    virtual ~IInputService() = default;

    virtual Event<InputState>& OnInputDetected() = 0;

    /// Off at first. A press stays tracked while it is off.
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    virtual void Update() = 0;
};

}  // namespace Vantor
