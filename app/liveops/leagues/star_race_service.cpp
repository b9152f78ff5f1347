/*
 * Ties the star race to the league's seasons: the window of the season replaces the one in the
 * calendar. A changed entity is matched with the live or stored season. When the race expires, a
 * competing player's final ranking is polled for, and otherwise the season is finished directly.
 * Finishing resets the progress and polls the league until a season can be applied to the race
 * again.
 */
#include "app/liveops/leagues/star_race_service.h"

#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"

namespace Vantor {

StarRaceService::StarRaceService(Peers peers) : peers_(std::move(peers)) {
    peers_.update.OnComplete().Once(life_, [this] { Start(); });
}

IStarRace& StarRaceService::Race() const {
    return peers_.liveOps->StarRace();
}

StarRaceProgress& StarRaceService::Progress() const {
    return peers_.state.GameState().starRaceProgress;
}

// A season without a league id counts as none, which is how ClearSeasonData marks it.
const LeagueSeasonData* StarRaceService::StoredSeasonData() const {
    const LeagueSeasonData& stored = peers_.state.GameState().seasonData;
    return stored.leagueId.empty() ? nullptr : &stored;
}

void StarRaceService::Start() {
    ILiveOpManager<StarRaceModel>& manager = Race().Manager();
    manager.OnExpired().Subscribe(life_,
                                  [this](const LiveOpEntity<StarRaceModel>& entity) { HandleEntityExpired(entity); });
    manager.OnChanged().Subscribe(life_,
                                  [this](const LiveOpEntity<StarRaceModel>& entity) { HandleEntityChanged(entity); });
    // A re-synchronisation offers the calendar's own window again, which must take the league's season anew.
    peers_.update.OnUpdate().Subscribe(life_, [this] { lastId_ = -1; });
    // The live ops choose their occurrences after this handler; the race's state means something only after that.
    peers_.rx.NextFrame(life_, [this] {
        // Covers a race that ended while the game was closed: the player still competes in the
        // saved state, so the final ranking is fetched now.
        if (Progress().state == TimedContestState::Compete && !Race().IsActive()) StartGetArchivedSeasonRepeater();
        isInitialized_ = true;
    });
}

void StarRaceService::HandleEntityChanged(const LiveOpEntity<StarRaceModel>& entity) {
    if (entity.IsEmpty()) {
        // Emptied by a re-evaluation after the finish: the expiry timer was cancelled by that change.
        const LiveOpEntity<StarRaceModel> last = Race().Manager().LastEntity();
        // The expiry event may have reported the same occurrence already; HandleEntityExpired
        // drops the repeat.
        if (!last.IsEmpty() && last.duration.FinishTime() < peers_.time.Time()) HandleEntityExpired(last);
        return;
    }
    if (!entity.Model().isActive) return KillStarRace();
    if (TryUpdateLiveOps(entity) && leagueDataRepeater_) leagueDataRepeater_->StopRequestRepeater();
}

// Looks for a season in order: a new live one, the live one already joined, then the stored one.
// True means that a season was found, and callers then stop polling.
bool StarRaceService::TryUpdateLiveOps(const LiveOpEntity<StarRaceModel>& entity) {
    if (entity.IsEmpty() || entity.Model().id == lastId_) return false;
    // Set before the entity is, because SetEntity comes back here through HandleEntityChanged; the
    // same id then returns false at once instead of looping.
    lastId_ = entity.Model().id;
    ILeaderboardService& league = peers_.league;
    const LeagueData* current = league.CurrentLeagueData();
    if (current && !current->leagueId.empty()) {
        LeagueSeasonData season{.liveOpsId = lastId_, .seasonId = current->seasonNumber, .leagueId = league.LeagueId()};
        if (peers_.state.GameState().seasonData.IsEventAndSeasonChanged(season)) {
            const LeagueData live = *current;  // storing saves, and the entity change below re-enters
            league.StoreCurrentLeagueData();
            // The prizes are saved with the season, so the result is paid from them and not from
            // whatever the content holds by then.
            season.SaveRewards(entity.Model().contestRewardsList);
            SaveNewSeasonData(std::move(season));
            UpdateLiveOps(live, entity);
            return true;
        }
        if (league.IsInCurrentSeason()) {
            UpdateLiveOps(LeagueData(*current), entity);
            return true;
        }
    }
    if (const LeagueData* stored = league.StoredLeagueData()) {
        UpdateLiveOps(LeagueData(*stored), entity);
        return true;
    }
    // Without any season the race cannot run; the same occurrence is considered again once a season is known.
    lastId_ = -1;
    Race().Manager().SetEntity({});
    return false;
}

void StarRaceService::UpdateLiveOps(const LeagueData& leagueData, const LiveOpEntity<StarRaceModel>& entity) {
    const std::optional<DurationModel> window = TryGetDuration(leagueData);
    if (!window) return;
    // The calendar is changed before the entity, so that an activator run set off by the change
    // already finds the season's window.
    UpdateStarRaceCalendar(entity.Model().id, *window);
    Race().Manager().SetEntity({entity.model, *window});
}

std::optional<DurationModel> StarRaceService::TryGetDuration(const LeagueData& leagueData) {
    if (leagueData.leagueId.empty()) return std::nullopt;
    // The league's times are Unix seconds.
    const auto start = static_cast<std::int64_t>(leagueData.start);
    // Seconds become milliseconds in 64 bits: a start of 1000 and a next start of 1600 give a
    // window from 1000000 that lasts 600000.
    return DurationModel{start * 1000, (static_cast<std::int64_t>(leagueData.nextSeasonStart) - start) * 1000};
}

// The activator reads the calendar, so it must see the season's window too; only the content in memory changes.
void StarRaceService::UpdateStarRaceCalendar(int id, const DurationModel& window) {
    const auto rows =
        peers_.settings.GetEventCalendars([id](const EventCalendar& row) { return row.starRaceId == id; });
    // Just the first row is moved, the same one the activator uses for a competing player. A race
    // without a row is left as it is.
    if (rows.empty() || !rows.front()) return;
    rows.front()->startDate = window.startTime;
    rows.front()->starRaceDuration = window.duration;
}

void StarRaceService::SaveNewSeasonData(LeagueSeasonData season) {
    peers_.state.GameState().seasonData = std::move(season);
    peers_.state.Save();
}

// Reached both from the expiry event and from an emptied entity, so the last handled occurrence is
// remembered and handled once. A competing player's progress is kept until the result has been
// closed.
void StarRaceService::HandleEntityExpired(const LiveOpEntity<StarRaceModel>& entity) {
    if (entity.IsEmpty() || entity == expired_) return;
    expired_ = entity;
    if (Progress().state == TimedContestState::Compete) return StartGetArchivedSeasonRepeater();
    FinishStarRaceSeason(entity.Model().id);
}

void StarRaceService::StartGetArchivedSeasonRepeater() {
    const LeagueSeasonData* season = StoredSeasonData();
    if (!season) return;
    // The old list goes first, or the presenter could show an earlier ranking for this season.
    archivedPlayerList_.reset();
    if (archivedPlayersRepeater_) archivedPlayersRepeater_->StopRequestRepeater();
    archivedPlayersRepeater_ = std::make_unique<GetArchivedSeasonRepeater>(peers_.rx, peers_.league, *season);
    archivedPlayersRepeater_->StarRequestRepeater(
        [this](const LeaguePlayersList& list) {
            // Stored before the event, so that listeners can already read it. Failed polls need no
            // handler, as the next tick asks again.
            archivedPlayerList_ = list;
            archivedPlayersRepeater_->StopRequestRepeater();
            onArchvivedPlayerListRecived_.Invoke();
        },
        {});
}

void StarRaceService::FinishStarRaceSeason(int liveOpsId) {
    // A result closed late, after another race has taken over the progress, must not wipe that
    // race.
    if (liveOpsId != Progress().id) return;
    Reset(liveOpsId);
    StartGetConfigRepeater();
}

// Keeps the race id, by which GetLastEntity later finds the race for the next season. Clearing
// lastId_ lets the same race be considered again, and the save in ClearSeasonData comes last so
// that it covers the progress too.
void StarRaceService::Reset(int liveOpsId) {
    Progress().Reset(liveOpsId, peers_.time.Time());
    archivedPlayerList_.reset();
    lastId_ = -1;
    ClearSeasonData();
}

void StarRaceService::ClearSeasonData() {
    peers_.state.GameState().seasonData = {.liveOpsId = -1, .seasonId = -1};
    peers_.state.Save();
}

// For a race switched off in the content: it is emptied and reset like a finished one, but no poll
// for a next season is started.
void StarRaceService::KillStarRace() {
    Race().Manager().SetEntity({});
    Reset(Progress().id);
}

void StarRaceService::StartGetConfigRepeater() {
    if (leagueDataRepeater_) leagueDataRepeater_->StopRequestRepeater();
    // Content without a race names no league: there is no season to wait for, and asking for one would fail (and say
    // "No connection") at every poll while the server answers.
    if (peers_.league.LeagueId().empty()) return leagueDataRepeater_.reset();
    leagueDataRepeater_ = std::make_unique<GetLeagueRepeater>(peers_.rx, peers_.league);
    // Tells whether the map is visible and, if so, hides the throbber. The connection popup
    // depends on it, so a failed poll does not interrupt the player elsewhere.
    const auto onMap = [this] {
        IMapScreen* map = peers_.views->Find<IMapScreen>();
        if (!map || !map->IsVisible()) return false;
        if (ViewElements* elements = peers_.views->Find<ViewElements>()) elements->Throbber().ForceHide();
        return true;
    };
    leagueDataRepeater_->StarRequestRepeater(
        [this, onMap](const LeagueData&) {
            onMap();
            OnLeagueData();
        },
        [this, onMap] {
            if (onMap()) peers_.views->Popups().Common().ShowConnect();
        });
}

void StarRaceService::OnLeagueData() {
    LiveOpEntity<StarRaceModel> entity = Race().Entity();
    // Between seasons there is no current entity, so the last ended occurrence supplies the race,
    // and its old window is replaced by the new season's. If neither exists, polling goes on.
    if (entity.IsEmpty()) entity = Race().GetLastEntity();
    if (TryUpdateLiveOps(entity)) leagueDataRepeater_->StopRequestRepeater();
}

}  // namespace Vantor
