#pragma once

#include <memory>
#include <optional>

#include "app/common/contracts/service_slots.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/i_star_race_service.h"
#include "app/liveops/leagues/request_repeater.h"
#include "app/liveops/model/live_op_entity.h"
#include "app/liveops/model/live_op_models.h"

namespace Vantor {

class ICarViews;
class IGameStateService;
class ILeaderboardService;
class ILiveOpsService;
class RxService;
class ISettingsService;
class TimeService;
class IUpdateService;

/// Ties the star race to its league's seasons: an occurrence takes the window of the live season, the season the
/// player competed in is remembered with its prizes, its final ranking is fetched once it has ended, and after the
/// result the league is polled until the next season can begin.
class StarRaceService final : public IStarRaceService {
public:
    /// Subscribes before the live ops are made, so that it sees the first occurrence that the star race is given.
    struct Peers {
        IUpdateService& update;
        IGameStateService& state;
        ISettingsService& settings;
        const TimeService& time;
        RxService& rx;
        ILeaderboardService& league;
        Late<ILiveOpsService> liveOps;
        Late<ICarViews> views;
    };

    explicit StarRaceService(Peers peers);

    const LeagueSeasonData* StoredSeasonData() const override;
    const LeaguePlayersList* ArchivedPlayerList() const override {
        return archivedPlayerList_ ? &*archivedPlayerList_ : nullptr;
    }
    Event<>& OnArchvivedPlayerListRecived() override { return onArchvivedPlayerListRecived_; }
    bool IsInitialized() const { return isInitialized_; }
    void FinishStarRaceSeason(int liveOpsId) override;

    /// The league season's window in milliseconds: it lasts until the next season starts. None without a league.
    static std::optional<DurationModel> TryGetDuration(const LeagueData& leagueData);

private:
    void Start();
    void HandleEntityChanged(const LiveOpEntity<StarRaceModel>& entity);
    void HandleEntityExpired(const LiveOpEntity<StarRaceModel>& entity);
    bool TryUpdateLiveOps(const LiveOpEntity<StarRaceModel>& entity);
    void UpdateLiveOps(const LeagueData& leagueData, const LiveOpEntity<StarRaceModel>& entity);
    void SaveNewSeasonData(LeagueSeasonData season);
    void UpdateStarRaceCalendar(int id, const DurationModel& window);
    void StartGetArchivedSeasonRepeater();
    void StartGetConfigRepeater();
    void OnLeagueData();
    void KillStarRace();
    void Reset(int liveOpsId);
    void ClearSeasonData();

    IStarRace& Race() const;
    StarRaceProgress& Progress() const;

    Peers peers_;
    bool isInitialized_ = false;
    std::optional<LeaguePlayersList> archivedPlayerList_;
    int lastId_ = 0;
    /// The occurrence whose end was last handled, so that its expiry and its emptying end it only once.
    LiveOpEntity<StarRaceModel> expired_;
    std::unique_ptr<RequestRepeater<LeagueData>> leagueDataRepeater_;
    std::unique_ptr<RequestRepeater<LeaguePlayersList>> archivedPlayersRepeater_;
    Event<> onArchvivedPlayerListRecived_;
    Lifetime life_;
};

}  // namespace Vantor
