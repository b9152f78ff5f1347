#pragma once

#include <vector>

#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/views/progress/progress_views.h"
#include "app/ui/contracts/i_popup.h"

namespace Vantor {

class IGameHud;
class ILiveOpsService;

/// Null while the event is not active.
PopupPtr ShowWinStreakEventPopup(ICarViews& views, Callback onHidden, WinStreakPopupClickAction clickAction);
PopupPtr ShowWinStreakEventHowToPlayPopup(ICarViews& views, Callback onHidden);
PopupPtr ShowWinStreakRewardsPopup(ICarViews& views, Callback onHidden, IGameHud& hud, IGame& game);
PopupPtr ShowWinStreakPause(ICarViews& views, Callback onHidden, bool isTutor);
/// The tier's rewards as the mascot throws them: moves, then garage boosts, then boosters, then the rest.
std::vector<Reward> WinStreakRewardsInThrowingOrder(ILiveOpsService& liveOps);
/// The parts of a played board that the streak's rewards change.
struct StreakRewardTarget {
    IPlayedLevel& level;
    IGarageController& garage;
    IBoostController& boost;
};
/// What one of them does to the board that it lands on: moves, a fuller garage or a booster in the queue.
void TakeWinStreakReward(const StreakRewardTarget& board, const Reward& reward);

/// Null without an occurrence.
PopupPtr ShowProgressEventPopup(ICarViews& views);

}  // namespace Vantor
