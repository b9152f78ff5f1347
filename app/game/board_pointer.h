#pragma once

#include <vector>

#include "app/contracts/primitives.h"
#include "engine/runtime/runtime.h"
#include "gameplay/phases/input_state.h"

namespace Vantor {

/// The finger on a phone and the left mouse button elsewhere, as the board feels them: never through a canvas.
class BoardPointer {
public:
    struct Step {
        InputState state;
        Vec2 position;  ///< in the world
    };

    explicit BoardPointer(Runtime& runtime) : runtime_(runtime) {}

    /// What happened in this frame. Call it once in each.
    std::vector<Step> Poll();

private:
    std::vector<Step> ReadTouch(const Input::Pointer& finger, bool moved) const;
    std::vector<Step> ReadMouse(const Input::Pointer& mouse) const;
    Step At(InputState state, Vec2 screenPoint) const;

    Runtime& runtime_;
    Vec2 lastPosition_{0};
};

}  // namespace Vantor
