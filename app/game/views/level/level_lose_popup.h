#pragma once

#include "app/game/contracts/i_game.h"
#include "app/game/views/level/level_popup.h"

namespace Vantor {

struct LevelLosePopupReferences : PopupReferences {
    Node targetScoreComponent;
    Node doubleTargetScoreComponent;
    Node promoComponent;

    Node policemanComponent;
    Node heartCloud;
    Node policemanNormal;
    Node policemanTropic;

    TextButton buttonRetry;
    TextButton buttonRetryFuel;
    TextButton buttonRetryPromo;  ///< the lesser one, under an offer

    void Members(MemberVisitor& member) override;
};

/// Ends a level that was lost or given up while the losing flow is off.
class LevelLosePopup final : public Popup<LevelLosePopupReferences> {
public:
    static constexpr PrefabType kPrefab{"LevelLosePopup"};
    static void BindParts(Node go);

    LevelLosePopup(ICarViews& views, IGame& game, GameExitType exitType);

    void Back() override { frame_.Back(); }

private:
    void AddPromoOrPoliceman();
    void OnPopupShown() override;
    void ShowRetryButton();
    void ShowInterstitial();
    void OnPopupHidden() override;

    // The ways on, which outlive the popup.
    Callback Retry() const;
    Callback CallQuit(PopupClickAction action) const;

    LevelPopupFrame frame_;
    std::shared_ptr<IGame> game_;
    GameExitType exitType_;
    bool hasPromo_ = false;
};

}  // namespace Vantor
