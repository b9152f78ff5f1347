/*
 * Declares a booster slot whose look follows from its unlock flags, the selection and the shown
 * count. The constructor leaves these at their defaults, so Build has to follow before the slot
 * shows real values.
 */
#pragma once

#include "app/game/contracts/i_boost_panel.h"
#include "app/ui/bases/base_gui.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace Vantor {

class IApplicationServices;

/// One slot of the boost panel.
class BoostButton final : public BaseGui, public IBoostButton {
public:
    struct Handlers {
        Callback onBoostClicked;
        Callback onPadlockClicked;
    };

    BoostButton(IApplicationServices& services, BoostType type, Node slot, Handlers handlers);

    Node Go() const override { return BaseGui::Go(); }
    /// Shows the player's stock, or the padlock.
    void Build();
    /// Drops the selection and whatever is playing.
    void Rebind();

    void SetBoostCount(int count) override;
    void PlayBoostCount(int count) override;
    void PlayJumpAnimation() override { animator_->SetTrigger("jump"); }
    // A running suggestion repeats each frame, so this trigger is set again and again.
    void AnimateSuggestion() { animator_->SetTrigger("idle"); }

    void SetState(bool isSelected);
    void SetInfinite(bool status);
    void SetIsFreeBoost(bool status);
    int Quantity() const;

private:
    // A free or infinite booster is usable even when the player does not own it.
    bool IsUnlocked() const { return isOwned_ || isFree_ || isInfinite_; }
    void RefreshButton();

    IApplicationServices& services_;
    BoostType type_;
    Ref<Animator> animator_;
    int count_ = 0;  // as shown
    // A snapshot of the boost service's answer, renewed by Build and PlayBoostCount.
    bool isOwned_ = false;
    bool isFree_ = false;
    bool isInfinite_ = false;
    bool isSelected_ = false;
    Tween counterTween_;
};

}  // namespace Vantor
