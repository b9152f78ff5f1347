#pragma once

#include <utility>

#include "app/liveops/contracts/i_live_ops_popups.h"

namespace Vantor {

class ICarViews;

/// The events' popups. Each family of events keeps its popups in its own file. The journeys derive from it to put
/// some aside, and meet every other popup as the game opens it.
class LiveOpsPopups : public ILiveOpsPopups {
public:
    explicit LiveOpsPopups(ICarViews& views) : views_(views) {}

    // The board events
    // rush/rush_popups.cpp
    PopupPtr ShowRewardRushIntro() override;
    PopupPtr ShowRewardRushHowToPlay(Callback onShow, Callback onHide) override;
    PopupPtr ShowLiveOpsEnd(Callback onClose) override;
    // rush/loss_confirmation_popups.cpp
    PopupPtr ShowLoseConfirmationPopupEvents(IGame& game, Callback onPlay, Callback onClose) override;
    PopupPtr ShowLossConfirmation(IGame& game, ContinueCallback onContinue, Callback onClose) override;

    // extended/event_intros.cpp
    PopupPtr ShowRewardRushExtendedIntro() override;
    PopupPtr ShowTropicalAdventureIntro() override;
    /// The game has no daily calendar: nothing opens, and only the console asks.
    PopupPtr ShowDailyCalendar() override { return nullptr; }

    // The star race and the server's messages: in leagues/
    PopupPtr ShowStarRaceIntro() override;
    PopupPtr ShowStarRaceUnlockPopup(Callback onClose) override;
    PopupPtr ShowSetName(Callback onClick, Callback onClose) override;
    PopupPtr ShowStarRaceRanking(Callback onClose) override;
    PopupPtr ShowStarRaceResults(Callback onClose, const LeagueSeasonData& seasonData,
                                 const LeaguePlayersList& playersList) override;
    PopupPtr ShowChurnReturn(const std::vector<Reward>& rewards) override;
    PopupPtr ShowMassCompensationPopup(const std::vector<std::pair<std::string, CompensationMessage>>& messages,
                                       Callback onClose) override;

    // The progress event and the win streak (progress/)
    PopupPtr ShowProgressEvent() override;
    PopupPtr ShowWinStreakEventPopup(Callback onHidden, WinStreakPopupClickAction clickAction) override;
    PopupPtr ShowWinStreakEventHowToPlayPopup(Callback onHidden) override;
    PopupPtr ShowWinStreakRewardsPopup(Callback onHidden, IGameHud& gameHud, IGame& game) override;
    PopupPtr ShowWinStreakPause(Callback onHidden, bool isTutor) override;

private:
    ICarViews& views_;
};

}  // namespace Vantor
