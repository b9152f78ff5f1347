#pragma once

#include "app/liveops/progress/remote_live_ops.h"
#include "app/root/star_race_live_ops.h"

namespace Vantor {

/// The progress event, the win streak and the star race; the board events are still absent.
class RemoteLiveOpsService final : public ILiveOpsService {
public:
    explicit RemoteLiveOpsService(ICarServices& services)
        : progressEvent_(services), winStreakEvent_(services), others_(services) {}

    IRewardRush& RewardRush() override { return others_.RewardRush(); }
    IRewardRushExtended& RewardRushExtended() override { return others_.RewardRushExtended(); }
    ITropicalAdventure& TropicalAdventure() override { return others_.TropicalAdventure(); }
    Vantor::ProgressEvent& ProgressEvent() override { return progressEvent_.event; }
    Vantor::WinStreakEvent& WinStreakEvent() override { return winStreakEvent_.event; }
    IStarRace& StarRace() override { return others_.StarRace(); }

private:
    ProgressEventLiveOp progressEvent_;
    WinStreakEventLiveOp winStreakEvent_;
    StarRaceLiveOps others_;  // built last: the star race chooses after the other events
};

}  // namespace Vantor
