/*
 * Stands in for the live-op popups without putting anything on screen. Methods that name a closing
 * callback pass it to Answer, which runs it on the next frame under the lifetime of the views; the
 * others just return. The result is a null PopupPtr in every case, so callers must not use it
 * unchecked.
 */
#pragma once

#include "app/liveops/contracts/i_live_ops_popups.h"
#include "tests/app/support/absent/empty_popups.h"

namespace Vantor {

// The popup base is inherited privately, as classes do by default, so Answer stays an inner
// helper. The inherited constructor takes the views, which must outlive this object.
class EmptyLiveOpsPopups : public ILiveOpsPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    PopupPtr ShowRewardRushIntro() override { return nullptr; }
    PopupPtr ShowRewardRushExtendedIntro() override { return nullptr; }
    PopupPtr ShowRewardRushHowToPlay(Callback, Callback onHide) override { return Answer(onHide); }
    PopupPtr ShowTropicalAdventureIntro() override { return nullptr; }
    PopupPtr ShowDailyCalendar() override { return nullptr; }
    PopupPtr ShowProgressEvent() override { return nullptr; }
    PopupPtr ShowLiveOpsEnd(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowStarRaceIntro() override { return nullptr; }
    PopupPtr ShowStarRaceUnlockPopup(Callback onClose) override { return Answer(onClose); }
    // The first callback is dropped, so the flow goes on as if the player had closed the popup
    // without setting a name.
    PopupPtr ShowSetName(Callback, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowStarRaceRanking(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowStarRaceResults(Callback onClose, const LeagueSeasonData&, const LeaguePlayersList&) override {
        return Answer(onClose);
    }
    PopupPtr ShowWinStreakEventPopup(Callback, WinStreakPopupClickAction) override { return nullptr; }
    PopupPtr ShowWinStreakEventHowToPlayPopup(Callback onHidden) override { return Answer(onHidden); }
    PopupPtr ShowWinStreakRewardsPopup(Callback onHidden, IGameHud&, IGame&) override { return Answer(onHidden); }
    PopupPtr ShowWinStreakPause(Callback onHidden, bool) override { return Answer(onHidden); }
    PopupPtr ShowLoseConfirmationPopupEvents(IGame&, Callback, Callback onClose) override { return Answer(onClose); }
    // The continue callback is ignored and onClose is answered, so a lost game takes the path of a
    // player who does not continue.
    PopupPtr ShowLossConfirmation(IGame&, ContinueCallback, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowChurnReturn(const std::vector<Reward>&) override { return nullptr; }
    PopupPtr ShowMassCompensationPopup(const std::vector<std::pair<std::string, CompensationMessage>>&,
                                       Callback onClose) override {
        return Answer(onClose);
    }
};

}  // namespace Vantor
