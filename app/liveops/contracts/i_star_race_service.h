#pragma once

#include "app/common/contracts/primitives.h"
#include "app/liveops/model/league_data.h"

namespace Vantor {

/// Fetches the final ranking of a star race that has ended.
class IStarRaceService {
public:
    virtual ~IStarRaceService() = default;

    /// Null when the player has taken part in no season. Do not keep it.
    virtual const LeagueSeasonData* StoredSeasonData() const = 0;
    /// Null until it has arrived.
    virtual const LeaguePlayersList* ArchivedPlayerList() const = 0;
    virtual Event<>& OnArchvivedPlayerListRecived() = 0;

    /// Once the result of the player's race has been handled: starts the race afresh and waits for the next season.
    /// Nothing happens for another race than the player's.
    virtual void FinishStarRaceSeason(int liveOpsId) = 0;
};

}  // namespace Vantor
