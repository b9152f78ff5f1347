#pragma once

#include "engine/runtime/runtime.h"

namespace Engine {

/// One screen with every component of the engine, to look at after changing any of them.
class Showcase final : public ISceneOwner {
public:
    explicit Showcase(Runtime& runtime);

    /// With how often "Press" has been pressed.
    Event<int>& OnPressed() { return onPressed_; }

private:
    struct Parts;

    void Press();
    void ToggleDimmer(bool on);
    void HopTappedCar();

    Runtime& runtime_;
    Ref<Parts> parts_;
    int presses_ = 0;
    Event<int> onPressed_;
    Lifetime lifetime_;
};

}  // namespace Engine
