/*
 * Makes the league service's calls: league data, player profiles, the players of a bucket and
 * score updates. The public methods choose a route, a body and a reader for the answer, and Ask
 * does the rest: it checks that the service has started, sends the request and dispatches the
 * typed response. A response is dropped once the caller's lifetime has ended.
 */
#include "app/framework/server/z_game_server_league_model.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

// The league's fields stand beside the common profile fields in one JSON object.
struct LeagueProfileData : ProfileResponseData {
    int division = 0;
    bool isActive = false;
    std::string data;

    static void Members(auto& member) {
        // Without this call the inherited fields, such as the player's id, would stay empty.
        ProfileResponseData::Members(member);
        member("division", &LeagueProfileData::division);
        member("isActive", &LeagueProfileData::isActive);
        member("data", &LeagueProfileData::data);
    }
};

// A JsonError thrown in here is caught by ReadAnswer, so the whole answer then counts as failed.
LeagueProfileInfo ReadProfile(const JsonReader& json) {
    const auto profile = JSON::Read<LeagueProfileData>(json);
    return {profile.ToProfileInfo(), profile.division, profile.isActive, profile.data, profile.country};
}

}  // namespace

ZGameServerLeagueModel::ZGameServerLeagueModel(ZFramework& framework)
    : ZGameServerModel(framework, framework.Configs().GetConfig<ZEBGameServerLeagueConfig>()) {}

// The type that `read` returns decides the data type of the response, so it must fit what
// `Response` is built from.
template <class Response, class Read>
void ZGameServerLeagueModel::Ask(LifetimeRef lifetime, const RouteBuilder& route, std::string body,
                                 ResultHandler<Response> response, Read read) {
    if (!IsInitialized()) {
        Framework().Logger().Error("ZGameServerLeagueModel", "League service is not initialized.");
        // This response comes before the method returns, unlike those that follow a request. It
        // carries the status NotInitialized and the code 503.
        return Dispatch(lifetime, response, Response{});
    }
    // An empty body is what makes a request a GET. The method has to be chosen before the body is
    // moved away below.
    const char* method = body.empty() ? "GET" : "POST";
    Send(method, route, std::move(body), [lifetime, response, read](const HttpResponse& http) {
        using Data = std::invoke_result_t<Read, JsonReader>;
        Dispatch(lifetime, response, Response{GameServerUtils::ReadData<Data>(http, read)});
    });
}

void ZGameServerLeagueModel::GetLeagueData(LifetimeRef lifetime, const std::string& leagueId,
                                           ResultHandler<LeagueDataResponse> response) {
    Ask(std::move(lifetime), Route("league").Set("{leagueId}", leagueId), {}, std::move(response),
        [](const JsonReader& json) { return JSON::Read<LeagueData>(json); });
}

void ZGameServerLeagueModel::GetLeaguePlayerProfile(LifetimeRef lifetime,
                                                    ResultHandler<LeagueProfileInfoResponse> response) {
    GetLeaguePlayerProfile(std::move(lifetime), LocalPlayerID(), std::move(response));
}

void ZGameServerLeagueModel::GetLeaguePlayerProfile(LifetimeRef lifetime, const std::string& playerId,
                                                    ResultHandler<LeagueProfileInfoResponse> response) {
    Ask(std::move(lifetime), Route("profile").Set("{otherPlayerId}", playerId), {}, std::move(response), ReadProfile);
}

// `from` and `count` select a part of the bucket, as in "?from=0&count=50". The season is added
// only if given, which leaves the choice to the server otherwise.
void ZGameServerLeagueModel::GetPlayersFromPlayerBucket(LifetimeRef lifetime, const std::string& leagueId, int from,
                                                        int count, ResultHandler<LeaguePlayersResponse> response,
                                                        std::optional<int> season) {
    RouteBuilder route = Route("bucket").Set("{leagueId}", leagueId);
    route.Query("from", std::to_string(from)).Query("count", std::to_string(count));
    if (season) route.Query("season", std::to_string(*season));
    Ask(std::move(lifetime), route, {}, std::move(response),
        [](const JsonReader& json) { return JSON::Read<LeaguePlayersList>(json); });
}

// `additive` only selects another route; the body is the same for both, such as
// {"score":120,"season":3}. As it is never empty, the request is a POST.
void ZGameServerLeagueModel::SetPlayerScore(LifetimeRef lifetime, const std::string& leagueId, int score, int season,
                                            ResultHandler<UpdatePlayerScoreResponse> response, bool additive) {
    const OrderedMap<std::string, int> body{{"score", score}, {"season", season}};
    // The answer is expected to be a bare JSON number, not an object.
    Ask(std::move(lifetime), Route(additive ? "addPlayerScore" : "setPlayerScore").Set("{leagueId}", leagueId),
        JSON::Stringify(body), std::move(response), [](const JsonReader& json) { return json.AsInt(); });
}

}  // namespace Vantor
