#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/liveops/model/league_data.h"

namespace Vantor {

struct LeagueProfileInfo;

/// Exactly one of the two is called, perhaps before the request returns. Either may be empty.
template <class T>
struct ResponseHandler {
    std::function<void(const T&)> onSuccess;
    std::function<void()> onFail;
};

/// One league on the game server. Its pointers are null while there is nothing to tell, and must not be kept.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    /// Empty when the content names no league.
    virtual std::string LeagueId() const = 0;
    virtual std::string LocalPlayerId() const = 0;
    /// As last fetched.
    virtual const LeagueData* CurrentLeagueData() const = 0;
    /// As saved when the player joined.
    virtual const LeagueData* StoredLeagueData() const = 0;
    /// The player's own entry.
    virtual const LeaguePlayerData* CurrentPlayer() const = 0;

    virtual bool IsInCurrentSeason() const = 0;
    /// In milliseconds, by the server's clock.
    virtual std::int64_t GetTimeLeftTillSeasonEnd() const = 0;
    /// More than 30 seconds are left.
    virtual bool IsCurrentSeasonEndsInAcceptableTime() const = 0;
    /// Catches up with a new season or league; true when it was a new league.
    virtual bool CheckIfLeagueOrSeasonHasChanged() = 0;

    virtual void GetLeagueData(LifetimeRef lifetime, ResponseHandler<LeagueData> handler) = 0;
    virtual void GetLeaguePlayerProfile(LifetimeRef lifetime, ResponseHandler<LeagueProfileInfo> handler) = 0;
    virtual void GetPlayersFromPlayerBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler) = 0;
    virtual void GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                              int seasonNumber) = 0;
    /// The bucket of the league and season that the player took part in.
    virtual void GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                              const LeagueSeasonData& seasonData) = 0;

    /// All three answer with the player's new score.
    virtual void JoinLeague(LifetimeRef lifetime, ResponseHandler<int> handler) = 0;
    virtual void PostScore(LifetimeRef lifetime, int value, ResponseHandler<int> handler) = 0;
    virtual void PostScoreAdditive(LifetimeRef lifetime, int value, ResponseHandler<int> handler) = 0;

    /// Keeps the season last fetched as the one the player takes part in, and saves. Nothing without one.
    virtual void StoreCurrentLeagueData() = 0;
};

}  // namespace Vantor
