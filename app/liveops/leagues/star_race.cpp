/*
 * Carries a player through a star race: stars add up in the saved progress, enough of them open
 * the league, and the final place pays a prize. The saved state moves from Qualification to
 * Compete, with or without a stop at Qualified, and then to Completed; the classes here read it to
 * decide what is allowed. A gain is saved before it is posted, and the first post is what seats
 * the player in the league. Once the race has ended, the presenter shows the result from the map
 * entrance, pays on close and hands over to the season service, which resets the progress.
 */
#include "app/liveops/leagues/star_race.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/common/contracts/app_process.h"
#include "app/content/model/settings.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_star_race_icon.h"
#include "app/liveops/peers.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"

namespace Vantor {

namespace {

std::shared_ptr<StarRaceModel> FindRace(const ISettingsService& settings, int id) {
    for (const auto& race : RowsOf(settings.Content().starRace)) {
        if (race && race->id == id) return race;
    }
    return nullptr;
}

}  // namespace

bool StarRaceQualifier::IsQualified() const {
    return race_.Progress().state != TimedContestState::Qualification;
}

// True at exactly the threshold: with 10 stars to qualify, a score of 10 passes. Compete and
// Completed are refused, so a player who has joined cannot join the same race again.
bool StarRaceQualifier::HasMetRequirements() const {
    const LiveOpEntity<StarRaceModel> entity = race_.Entity();
    if (entity.IsEmpty()) return false;
    const StarRaceProgress& progress = race_.Progress();
    return progress.score >= entity.Model().starsToQualify &&
           (progress.state == TimedContestState::Qualification || progress.state == TimedContestState::Qualified);
}

void StarRaceQualifier::Qualify() {
    race_.Progress().state = TimedContestState::Qualified;
    peers_.state.Save();
    peers_.analytics->Helper().TempEvents().StarRace().Qualified();
}

void StarRaceQualifier::ShowSetName(LifetimeRef lifetime, std::function<void()> onSuccess,
                                    std::function<void()> onFail) {
    // A call during a running join starts nothing and calls neither callback.
    if (isJoining_) return;
    const auto& name = peers_.state.GameState().name;
    if (name && !name->empty()) return Join(std::move(lifetime), std::move(onSuccess), std::move(onFail));
    // A popup closed without a name joins nothing, and says so: whoever waits for the join goes on.
    const auto confirmed = std::make_shared<bool>(false);
    // The popup reports the confirmation and its closing separately, and the shared flag tells a
    // close after a confirmed name from a cancelled one. Only the cancelled one fails the caller.
    peers_.views->Popups().LiveOps().ShowSetName(
        [this, lifetime, onSuccess, onFail, confirmed] {
            *confirmed = true;
            Join(lifetime, onSuccess, onFail);
        },
        [this, lifetime, onFail, confirmed] {
            if (*confirmed) return ShowThrobber();
            if (onFail && lifetime.Alive()) onFail();
        });
}

void StarRaceQualifier::Join(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFail) {
    if (!HasMetRequirements()) {
        if (onFail && lifetime.Alive()) onFail();
        return;
    }
    isJoining_ = true;
    // The caller's lifetime guards just its own callback. The event, the flag and the throbber are
    // settled even if the caller has gone. Listeners of the event still see IsJoining() as true,
    // because the flag falls after it.
    const auto failed = [this, lifetime, onFail] {
        onJoiningResolved_.Invoke();
        Log::Warning("[LEAGUE] =========FAILED TO JOIN=========");
        isJoining_ = false;
        if (onFail && lifetime.Alive()) onFail();
        HideThrobber();
    };
    const auto joined = [this, lifetime, onSuccess] {
        onJoiningResolved_.Invoke();
        isJoining_ = false;
        if (onSuccess && lifetime.Alive()) onSuccess();
        HideThrobber();
    };
    ILeaderboardService& league = *peers_.starRaceLeague;
    // The season is stored before the score goes out, so that the league joined is the one kept.
    league.StoreCurrentLeagueData();
    league.PostScore(peers_.lifetime, race_.Progress().score,
                     {[this, failed, joined](int) {
                          StarRaceProgress& progress = race_.Progress();
                          // The seat is saved before the ranking is fetched. If that fetch fails,
                          // the caller hears of a failure, but the player stays in Compete and
                          // later gains are posted.
                          progress.state = TimedContestState::Compete;
                          progress.isScoreSynced = true;
                          peers_.state.Save();
                          race_.GetPlayers(peers_.lifetime, joined, failed);
                      },
                      failed});
}

void StarRaceQualifier::ShowThrobber() {
    // The join may have been resolved before the popup closed. Without this check the input would
    // be switched off after HideThrobber had already run.
    if (!isJoining_) return;
    if (ViewElements* elements = peers_.views->Find<ViewElements>()) elements->Throbber().Show();
    peers_.input->Deactivate();
}

void StarRaceQualifier::HideThrobber() {
    if (ViewElements* elements = peers_.views->Find<ViewElements>()) elements->Throbber().ForceHide();
    peers_.input->Activate();
}

StarRace::StarRace(const LiveOpsPeers& peers, ILiveOpActivator& activator, ILiveOpManager<StarRaceModel>& manager)
    : LiveOp(activator, manager), peers_(peers) {
    manager.OnChanged().Subscribe(life_,
                                  [this](const LiveOpEntity<StarRaceModel>& entity) { OnEntityChanged(entity); });
}

StarRaceProgress& StarRace::Progress() const {
    return peers_.state.GameState().starRaceProgress;
}

// An empty entity leaves the progress alone: after the finish the presenter still needs the
// Compete state and the score. A new occurrence starts from a fresh progress under its own id.
void StarRace::OnEntityChanged(const LiveOpEntity<StarRaceModel>& entity) {
    if (entity.IsEmpty() || entity.IsActiveIn(Progress())) return;
    Progress().Reset(entity.Model().id, entity.duration.startTime);
}

void StarRace::GainStars(int stars) {
    if (stars == 0 || !IsActive()) return;
    // Holds the latest gain, not a sum: gains of 3 and then 2 leave 2 here and add 5 to the score.
    gainedStars_ = stars;
    Progress().score += stars;
    peers_.state.Save();
    PostScore();
}

// Posts the whole score rather than the gain, so a lost post is made good by the next one: if 12
// fails and 3 more stars come, 15 is sent. The outcome is saved in isScoreSynced.
void StarRace::PostScore() {
    if (Progress().state != TimedContestState::Compete) return;
    Progress().timestamp = peers_.time.Time();
    const auto settle = [this](bool synced) {
        Progress().isScoreSynced = synced;
        peers_.state.Save();
        if (synced) GetPlayers(life_, {}, {});
    };
    peers_.starRaceLeague->PostScore(life_, Progress().score,
                                     {[settle](int) { settle(true); }, [settle] { settle(false); }});
}

// Zero means that no fetch has succeeded yet. A fetch at second 100 sets the end to 130, so a call
// at 129 is held back and one at 130 goes out.
bool StarRace::IsUnderCooldown() const {
    const double now = peers_.process.Platform().Clock().Seconds();
    return cooldownEnd_ != 0 && cooldownEnd_ > now;
}

void StarRace::GetPlayers(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (IsUnderCooldown()) {
        if (onSuccess && lifetime.Alive()) onSuccess();
        return;
    }
    // The request runs on the race's own lifetime, so the ranking is kept even when the caller has
    // gone by the time it arrives.
    peers_.starRaceLeague->GetPlayersFromPlayerBucket(
        life_,
        {[this, lifetime, onSuccess](const LeaguePlayersList& bucket) {
             StarRaceProgress& progress = Progress();
             std::vector<ContestModel> players;
             players.reserve(bucket.list.size());
             for (const LeaguePlayerData& player : bucket.list) {
                 players.push_back({.playerId = player.playerId, .score = player.score, .name = player.playerName});
             }
             progress.contestModels = std::move(players);
             // A bucket without the current user keeps the id and position known before.
             if (bucket.currentUser) {
                 progress.currentPlayerId = bucket.currentUser->playerId;
                 progress.currentPlayerPosition = bucket.currentUser->position;
             }
             peers_.state.Save();
             // Set on success alone, so a failed fetch can be repeated at once.
             cooldownEnd_ = peers_.process.Platform().Clock().Seconds() + kCooldownDurationInSeconds;
             onPlayersBucketRefresh_.Invoke();
             if (onSuccess && lifetime.Alive()) onSuccess();
         },
         [lifetime, onFailure] {
             if (onFailure && lifetime.Alive()) onFailure();
         }});
}

// Finds the latest ended occurrence of the race in the progress, or an empty entity if the race or
// such a row is not there. With windows 0-100, 200-300 and 400-500 and the time at 350, it picks
// the one that starts at 200.
LiveOpEntity<StarRaceModel> StarRace::GetLastEntity() const {
    const int id = Progress().id;
    const auto race = FindRace(peers_.settings, id);
    if (!race) return {};
    const std::int64_t now = peers_.time.Time();
    const EventCalendar* last = nullptr;
    for (const auto& row :
         peers_.settings.GetEventCalendars([id](const EventCalendar& row) { return row.starRaceId == id; })) {
        if (!row || row->startDate + row->starRaceDuration > now) continue;
        if (!last || row->startDate >= last->startDate) last = row.get();
    }
    if (!last) return {};
    return {race, {last->startDate, last->starRaceDuration}};
}

StarRaceResultPresenter::StarRaceResultPresenter(const LiveOpsPeers& peers, StarRace& race, IStarRaceService& seasons)
    : peers_(peers), race_(race), seasons_(seasons) {
    peers.entrance.Register(life_, [this] { return ShowResultIfPossible(); }, EntranceOrder::StarRaceResultPresenter,
                            {});
}

bool StarRaceResultPresenter::ShowResultIfPossible() {
    const LeagueSeasonData* season = seasons_.StoredSeasonData();
    const LeaguePlayersList* players = seasons_.ArchivedPlayerList();
    // Until the archived ranking has arrived this shows nothing, and a later entrance tries again.
    return season && players && ShowResult(*season, *players);
}

bool StarRaceResultPresenter::ShowResult(const LeagueSeasonData& seasonData, const LeaguePlayersList& playersList) {
    // Copied first, because GetRewardsByPosition reads the copy and the stored season is cleared
    // when the race is finished.
    seasonData_ = seasonData;
    if (race_.Progress().state != TimedContestState::Compete || race_.IsActive()) return false;
    // Positions start at 1, so 0 stands for a player who is not in the list. The prize is fixed
    // here and paid in OnClose.
    rewards_ = GetRewardsByPosition(playersList.currentUser ? playersList.currentUser->position : 0);
    peers_.views->Popups().LiveOps().ShowStarRaceResults(life_.Guard([this] { OnClose(); }), seasonData, playersList);
    return true;
}

std::vector<Reward> StarRaceResultPresenter::GetRewardsByPosition(int position) const {
    if (const ContestRewards* pack = seasonData_.PrizeOfPlace(position)) return pack->PackRewards();
    Log::Warning("[StarRaceResultPresenter] Contest rewards are empty");
    return {};
}

void StarRaceResultPresenter::OnClose() {
    StarRaceProgress& progress = race_.Progress();
    // The state is the guard against paying twice: a second close finds Completed and adds
    // nothing.
    const bool pays = progress.state == TimedContestState::Compete;
    if (pays) {
        progress.state = TimedContestState::Completed;
        peers_.analytics->Helper().TempEvents().StarRace().GameFinished(rewards_);
    }
    // One save holds both the completed race and its prize, so a quit in between neither repays nor loses it.
    if (pays) peers_.rewards.AddItems(rewards_);
    peers_.state.Save();
    const int id = progress.id;
    if (auto* const icon = peers_.views->Find<IStarRaceIcon>()) icon->RefreshState();
    // The id is copied because this may run much later, when the reward popup closes, and the
    // progress may have been replaced by then. With no prize to show, the season is finished at
    // once.
    const auto finish = [this, id] { seasons_.FinishStarRaceSeason(id); };
    if (!pays || rewards_.empty()) return finish();
    peers_.views->Popups().Shop().ShowReward(rewards_, life_.Guard(finish), "StarRaceFinalRewards");
}

}  // namespace Vantor
