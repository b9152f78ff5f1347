#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// What buttons, toggles, sliders and the like share. One that is not interactable is greyed and swallows touches;
/// one that is not enabled looks as ever and lets touches go to the controls above it in the hierarchy.
class Control : public Component, public IPressHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    void HandleDown(const PointerEvent&) override;
    void HandleOver(bool over) override { pressed_ = over && interactable_; }
    void HandleUp(const PointerEvent&) override { pressed_ = false; }

    /// The squash is only drawn: the node's scale stays free for animators and tweens.
    void ShapeDrawContext(DrawContext& context) override;
    /// interactable, squash, disabledTint
    void Members(MemberVisitor& member) override;

protected:
    static constexpr float kButtonSquash = 0.09f;

    explicit Control(float squash = 0) : squash_(squash) {}

    void SetDisabledTint(Color tint) { disabledTint_ = tint; }
    void OnAwake() override;
    void OnDisable() override { pressed_ = false; }

private:
    void Spring();

    bool interactable_ = true;
    bool pressed_ = false;
    float squash_;  // how much smaller it gets under the finger
    Color disabledTint_{0.68f, 0.68f, 0.74f, 1};
    float depth_ = 0;  // 1 is fully pressed; below 0 is the rebound
    float speed_ = 0;
    double sprungAt_ = 0;
};

}  // namespace Engine
