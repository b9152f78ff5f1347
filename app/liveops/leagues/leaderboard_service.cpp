/*
 * Talks to the game server about one league and keeps the last season, bucket and profile that
 * came back. Calls that need a season pass through WithSeason, which fetches one when none is
 * held; each answer updates the kept copy before the caller's handler runs. The season the player
 * joined lives apart, in the game state, and is compared with the fetched one after the start-up
 * update. The two derived classes supply the league id and the place in the game state.
 */
#include "app/liveops/leagues/leaderboard_service.h"

#include "app/content/model/settings.h"
#include "app/foundation/time_service.h"
#include "app/framework/server/z_time_server.h"
#include "app/liveops/leagues/response_handler.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"

namespace Vantor {

namespace {

// The service keeps what the answer says even when the caller has gone; only the caller's actions are dropped.
template <class T, class Response>
auto Answer(LifetimeRef caller, ResponseHandler<T> handler, std::function<void(const T&)> keep) {
    // The order matters: keep runs before the handler, so a handler can already read the new data
    // through the service, as WithSeason's callers and CurrentPlayer's users may. The requests
    // themselves are bound to life_, because keep writes to the service's fields.
    return [caller = std::move(caller), handler = std::move(handler), keep = std::move(keep)](const Response& answer) {
        if (answer.IsSuccess() && answer.data && keep) keep(*answer.data);
        if (caller.Alive()) Execute(handler, static_cast<const DataResponse<T>&>(answer));
    };
}

}  // namespace

std::string LeaderboardService::LocalPlayerId() const {
    return framework_.League().LocalPlayerID();
}

// The pointer leads into the game state, so it is for use at once. An empty league id is what
// marks that no season has been stored.
const LeagueData* LeaderboardService::StoredLeagueData() const {
    const LeagueData& stored = Stored();
    return stored.leagueId.empty() ? nullptr : &stored;
}

// Null until a bucket has come, and also when the bucket that came last has no row for the current
// user.
const LeaguePlayerData* LeaderboardService::CurrentPlayer() const {
    return players_ && players_->currentUser ? &*players_->currentUser : nullptr;
}

bool LeaderboardService::IsInCurrentSeason() const {
    return current_ && current_->seasonNumber == Stored().seasonNumber;
}

// In Unix seconds on both sides, so that no change of the local clock's offset moves the end.
std::int64_t LeaderboardService::SecondsUntil(std::uint64_t time) const {
    // A secure time of 0 counts as not known yet, and the local clock, in milliseconds, stands in.
    // The result is negative once the time has passed.
    std::int64_t now = framework_.TimeServer().GetSecureTime().seconds;
    if (now == 0) now = time_.Time() / 1000;
    return static_cast<std::int64_t>(time) - now;
}

// In milliseconds, unlike SecondsUntil: 90 seconds left give 90000. Without a fetched season it is
// 0, the same as at the very end.
std::int64_t LeaderboardService::GetTimeLeftTillSeasonEnd() const {
    return current_ ? SecondsUntil(current_->nextSeasonStart) * 1000 : 0;
}

// Strictly more than the interval: 31 seconds left will do, 30 will not.
bool LeaderboardService::IsCurrentSeasonEndsInAcceptableTime() const {
    return current_ && SecondsUntil(current_->nextSeasonStart) > kAcceptableFinishTimeInterval;
}

// True means that the stored league was missing or is not the one LeagueId names; the fetched
// season then replaces it. For the same league with another season the result is false: with
// season 7 stored and season 8 fetched, the ranking of season 7 is asked for and handed to
// RewardPlayer, and the stored season stays as it is.
bool LeaderboardService::CheckIfLeagueOrSeasonHasChanged() {
    const LeagueData& stored = Stored();
    if (stored.leagueId.empty() || stored.leagueId != LeagueId()) {
        StoreCurrentLeagueData();
        return true;
    }
    if (!IsInCurrentSeason()) {
        GetPlayersFromArchivedBucket(life_, {[this](const LeaguePlayersList& list) { RewardPlayer(list); }, {}},
                                     stored.seasonNumber);
    }
    return false;
}

void LeaderboardService::StoreCurrentLeagueData() {
    // With no season fetched, what is stored stays untouched instead of being overwritten with an
    // empty one.
    if (!current_) return;
    Stored() = *current_;
    state_.SaveAndSync();
}

void LeaderboardService::GetLeagueData(LifetimeRef lifetime, ResponseHandler<LeagueData> handler) {
    if (Offline(lifetime, handler.onFail)) return;
    framework_.League().GetLeagueData(
        life_, LeagueId(),
        Answer<LeagueData, LeagueDataResponse>(std::move(lifetime), std::move(handler),
                                               [this](const LeagueData& data) { current_ = data; }));
}

void LeaderboardService::GetLeaguePlayerProfile(LifetimeRef lifetime, ResponseHandler<LeagueProfileInfo> handler) {
    if (Offline(lifetime, handler.onFail)) return;
    framework_.League().GetLeaguePlayerProfile(
        life_,
        Answer<LeagueProfileInfo, LeagueProfileInfoResponse>(
            std::move(lifetime), std::move(handler), [this](const LeagueProfileInfo& info) { playerInfo_ = info; }));
}

// A game without its league (offline, or before the league has started) fails at once and quietly.
bool LeaderboardService::Offline(const LifetimeRef& lifetime, const std::function<void()>& onFail) const {
    // A result of true means that the failure has already been reported, so the caller has only to
    // return.
    if (framework_.League().IsInitialized()) return false;
    if (onFail && lifetime.Alive()) onFail();
    return true;
}

// With a season at hand, then runs before this method returns; otherwise it runs when the answer
// comes, and only if the caller is still alive.
void LeaderboardService::WithSeason(LifetimeRef lifetime, std::function<void()> onFail,
                                    std::function<void(const LeagueData&)> then) {
    if (Offline(lifetime, onFail)) return;
    if (current_) return then(*current_);
    GetLeagueData(std::move(lifetime), {std::move(then), std::move(onFail)});
}

void LeaderboardService::AskBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                   std::string leagueId, std::optional<int> season) {
    // Serves both stages: WithSeason calls it when the season cannot be had, Answer when the
    // bucket cannot. The second request starts only after the first stage succeeds, so one call
    // never reports both.
    const auto onFail = handler.onFail;
    WithSeason(lifetime, onFail, [this, lifetime, handler, leagueId, season](const LeagueData& data) {
        // Asks from row 0 for bucketSize rows, which is one whole bucket. The size comes from the
        // current season even when an archived one is asked for.
        framework_.League().GetPlayersFromPlayerBucket(
            life_, leagueId.empty() ? LeagueOf(data) : leagueId, 0, data.bucketSize,
            Answer<LeaguePlayersList, LeaguePlayersResponse>(
                lifetime, handler, [this](const LeaguePlayersList& list) { players_ = list; }),
            season);
    });
}

void LeaderboardService::GetPlayersFromPlayerBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler) {
    AskBucket(std::move(lifetime), std::move(handler), {}, std::nullopt);
}

std::string LeaderboardService::LeagueOf(const LeagueData& season) const {
    return season.leagueId.empty() ? LeagueId() : season.leagueId;
}

void LeaderboardService::GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                                      int seasonNumber) {
    AskBucket(std::move(lifetime), std::move(handler), LeagueId(), seasonNumber);
}

void LeaderboardService::GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                                      const LeagueSeasonData& seasonData) {
    AskBucket(std::move(lifetime), std::move(handler), seasonData.leagueId, seasonData.seasonId);
}

// The season number goes along with the score and the league comes from that same season, so the
// two always match. The score is not kept here, hence the empty keep.
void LeaderboardService::Post(LifetimeRef lifetime, int value, ResponseHandler<int> handler, bool additive) {
    const auto onFail = handler.onFail;
    WithSeason(lifetime, onFail, [this, lifetime, value, handler, additive](const LeagueData& data) {
        framework_.League().SetPlayerScore(life_, LeagueOf(data), value, data.seasonNumber,
                                           Answer<int, UpdatePlayerScoreResponse>(lifetime, handler, {}), additive);
    });
}

void LeaderboardService::PostScore(LifetimeRef lifetime, int value, ResponseHandler<int> handler) {
    Post(std::move(lifetime), value, std::move(handler), false);
}

void LeaderboardService::PostScoreAdditive(LifetimeRef lifetime, int value, ResponseHandler<int> handler) {
    Post(std::move(lifetime), value, std::move(handler), true);
}

// Joining is adding 0 points: a score of 120 stays 120. The season is stored only when that post
// succeeds, so a failed join leaves no trace in the game state.
void LeaderboardService::JoinLeague(LifetimeRef lifetime, ResponseHandler<int> handler) {
    PrependActionToOnSuccess<int>(handler, [this](int) { StoreCurrentLeagueData(); });
    PostScoreAdditive(std::move(lifetime), 0, std::move(handler));
}

StarRaceLeaderboardService::StarRaceLeaderboardService(LifetimeRef life, IUpdateService& update, ZFramework& framework,
                                                       const TimeService& time, IGameStateService& state,
                                                       const ISettingsService& settings)
    : LeaderboardService(framework, time, state, settings) {
    // Hooked up here and not in the base constructor, since the check calls LeagueId and Stored,
    // which are pure virtual there.
    update.OnComplete().Once(life, [this] { CheckIfLeagueOrSeasonHasChanged(); });
}

// The rows may be missing or the first may be null; both give an empty id.
std::string StarRaceLeaderboardService::LeagueId() const {
    const auto& races = RowsOf(settings_.Content().starRace);
    return races.empty() || !races.front() ? std::string() : races.front()->leagueId;
}

LeagueData& StarRaceLeaderboardService::Stored() const {
    return state_.GameState().starRaceLeagueData;
}

GrandPrixLeaderboardService::GrandPrixLeaderboardService(LifetimeRef life, IUpdateService& update,
                                                         ZFramework& framework, const TimeService& time,
                                                         IGameStateService& state, const ISettingsService& settings)
    : LeaderboardService(framework, time, state, settings) {
    update.OnComplete().Once(life, [this] { CheckIfLeagueOrSeasonHasChanged(); });
}

std::string GrandPrixLeaderboardService::LeagueId() const {
    const auto& config = settings_.Content().goldenGrandPrix;
    return config ? config->leagueId : std::string();
}

std::optional<std::vector<Reward>> GrandPrixLeaderboardService::GetRewardByPosition(int position) const {
    const auto& config = settings_.Content().goldenGrandPrix;
    if (!config) return std::nullopt;
    // Brackets are tried in order, so where two overlap the earlier wins. With brackets 1 to 1 and
    // 2 to 10, position 2 takes the second and position 11 gets none.
    for (const GrandPrixEventRewards& bracket : config->rewardsSettings) {
        if (bracket.minRank <= position && position <= bracket.maxRank) return bracket.rewards;
    }
    return std::nullopt;
}

void GrandPrixLeaderboardService::JoinLeague(LifetimeRef lifetime, ResponseHandler<int> handler) {
    const auto onSuccess = handler.onSuccess;
    handler.onSuccess = [this, lifetime, onSuccess](int score) {
        const auto done = [lifetime, onSuccess, score] {
            if (lifetime.Alive() && onSuccess) onSuccess(score);
        };
        // The join has succeeded by now, so the caller hears of success whether or not the bucket
        // comes. The lifetime is tested again in done because the caller may go during this second
        // request.
        GetPlayersFromPlayerBucket(lifetime, {[done](const LeaguePlayersList&) { done(); }, done});
    };
    LeaderboardService::JoinLeague(std::move(lifetime), std::move(handler));
}

// A field apart from the star race's, so that the two leagues never overwrite each other's season.
LeagueData& GrandPrixLeaderboardService::Stored() const {
    return state_.GameState().grandPrixLeagueData;
}

}  // namespace Vantor
