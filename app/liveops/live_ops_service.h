#pragma once

#include <memory>

#include "app/liveops/board_events/board_event_activator.h"
#include "app/liveops/board_events/board_events.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/leagues/star_race.h"
#include "app/liveops/leagues/star_race_activator.h"
#include "app/liveops/progress/remote_live_ops.h"

namespace Vantor {

/// Builds the events, each from its manager, occurrences, activator and progress, and then only hands them out.
/// The order is the order in which they choose after each update run: reward rush first, star race last.
class LiveOpsService final : public ILiveOpsService {
public:
    explicit LiveOpsService(LiveOpsPeers peers);

    Vantor::RewardRush& RewardRush() override { return rewardRush_.event; }
    Vantor::RewardRushExtended& RewardRushExtended() override { return rewardRushExtended_.event; }
    Vantor::TropicalAdventure& TropicalAdventure() override { return tropicalAdventure_.event; }
    Vantor::ProgressEvent& ProgressEvent() override { return progressEvent_.event; }
    Vantor::WinStreakEvent& WinStreakEvent() override { return winStreakEvent_.event; }
    Vantor::StarRace& StarRace() override { return starRace_; }
    Vantor::StarRaceResultPresenter& StarRaceResultPresenter() override { return starRacePresenter_; }

private:
    /// The pieces of one event, in the order they are built.
    template <class T, class Activator, class Provider, class Event>
    struct Parts {
        template <class... Extra>
        Parts(const LiveOpsPeers& peers, typename Activator::Kind kind, Extra&... extra)
            : manager(peers.time, peers.rx),
              activator(peers, manager, LiveOpEntityFactory<T>(&peers.settings), kind),
              provider(peers.state),
              event(peers, activator, manager, extra..., provider) {}

        LiveOpManager<T> manager;
        Activator activator;
        Provider provider;
        Event event;
    };

    LiveOpsPeers peers_;
    Parts<RewardRushModel, RewardRushActivator, RewardRushProgressProvider, Vantor::RewardRush> rewardRush_;
    Parts<RewardRushExtendedModel, RewardRushExtendedActivator, ExtendedProgressProvider, Vantor::RewardRushExtended>
        rewardRushExtended_;
    TropicalAdventureReward tropicalAdventureReward_;
    Parts<TropicalAdventureModel, TropicalAdventureActivator, TropicalAdventureProgressProvider,
          Vantor::TropicalAdventure>
        tropicalAdventure_;
    ProgressEventLiveOp progressEvent_;
    WinStreakEventLiveOp winStreakEvent_;
    LiveOpManager<StarRaceModel> starRaceManager_;
    StarRaceActivator starRaceActivator_;
    Vantor::StarRace starRace_;
    Vantor::StarRaceResultPresenter starRacePresenter_;
};

}  // namespace Vantor
