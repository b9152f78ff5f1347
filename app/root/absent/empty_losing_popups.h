/*
 * Moves the losing flow along without popups: requests about continues, lives and fuel go down
 * their closing or failing path, and popups that take no callback return null. The inherited
 * Answer receives the callback that decides how the flow goes on.
 */
#pragma once

#include "app/contracts/ui/popups/i_losing_popups.h"
#include "app/root/absent/empty_popups.h"

namespace Vantor {

class EmptyLosingPopups final : public ILosingPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    PopupPtr ShowBuyContinuesPopup(IGame&, ContinueCallback, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowLoseConfirmationPopupEvents(IGame&, Callback, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowLossConfirmation(IGame&, ContinueCallback, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowQuitLevel() override { return nullptr; }
    PopupPtr ShowResetLevel() override { return nullptr; }
    PopupPtr ShowRewardDisplayer(RewardDisplayerConfig config) override { return Answer(config.onClose); }
    PopupPtr ShowRewardWithMovesDisplayer(RewardWithMovesDisplayerConfig config) override {
        // Two callbacks are answered here, and the order counts: the moves counter is updated
        // before the close is reported.
        Answer(config.onMovesCounterUpdate);
        return Answer(config.onClose);
    }
    PopupPtr ShowLifes() override { return nullptr; }
    PopupPtr ShowAskLifes() override { return nullptr; }
    // Only the failure is answered; the unnamed first callback is dropped, so no life is gained
    // here.
    PopupPtr ShowNoLifes(Callback, Callback onFail) override { return Answer(onFail); }
    PopupPtr ShowLifesConfirm(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowNoFuel(Callback, Callback onFail) override { return Answer(onFail); }
    // The opposite of ShowNoFuel: the single callback stands for success, and that is what is
    // answered.
    PopupPtr ShowFuelConfirm(Callback onSuccess) override { return Answer(onSuccess); }
    PopupPtr ShowBuyBoost(BoostType) override { return nullptr; }
    PopupPtr ShowBoostConfirm(const BoostPack&) override { return nullptr; }
    PopupPtr ClaimFreeBoostPopup() override { return nullptr; }
    PopupPtr ShowNewBoostBehaviourPopup() override { return nullptr; }
};

}  // namespace Vantor
