#pragma once

#include "app/common/contracts/primitives.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/i_win_streak_event.h"

namespace Vantor {

class IStarRaceResultPresenter;

/// The timed events. Each object is always there; its `Entity` is empty while the event does not run.
class ILiveOpsService {
public:
    virtual ~ILiveOpsService() = default;

    virtual IRewardRush& RewardRush() = 0;
    virtual IRewardRushExtended& RewardRushExtended() = 0;
    virtual ITropicalAdventure& TropicalAdventure() = 0;
    virtual IProgressEvent& ProgressEvent() = 0;
    virtual IWinStreakEvent& WinStreakEvent() = 0;
    virtual IStarRace& StarRace() = 0;
    /// Shows a finished race's result on the map, and pays its prize.
    virtual IStarRaceResultPresenter& StarRaceResultPresenter() = 0;
};

}  // namespace Vantor
