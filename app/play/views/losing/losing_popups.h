/*
 * Declares the one object through which the losing popups are opened; it keeps a reference to the
 * views and no other state.
 */
#pragma once

#include "app/play/contracts/i_losing_popups.h"

namespace Vantor {

class ICarViews;

/// Each operation is defined beside the popups that it opens.
class LosingPopups final : public ILosingPopups {
public:
    explicit LosingPopups(ICarViews& views) : views_(views) {}

    // continues/
    PopupPtr ShowBuyContinuesPopup(IGame& game, ContinueCallback onContinue, Callback onClose) override;

    // leave_level_popups.cpp
    PopupPtr ShowQuitLevel() override;
    PopupPtr ShowResetLevel() override;

    // reward_displayer_popup.cpp
    PopupPtr ShowRewardWithMovesDisplayer(RewardWithMovesDisplayerConfig config) override;

    // refills/
    PopupPtr ShowLifes() override;
    PopupPtr ShowAskLifes() override;
    // `onSuccess` runs when the player can go on with a life, `onFail` when the popup is left.
    // Either may be empty, as ShowLifes passes them.
    PopupPtr ShowNoLifes(Callback onSuccess, Callback onFail) override;
    PopupPtr ShowLifesConfirm(Callback onClose) override;
    PopupPtr ShowNoFuel(Callback run, Callback onFail) override;
    PopupPtr ShowFuelConfirm(Callback onSuccess) override;
    PopupPtr ShowBuyBoost(BoostType type) override;
    PopupPtr ShowBoostConfirm(const BoostPack& pack) override;
    PopupPtr ClaimFreeBoostPopup() override;
    PopupPtr ShowNewBoostBehaviourPopup() override;

private:
    // Not owned: the views must outlive this object and the requests that its popups leave behind.
    ICarViews& views_;
};

}  // namespace Vantor
