#pragma once

#include "app/contracts/primitives.h"
#include "engine/scene/component.h"

namespace Vantor {

/// Makes a world object with a collider tappable.
class InputButton : public Component {
public:
    /// `Out` always comes before `Click`.
    enum class State { None, Out, Hit, Click };

    Event<State>& OnInput() { return onInput_; }

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool isActive) { isActive_ = isActive; }

    void OnHit() { Raise(State::Hit); }
    void OnOut() { Raise(State::Out); }
    void OnClick() { Raise(State::Click); }

private:
    void Raise(State state) {
        if (isActive_) onInput_.Invoke(state);
    }

    Event<State> onInput_;
    bool isActive_ = true;
};

}  // namespace Vantor
