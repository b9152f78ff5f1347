#pragma once

#include "app/liveops/leagues/star_race.h"
#include "app/liveops/leagues/star_race_activator.h"
#include "app/root/absent/empty_events.h"

namespace Vantor {

/// The timed events: the star race runs, and the others stay absent until they are built.
class StarRaceLiveOps final : public EmptyLiveOpsService {
public:
    explicit StarRaceLiveOps(ICarServices& services)
        : manager_(services.TimeService(), services.Rx()),
          activator_(services, manager_),
          starRace_(services, activator_, manager_),
          presenter_(services, starRace_, services.StarRaceService()) {}

    IStarRace& StarRace() override { return starRace_; }

private:
    LiveOpManager<StarRaceModel> manager_;
    StarRaceActivator activator_;
    Vantor::StarRace starRace_;
    StarRaceResultPresenter presenter_;
};

}  // namespace Vantor
