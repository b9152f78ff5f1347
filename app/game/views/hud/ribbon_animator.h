#pragma once

#include "app/game/contracts/i_ribbon_panel.h"
#include "engine/animation/animator.h"
#include "engine/templates/references.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {

class IApplicationServices;

struct RibbonPanelReferences : References {
    Ref<Animator> animator;
    Ref<Animator> bonusAnimator;  ///< the badge's own, so that it never cuts a car's entrance short
    Ref<Animator> arrowAnimator;
    Node movesLeft;
    Node carAnchor;
    Ref<Label> movesDescriptionText;
    Ref<Label> bonus;
    Ref<Label> bonusText;
    Ref<Image> carColorFrame;
    Ref<Image> carInFrameDriveIn;
    Ref<Image> carInFrameBonus;

    void Members(MemberVisitor& member) override;
};

enum class RibbonState { NONE, SHOWING, SHOWN, HIDDEN };

/// The board waits for each car's entrance, so the lengths of these clips are the pace of play.
class RibbonAnimator final : public IRibbonAnimator {
public:
    RibbonAnimator(IApplicationServices& services, Ref<RibbonPanelReferences> component);

    /// For a ribbon that has just been shown.
    void Init();
    /// Empties the frame, and drops every delay and callback.
    void Rebind();

    bool IsEnabled() const override { return state_ == RibbonState::SHOWN; }
    void ShowCar(const Car& car) override;
    void ShowCarWithDelay(const Car& car, float seconds) override;
    void ReplaceCar(const Car& car) override;
    void SpawnCar();
    void HideCar() override;
    void PlayDefaultAnimation(std::string_view asset) override;
    void SetAnimatorTrigger(AnimatorKey trigger) override { component_->animator->SetTrigger(trigger); }
    void SetMovesDescription(std::string_view text) override;
    /// The word under the counter agrees with the number on it.
    void SetMovesShown(int moves);

    void ExtraMoves(std::function<void()> onFinished) override;
    void ExtraMovesEnd(std::function<void()> onFinished) override;
    void PlayRush(std::vector<std::string> carAssets, std::function<void()> onRushTurn) override;

    /// Drops every delay and callback.
    void Cancel();

private:
    void PutInFrame(std::string_view asset, BoostType type);
    void ShowMovesDescription();
    void PlayRushTurn();
    void PlayBonus(AnimatorKey trigger, std::string event, std::function<void()> onFinished);
    bool IsOnScreen() const { return component_->GetNode().ActiveInHierarchy(); }

    IApplicationServices& services_;
    Ref<RibbonPanelReferences> component_;
    RibbonState state_ = RibbonState::NONE;
    std::vector<std::string> rushStack_;
    std::function<void()> onRushTurn_;
    int count_ = 0;  // turns of the parade since the ribbon was shown
    int movesShown_ = 0;
    bool describesMoves_ = false;  // or another text has taken the word's place
    Lifetime delayedCar_;
    Lifetime bonusClip_;
    Lifetime rush_;
    Lifetime lifetime_;
};

}  // namespace Vantor
