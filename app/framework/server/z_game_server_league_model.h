#pragma once

#include "app/framework/server/z_game_server_model.h"
#include "app/liveops/model/league_data.h"

namespace Vantor {

struct LeagueProfileInfo : ProfileInfo {
    int division = 0;
    bool isActive = false;
    std::string data;
    std::string country;
};

using LeagueDataResponse = DataResponse<LeagueData>;
using LeaguePlayersResponse = DataResponse<LeaguePlayersList>;
using LeagueProfileInfoResponse = DataResponse<LeagueProfileInfo>;

/// Its data is the resulting score.
struct UpdatePlayerScoreResponse : DataResponse<int> {
    bool IsSeasonOver() const { return responseCode == 409; }
};

/// Leaderboards. Before the start every call logs an error and answers `NotInitialized`.
class ZGameServerLeagueModel final : public ZGameServerModel {
public:
    explicit ZGameServerLeagueModel(ZFramework& framework);

    /// Fails with 404 when there is no such league.
    void GetLeagueData(LifetimeRef lifetime, const std::string& leagueId, ResultHandler<LeagueDataResponse> response);
    void GetLeaguePlayerProfile(LifetimeRef lifetime, ResultHandler<LeagueProfileInfoResponse> response);
    void GetLeaguePlayerProfile(LifetimeRef lifetime, const std::string& playerId,
                                ResultHandler<LeagueProfileInfoResponse> response);
    /// `from` counts from 0. No season means the current one.
    void GetPlayersFromPlayerBucket(LifetimeRef lifetime, const std::string& leagueId, int from, int count,
                                    ResultHandler<LeaguePlayersResponse> response, std::optional<int> season = {});
    void SetPlayerScore(LifetimeRef lifetime, const std::string& leagueId, int score, int season,
                        ResultHandler<UpdatePlayerScoreResponse> response, bool additive);

private:
    template <class Response, class Read>
    void Ask(LifetimeRef lifetime, const RouteBuilder& route, std::string body, ResultHandler<Response> response,
             Read read);
};

}  // namespace Vantor
