#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/play/contracts/i_losing_popups.h"
#include "app/ui/contracts/i_popup.h"

namespace Vantor {

class IGame;
class IGameHud;
struct CompensationMessage;
struct LeaguePlayersList;
struct LeagueSeasonData;
struct Reward;

enum class WinStreakPopupClickAction { OpenPreLevelWindow, Close };

/// The live events, and what the server gives back to players.
class ILiveOpsPopups {
public:
    virtual ~ILiveOpsPopups() = default;

    virtual PopupPtr ShowRewardRushIntro() = 0;
    virtual PopupPtr ShowRewardRushExtendedIntro() = 0;
    virtual PopupPtr ShowRewardRushHowToPlay(Callback onShow, Callback onHide) = 0;
    virtual PopupPtr ShowTropicalAdventureIntro() = 0;
    virtual PopupPtr ShowDailyCalendar() = 0;
    virtual PopupPtr ShowProgressEvent() = 0;
    virtual PopupPtr ShowLiveOpsEnd(Callback onClose = {}) = 0;
    virtual PopupPtr ShowStarRaceIntro() = 0;
    virtual PopupPtr ShowStarRaceUnlockPopup(Callback onClose = {}) = 0;
    virtual PopupPtr ShowSetName(Callback onClick, Callback onClose) = 0;
    virtual PopupPtr ShowStarRaceRanking(Callback onClose = {}) = 0;
    virtual PopupPtr ShowStarRaceResults(Callback onClose, const LeagueSeasonData& seasonData,
                                         const LeaguePlayersList& playersList) = 0;
    /// Shows nothing, and never calls back, while the event is not active.
    virtual PopupPtr ShowWinStreakEventPopup(Callback onHidden, WinStreakPopupClickAction clickAction) = 0;
    virtual PopupPtr ShowWinStreakEventHowToPlayPopup(Callback onHidden = {}) = 0;
    virtual PopupPtr ShowWinStreakRewardsPopup(Callback onHidden, IGameHud& gameHud, IGame& game) = 0;
    virtual PopupPtr ShowWinStreakPause(Callback onHidden, bool isTutor) = 0;
    /// Says what giving up would cost; `onPlay` is for playing on.
    virtual PopupPtr ShowLoseConfirmationPopupEvents(IGame& game, Callback onPlay, Callback onClose) = 0;
    /// The same, with a continue on offer.
    virtual PopupPtr ShowLossConfirmation(IGame& game, ContinueCallback onContinue, Callback onClose) = 0;
    /// Hides the top popup first.
    virtual PopupPtr ShowChurnReturn(const std::vector<Reward>& rewards) = 0;
    virtual PopupPtr ShowMassCompensationPopup(const std::vector<std::pair<std::string, CompensationMessage>>& message,
                                               Callback onClose = {}) = 0;
};

}  // namespace Vantor
