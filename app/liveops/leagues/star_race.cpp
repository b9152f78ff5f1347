#include "app/liveops/leagues/star_race.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/common/contracts/i_car_services.h"
#include "app/content/model/settings.h"
#include "app/foundation/contracts/i_entrance_register_actions_service.h"
#include "app/foundation/contracts/i_input_service.h"
#include "app/foundation/contracts/i_time_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_star_race_icon.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view_elements.h"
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

bool StarRaceQualifier::HasMetRequirements() const {
    const LiveOpEntity<StarRaceModel> entity = race_.Entity();
    if (entity.IsEmpty()) return false;
    const StarRaceProgress& progress = race_.Progress();
    return progress.score >= entity.Model().starsToQualify &&
           (progress.state == TimedContestState::Qualification || progress.state == TimedContestState::Qualified);
}

void StarRaceQualifier::Qualify() {
    race_.Progress().state = TimedContestState::Qualified;
    services_.GameStateService().Save();
    services_.AnalyticsService().Helper().TempEvents().StarRace().Qualified();
}

void StarRaceQualifier::ShowSetName(LifetimeRef lifetime, std::function<void()> onSuccess,
                                    std::function<void()> onFail) {
    if (isJoining_) return;
    const auto& name = services_.GameStateService().GameState().name;
    if (name && !name->empty()) return Join(std::move(lifetime), std::move(onSuccess), std::move(onFail));
    // A popup closed without a name joins nothing, and says so: whoever waits for the join goes on.
    const auto confirmed = std::make_shared<bool>(false);
    services_.Views().Popups().LiveOps().ShowSetName(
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
    ILeaderboardService& league = services_.StarRaceLeaderboardService();
    league.StoreCurrentLeagueData();
    league.PostScore(services_.Life(), race_.Progress().score,
                     {[this, failed, joined](int) {
                          StarRaceProgress& progress = race_.Progress();
                          progress.state = TimedContestState::Compete;
                          progress.isScoreSynced = true;
                          services_.GameStateService().Save();
                          race_.GetPlayers(services_.Life(), joined, failed);
                      },
                      failed});
}

void StarRaceQualifier::ShowThrobber() {
    if (!isJoining_) return;
    if (IViewElements* elements = services_.Views().Find<IViewElements>()) elements->Throbber().Show();
    services_.InputService().Deactivate();
}

void StarRaceQualifier::HideThrobber() {
    if (IViewElements* elements = services_.Views().Find<IViewElements>()) elements->Throbber().ForceHide();
    services_.InputService().Activate();
}

StarRace::StarRace(ICarServices& services, ILiveOpActivator& activator, ILiveOpManager<StarRaceModel>& manager)
    : LiveOp(activator, manager), services_(services) {
    manager.OnChanged().Subscribe(life_,
                                  [this](const LiveOpEntity<StarRaceModel>& entity) { OnEntityChanged(entity); });
}

StarRaceProgress& StarRace::Progress() const {
    return services_.GameStateService().GameState().starRaceProgress;
}

void StarRace::OnEntityChanged(const LiveOpEntity<StarRaceModel>& entity) {
    if (entity.IsEmpty() || entity.IsActiveIn(Progress())) return;
    Progress().Reset(entity.Model().id, entity.duration.startTime);
}

void StarRace::GainStars(int stars) {
    if (stars == 0 || !IsActive()) return;
    gainedStars_ = stars;
    Progress().score += stars;
    services_.GameStateService().Save();
    PostScore();
}

void StarRace::PostScore() {
    if (Progress().state != TimedContestState::Compete) return;
    Progress().timestamp = services_.TimeService().Time();
    const auto settle = [this](bool synced) {
        Progress().isScoreSynced = synced;
        services_.GameStateService().Save();
        if (synced) GetPlayers(life_, {}, {});
    };
    services_.StarRaceLeaderboardService().PostScore(life_, Progress().score,
                                                     {[settle](int) { settle(true); }, [settle] { settle(false); }});
}

bool StarRace::IsUnderCooldown() const {
    const double now = services_.Platform().Clock().Seconds();
    return cooldownEnd_ != 0 && cooldownEnd_ > now;
}

void StarRace::GetPlayers(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (IsUnderCooldown()) {
        if (onSuccess && lifetime.Alive()) onSuccess();
        return;
    }
    services_.StarRaceLeaderboardService().GetPlayersFromPlayerBucket(
        life_,
        {[this, lifetime, onSuccess](const LeaguePlayersList& bucket) {
             StarRaceProgress& progress = Progress();
             std::vector<ContestModel> players;
             players.reserve(bucket.list.size());
             for (const LeaguePlayerData& player : bucket.list) {
                 players.push_back({.playerId = player.playerId, .score = player.score, .name = player.playerName});
             }
             progress.contestModels = std::move(players);
             if (bucket.currentUser) {
                 progress.currentPlayerId = bucket.currentUser->playerId;
                 progress.currentPlayerPosition = bucket.currentUser->position;
             }
             services_.GameStateService().Save();
             cooldownEnd_ = services_.Platform().Clock().Seconds() + kCooldownDurationInSeconds;
             onPlayersBucketRefresh_.Invoke();
             if (onSuccess && lifetime.Alive()) onSuccess();
         },
         [lifetime, onFailure] {
             if (onFailure && lifetime.Alive()) onFailure();
         }});
}

LiveOpEntity<StarRaceModel> StarRace::GetLastEntity() const {
    const int id = Progress().id;
    const auto race = FindRace(services_.SettingsService(), id);
    if (!race) return {};
    const std::int64_t now = services_.TimeService().Time();
    const EventCalendar* last = nullptr;
    for (const auto& row : services_.SettingsService().GetEventCalendars(
             [id](const EventCalendar& row) { return row.starRaceId == id; })) {
        if (!row || row->startDate + row->starRaceDuration > now) continue;
        if (!last || row->startDate >= last->startDate) last = row.get();
    }
    if (!last) return {};
    return {race, {last->startDate, last->starRaceDuration}};
}

StarRaceResultPresenter::StarRaceResultPresenter(ICarServices& services, StarRace& race, IStarRaceService& seasons)
    : services_(services), race_(race), seasons_(seasons) {
    services.EntranceRegisterActionsService().Register(life_, [this] { return ShowResultIfPossible(); },
                                                       EntranceOrder::StarRaceResultPresenter, {});
}

bool StarRaceResultPresenter::ShowResultIfPossible() {
    const LeagueSeasonData* season = seasons_.StoredSeasonData();
    const LeaguePlayersList* players = seasons_.ArchivedPlayerList();
    return season && players && ShowResult(*season, *players);
}

bool StarRaceResultPresenter::ShowResult(const LeagueSeasonData& seasonData, const LeaguePlayersList& playersList) {
    seasonData_ = seasonData;
    if (race_.Progress().state != TimedContestState::Compete || race_.IsActive()) return false;
    rewards_ = GetRewardsByPosition(playersList.currentUser ? playersList.currentUser->position : 0);
    services_.Views().Popups().LiveOps().ShowStarRaceResults(life_.Guard([this] { OnClose(); }), seasonData,
                                                             playersList);
    return true;
}

std::vector<Reward> StarRaceResultPresenter::GetRewardsByPosition(int position) const {
    if (const ContestRewards* pack = seasonData_.PrizeOfPlace(position)) return pack->PackRewards();
    Log::Warning("[StarRaceResultPresenter] Contest rewards are empty");
    return {};
}

void StarRaceResultPresenter::OnClose() {
    StarRaceProgress& progress = race_.Progress();
    const bool pays = progress.state == TimedContestState::Compete;
    if (pays) {
        progress.state = TimedContestState::Completed;
        services_.AnalyticsService().Helper().TempEvents().StarRace().GameFinished(rewards_);
    }
    // One save holds both the completed race and its prize, so a quit in between neither repays nor loses it.
    if (pays) services_.RewardService().AddItems(rewards_);
    services_.GameStateService().Save();
    const int id = progress.id;
    if (auto* const icon = services_.Views().Find<IStarRaceIcon>()) icon->RefreshState();
    const auto finish = [this, id] { seasons_.FinishStarRaceSeason(id); };
    if (!pays || rewards_.empty()) return finish();
    services_.Views().Popups().Shop().ShowReward(rewards_, life_.Guard(finish), "StarRaceFinalRewards");
}

}  // namespace Vantor
