/*
 * Makes invented players on the league server and gives them random scores, keeping their ids as
 * one space-separated text in the player prefs. Creating a player posts a profile and stores the
 * id that the answer carries. Scoring first makes sure that the leaderboard service has a season,
 * then sends one request for each stored id. That text is read afresh at each step; no field holds
 * a copy.
 */
#include "app/liveops/leagues/fake_players_service.h"

#include <fmt/format.h>

#include "app/framework/core/configs.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/server/game_server_utils.h"
#include "app/framework/z_framework.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "engine/platform/system.h"
#include "shared/log.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Vantor {

using Jastrel::Shared::Join;
using Jastrel::Shared::Split;

namespace {

constexpr int kSeasonOver = 409;

// A name that the routing table lacks gives an empty route, not an error.
std::string Route(const ZEBGameServerLeagueConfig& config, const std::string& name) {
    const std::string* route = config.routingTable.Find(name);
    return route != nullptr ? *route : std::string();
}

}  // namespace

FakePlayersService::FakePlayersService(ZFramework& framework, IRandom& random, IPlayerPrefsService& prefs,
                                       ILeaderboardService& leaderboard)
    : framework_(framework), random_(random), prefs_(prefs), leaderboard_(leaderboard) {}

const ZEBGameServerLeagueConfig& FakePlayersService::Config() const {
    return framework_.Configs().GetConfig<ZEBGameServerLeagueConfig>();
}

// Blank parts are dropped: an empty text gives no ids, and two spaces between a and b still give
// just a and b.
std::vector<std::string> FakePlayersService::FakePlayerIds() const {
    const std::string stored = prefs_.GetString(kStoredIdsKey);
    std::vector<std::string> ids;
    for (const auto& id : Split(stored, ' ')) {
        if (!id.empty()) ids.emplace_back(id);
    }
    return ids;
}

// Reads the whole list, appends and writes it back: "a b" and c become "a b c". The space is the
// separator, so an id must not hold one.
void FakePlayersService::StoreId(const std::string& id) {
    std::vector<std::string> ids = FakePlayerIds();
    ids.push_back(id);
    prefs_.SaveString(kStoredIdsKey, Join(ids, " "));
}

// Each player has its own request and its own call of onResponse; an amount of zero or less sends
// nothing.
void FakePlayersService::CreateFakePlayers(LifetimeRef lifetime, int amount, CreateHandler onResponse) {
    for (int i = 0; i < amount; ++i) CreateFakePlayer(lifetime, onResponse);
}

// The id is kept even when the caller has gone, since the profile exists on the server from now on.
void FakePlayersService::CreateFakePlayer(LifetimeRef lifetime, CreateHandler onResponse) {
    // The name, such as Guest_417, may repeat: players are told apart by the server's id. The
    // callback captures it, so a failed answer carries it too.
    const std::string name = fmt::format("{}_{}", kFakePlayerNamePrefix, random_.Range(1, 1000));
    const auto& config = Config();
    RequestData request = GameServerUtils::CreateRequestData(config, "POST", Route(config, "createProfile"));
    request.postData = JSON::Stringify(OrderedMap<std::string, std::string>{{"name", name}});
    // Bound to life_ because the callback uses this; the caller's lifetime is tested only just
    // before onResponse.
    GameServerUtils::AsyncRequest(
        framework_, life_, std::move(request), [this, lifetime, onResponse, name](const HttpResponse& http) {
            FakePlayerCreateResponse answer{.name = name};
            if (http.Ok()) {
                Log::Catch("A fake player's profile could not be read",
                           [&] { answer.playerId = JsonDocument::Parse(http.body).Root()["playerId"].AsString(); });
                // An Ok status is not enough: without a readable id the player could never be
                // given a score, so that counts as a failure.
                answer.succeeded = !answer.playerId.empty();
                if (answer.succeeded) StoreId(answer.playerId);
            }
            if (onResponse && lifetime.Alive()) onResponse(answer);
        });
}

void FakePlayersService::PostAdditiveScoreForAllFakePlayers(LifetimeRef lifetime, int scoreMin, int scoreMax,
                                                            ScoreHandler onResponse) {
    PostScoreToAll(std::move(lifetime), scoreMin, scoreMax, true, std::move(onResponse));
}

void FakePlayersService::SetScoreForAllFakePlayers(LifetimeRef lifetime, int scoreMin, int scoreMax,
                                                   ScoreHandler onResponse) {
    PostScoreToAll(std::move(lifetime), scoreMin, scoreMax, false, std::move(onResponse));
}

// Into the current season of the league that the content names. It is fetched first when none has been, so that no
// score goes to a season 0; when that fails, every player's post fails.
void FakePlayersService::PostScoreToAll(LifetimeRef lifetime, int scoreMin, int scoreMax, bool additive,
                                        ScoreHandler onResponse) {
    const std::vector<std::string> ids = FakePlayerIds();
    // With no stored players, onResponse is not called at all.
    if (ids.empty()) return;
    if (leaderboard_.CurrentLeagueData() == nullptr) {
        const auto post = [this, lifetime, scoreMin, scoreMax, additive, onResponse](const LeagueData&) {
            PostScores(lifetime, scoreMin, scoreMax, additive, onResponse);
        };
        // Keeps the ids as they were at the call, so that a failed fetch answers once for each
        // player, with only the playerId filled in.
        const auto fail = [lifetime, ids, onResponse] {
            if (!onResponse || !lifetime.Alive()) return;
            for (const std::string& id : ids) onResponse({.playerId = id});
        };
        return leaderboard_.GetLeagueData(life_, {post, fail});
    }
    PostScores(std::move(lifetime), scoreMin, scoreMax, additive, std::move(onResponse));
}

void FakePlayersService::PostScores(LifetimeRef lifetime, int scoreMin, int scoreMax, bool additive,
                                    ScoreHandler onResponse) {
    const int season = leaderboard_.CurrentLeagueData() != nullptr ? leaderboard_.CurrentLeagueData()->seasonNumber : 0;
    const auto& config = Config();
    // The list is read again here, so a player whose id was stored while the season was being
    // fetched gets a score too. Each player has a separate draw.
    for (const std::string& id : FakePlayerIds()) {
        const int score = random_.Range(scoreMin, scoreMax);
        const RouteBuilder route =
            GameServerUtils::CreateRoute(Route(config, additive ? "addPlayerScore" : "setPlayerScore"))
                .Set("{leagueId}", leaderboard_.LeagueId())
                .Set("{playerId}", id);
        RequestData request = GameServerUtils::CreateRequestData(config, "POST", route.Value());
        request.postData = JSON::Stringify(OrderedMap<std::string, int>{{"score", score}, {"season", season}});
        // The caller's lifetime is enough here, since the callback holds only copies and touches
        // nothing of the service. The drawn score is reported even when the post fails.
        GameServerUtils::AsyncRequest(framework_, lifetime, std::move(request),
                                      [onResponse, id, score](const HttpResponse& http) {
                                          if (!onResponse) return;
                                          onResponse({.succeeded = http.Ok(),
                                                      .isSeasonOver = http.status == kSeasonOver,
                                                      .playerId = id,
                                                      .score = score});
                                      });
    }
}

std::string FakePlayersService::LogStoredPlayerIds() const {
    const std::vector<std::string> ids = FakePlayerIds();
    std::string text = fmt::format("{}  FakePlayers Count: {}\n", kLogPrefix, ids.size());
    for (const std::string& id : ids) text += id + "\n";
    return text;
}

// Forgets the ids on this device only: no request is sent, so the profiles stay on the server, out
// of reach of later score posts.
void FakePlayersService::ClearStoredFakePlayerIds() {
    prefs_.DeleteKey(kStoredIdsKey);
}

}  // namespace Vantor
