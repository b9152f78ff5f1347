#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/scene/component.h"

namespace Vantor {

/// Makes a world object with a collider tappable.
class InputButton : public Component {
public:
    /// `Out` always comes before `Click`.
    enum class State { None, Out, Hit, Click };

    Event<State>& OnInput() { return onInput_; }

    void OnHit() { onInput_.Invoke(State::Hit); }
    void OnOut() { onInput_.Invoke(State::Out); }
    void OnClick() { onInput_.Invoke(State::Click); }

private:
    Event<State> onInput_;
};

}  // namespace Vantor
