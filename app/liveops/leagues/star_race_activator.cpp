/*
 * Decides which star race occurrence the manager holds, by matching calendar rows against the time
 * and the player's level. A competing player is kept to the race of the saved progress; otherwise
 * that race is preferred, and a random draw settles a choice between others. The result goes out
 * through SetEntity, whose listeners then adjust the progress and the season.
 */
#include "app/liveops/leagues/star_race_activator.h"

#include "app/common/contracts/app_process.h"
#include "app/content/model/settings.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/peers.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

namespace {

// Pairs the race with each of its calendar rows, in calendar order, which matters to the caller
// that takes the first. A null race gives an empty list.
std::vector<LiveOpEntity<StarRaceModel>> Occurrences(const ISettingsService& settings,
                                                     const std::shared_ptr<StarRaceModel>& model) {
    std::vector<LiveOpEntity<StarRaceModel>> occurrences;
    if (!model) return occurrences;
    const int id = model->id;
    for (const auto& row :
         settings.GetEventCalendars([id](const EventCalendar& row) { return row.starRaceId == id; })) {
        if (row) occurrences.push_back({model, {row->startDate, row->starRaceDuration}});
    }
    return occurrences;
}

}  // namespace

StarRaceActivator::StarRaceActivator(const LiveOpsPeers& peers, ILiveOpManager<StarRaceModel>& manager)
    : peers_(peers),
      manager_(manager),
      triggers_(peers, manager, *this, [this] { UpdateLiveOp(); }, [this] { ChooseAfresh(); }) {}

// Emptying the entity first makes TryUpdateLiveOp choose again, since an empty entity is never
// active.
void StarRaceActivator::ChooseAfresh() {
    manager_.SetEntity({});
    TryUpdateLiveOp();
}

// Both ends of the window count, and so does the exact minimum level: a race from level 10 is open
// to a player at level 10.
bool StarRaceActivator::IsActive(const LiveOpEntity<StarRaceModel>& entity) const {
    if (entity.IsEmpty()) return false;
    const std::int64_t now = peers_.time.Time();
    return entity.Model().minLevel <= peers_.state.Level() && entity.duration.startTime <= now &&
           now <= entity.duration.FinishTime();
}

void StarRaceActivator::TryUpdateLiveOp() {
    if (!IsActive(manager_.Entity())) UpdateLiveOp();
}

void StarRaceActivator::UpdateLiveOp() {
    // This check comes first because it may reset the progress and so end the competing state.
    if (!IsInCompeteState()) return manager_.SetEntity(FindActiveLiveOp());
    const ISettingsService& settings = peers_.settings;
    const int id = peers_.state.GameState().starRaceProgress.id;
    LiveOpEntity<StarRaceModel> competing;
    for (const auto& race : RowsOf(settings.Content().starRace)) {
        if (!race || race->id != id) continue;
        const auto occurrences = Occurrences(settings, race);
        // The first row is the one into which the season service writes the league's window. If it
        // is not active, the entity is emptied rather than given to another race.
        if (!occurrences.empty()) competing = occurrences.front();
        break;
    }
    manager_.SetEntity(IsActive(competing) ? competing : LiveOpEntity<StarRaceModel>{});
}

// Another race that became the active one starts the player's progress afresh.
bool StarRaceActivator::IsInCompeteState() {
    StarRaceProgress& progress = peers_.state.GameState().starRaceProgress;
    const LiveOpEntity<StarRaceModel> found = FindActiveLiveOp();
    // FindActiveLiveOp prefers the stored id, so a different one means that no occurrence of the
    // stored race is active. The reset keeps the old id; the new one is taken over when the entity
    // is set.
    if (!found.IsEmpty() && found.Model().id != progress.id) {
        progress.Reset(progress.id, peers_.time.Time());
        return false;
    }
    return progress.state == TimedContestState::Compete;
}

LiveOpEntity<StarRaceModel> StarRaceActivator::FindActiveLiveOp() const {
    const ISettingsService& settings = peers_.settings;
    const int current = peers_.state.GameState().starRaceProgress.id;
    std::vector<LiveOpEntity<StarRaceModel>> activable;
    for (const auto& race : RowsOf(settings.Content().starRace)) {
        for (const auto& occurrence : Occurrences(settings, race)) {
            if (!IsActive(occurrence)) continue;
            // Returned at once, so a re-evaluation does not move the player to another race while
            // this one runs.
            if (occurrence.Model().id == current) return occurrence;
            activable.push_back(occurrence);
        }
    }
    // Also keeps the remainder below from dividing by zero. With three candidates, a draw of 7
    // picks index 1.
    if (activable.size() < 2) return activable.empty() ? LiveOpEntity<StarRaceModel>{} : activable.front();
    // Drawn only when there is a choice, so that one race leaves the sequence of the game's other draws alone.
    return activable[peers_.process.Platform().Random().NextBits() % activable.size()];
}

}  // namespace Vantor
