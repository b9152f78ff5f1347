#pragma once

#include <memory>

#include "app/game/contracts/i_game.h"
#include "app/game/views/level/components/popup_element.h"
#include "engine/animation/animator.h"

namespace Vantor {

class IAdsButton;

struct CoinRewardIndicatorComponentReferences : ViewReferences {
    Ref<Label> rewardText;
    Ref<Image> backgroundImage;
    Node raysImage;

    void Members(MemberVisitor& member) override;
};

/// Announces what a level pays.
class CoinRewardIndicatorComponent final : public PopupElement<CoinRewardIndicatorComponentReferences> {
public:
    CoinRewardIndicatorComponent(ICarViews& views, bool isHard) : PopupElement(views), isHard_(isHard) {}

private:
    void OnShow() override;

    bool isHard_;
};

struct CoinRewardPopupComponentReferences : ViewReferences {
    Ref<Label> rewardText;
    Ref<Animator> reward;  ///< its trigger "multiply" leads to the event "Multiply"
    Node doubleReward;
    Ref<Button> nextButton;
    Node coinIcon;

    void Members(MemberVisitor& member) override;
};

/// Shows what a won level has paid, offers to double it, and lets the coins fly on the way to the map. It grants
/// nothing itself.
class CoinRewardPopupComponent final : public PopupElement<CoinRewardPopupComponentReferences> {
public:
    /// The popup's buttons are switched off while the coins fly.
    CoinRewardPopupComponent(ICarViews& views, IViewElement& popup, const IGame& game, CloseAction closeAction);

private:
    void OnShow() override;
    void SetReward(int multiplier) const;
    void DoubleReward();
    bool TryShowAnimation();

    IViewElement& popup_;
    const IGame& game_;
    std::shared_ptr<IAdsButton> ad_;
};

}  // namespace Vantor
