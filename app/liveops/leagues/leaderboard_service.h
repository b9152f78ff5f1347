#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/reward.h"
#include "app/framework/server/z_game_server_league_model.h"
#include "app/liveops/contracts/i_leaderboard_service.h"

namespace Vantor {

class IGameStateService;
class ISettingsService;
class TimeService;
class IUpdateService;
class ZFramework;

/// One league on the game server: its season as last fetched, the player's bucket and scores, and the season the
/// player took part in, which the game state keeps.
///
/// A call that needs the season (scores, buckets, joining) fetches it first when none has been fetched, and fails
/// when that fails: a score is never posted to season 0, and nothing is stored from an answer that did not come.
class LeaderboardService : public ILeaderboardService {
public:
    static constexpr std::int64_t kAcceptableFinishTimeInterval = 30;  // seconds

    LeaderboardService(ZFramework& framework, const TimeService& time, IGameStateService& state,
                       const ISettingsService& settings)
        : framework_(framework), time_(time), state_(state), settings_(settings) {}

    std::string LocalPlayerId() const override;
    const LeagueData* CurrentLeagueData() const override { return current_ ? &*current_ : nullptr; }
    const LeagueData* StoredLeagueData() const override;
    const LeaguePlayerData* CurrentPlayer() const override;
    const LeagueProfileInfo* PlayerInfo() const { return playerInfo_ ? &*playerInfo_ : nullptr; }

    bool IsInCurrentSeason() const override;
    std::int64_t GetTimeLeftTillSeasonEnd() const override;
    bool IsCurrentSeasonEndsInAcceptableTime() const override;
    bool CheckIfLeagueOrSeasonHasChanged() override;

    void GetLeagueData(LifetimeRef lifetime, ResponseHandler<LeagueData> handler) override;
    void GetLeaguePlayerProfile(LifetimeRef lifetime, ResponseHandler<LeagueProfileInfo> handler) override;
    void GetPlayersFromPlayerBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler) override;
    void GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                      int seasonNumber) override;
    void GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                      const LeagueSeasonData& seasonData) override;

    void JoinLeague(LifetimeRef lifetime, ResponseHandler<int> handler) override;
    void PostScore(LifetimeRef lifetime, int value, ResponseHandler<int> handler) override;
    void PostScoreAdditive(LifetimeRef lifetime, int value, ResponseHandler<int> handler) override;
    void StoreCurrentLeagueData() override;

protected:
    /// In the game state, which a sign-in may replace: never keep it.
    virtual LeagueData& Stored() const = 0;
    /// Told the final ranking of a season that the player took part in.
    virtual void RewardPlayer(const LeaguePlayersList& playersList) = 0;

    ZFramework& framework_;
    const TimeService& time_;
    IGameStateService& state_;
    const ISettingsService& settings_;

private:
    bool Offline(const LifetimeRef& lifetime, const std::function<void()>& onFail) const;
    /// Runs `then` with the current season, fetching it first when none has come yet.
    void WithSeason(LifetimeRef lifetime, std::function<void()> onFail, std::function<void(const LeagueData&)> then);
    /// Without a league, the bucket of the current season's own league.
    void AskBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler, std::string leagueId,
                   std::optional<int> season);
    /// The league that the season belongs to. The content may stop naming it while the season's race still runs, as
    /// an operator who stops the race does: that race goes on to its end all the same.
    std::string LeagueOf(const LeagueData& season) const;
    void Post(LifetimeRef lifetime, int value, ResponseHandler<int> handler, bool additive);
    std::int64_t SecondsUntil(std::uint64_t time) const;

    std::optional<LeagueData> current_;
    std::optional<LeaguePlayersList> players_;
    std::optional<LeagueProfileInfo> playerInfo_;
    Lifetime life_;
};

/// The star race's league, named by the first star race of the content.
class StarRaceLeaderboardService final : public LeaderboardService {
public:
    StarRaceLeaderboardService(LifetimeRef life, IUpdateService& update, ZFramework& framework, const TimeService& time,
                               IGameStateService& state, const ISettingsService& settings);

    std::string LeagueId() const override;

private:
    LeagueData& Stored() const override;
    void RewardPlayer(const LeaguePlayersList&) override {}
};

/// The golden grand prix's league, named by its remote configuration. It pays no prize of its own.
class GrandPrixLeaderboardService final : public LeaderboardService {
public:
    GrandPrixLeaderboardService(LifetimeRef life, IUpdateService& update, ZFramework& framework,
                                const TimeService& time, IGameStateService& state, const ISettingsService& settings);

    /// Empty without a configuration.
    std::string LeagueId() const override;
    /// The prize of the first bracket that holds the position, both ends included; none outside every bracket.
    std::optional<std::vector<Reward>> GetRewardByPosition(int position) const;
    /// After a join the player's bucket is fetched again, so that the banner shows the player's own row.
    void JoinLeague(LifetimeRef lifetime, ResponseHandler<int> handler) override;

private:
    LeagueData& Stored() const override;
    void RewardPlayer(const LeaguePlayersList&) override {}
};

}  // namespace Vantor
