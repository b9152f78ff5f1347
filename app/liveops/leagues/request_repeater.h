#pragma once

#include <functional>
#include <optional>

#include "app/foundation/rx_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"

namespace Vantor {

/// Asks the league again every 30 seconds until its owner stops it, the first time one interval after the start.
/// A tick that finds the last request still unanswered is skipped, so requests never overlap.
template <class T>
class RequestRepeater {
public:
    static constexpr float kDownloadConfigIntervalInSeconds = 30.0F;

    /// Issues one request, which answers through exactly one of the handler's actions.
    using Send = std::function<void(LifetimeRef lifetime, ResponseHandler<T> handler)>;

    RequestRepeater(RxService& rx, Send send) : rx_(rx), send_(std::move(send)) {}
    RequestRepeater(const RequestRepeater&) = delete;
    RequestRepeater& operator=(const RequestRepeater&) = delete;
    virtual ~RequestRepeater() = default;

    /// Starting again replaces the earlier callbacks; a request already in flight answers to them.
    void StarRequestRepeater(std::function<void(const T&)> onSuccess, std::function<void()> onFail) {
        StopRequestRepeater();
        handler_ = {[this, onSuccess = std::move(onSuccess)](const T& data) {
                        canMakeRequest_ = true;
                        if (onSuccess) onSuccess(data);
                    },
                    [this, onFail = std::move(onFail)] {
                        canMakeRequest_ = true;
                        if (onFail) onFail();
                    }};
        interval_.emplace(life_);
        rx_.Interval(*interval_, [this](std::int64_t) { Request(); }, kDownloadConfigIntervalInSeconds);
    }

    /// An answer already on its way still arrives.
    void StopRequestRepeater() { interval_.reset(); }

private:
    void Request() {
        if (!canMakeRequest_) return;
        canMakeRequest_ = false;
        send_(life_, handler_);
    }

    RxService& rx_;
    Send send_;
    ResponseHandler<T> handler_;
    bool canMakeRequest_ = true;
    std::optional<Lifetime> interval_;
    Lifetime life_;
};

/// Polls the league's current season.
class GetLeagueRepeater final : public RequestRepeater<LeagueData> {
public:
    GetLeagueRepeater(RxService& rx, ILeaderboardService& leaderboard)
        : RequestRepeater(rx, [&leaderboard](LifetimeRef lifetime, ResponseHandler<LeagueData> handler) {
              leaderboard.GetLeagueData(std::move(lifetime), std::move(handler));
          }) {}
};

/// Polls the final ranking of the season that the player took part in.
class GetArchivedSeasonRepeater final : public RequestRepeater<LeaguePlayersList> {
public:
    GetArchivedSeasonRepeater(RxService& rx, ILeaderboardService& leaderboard, LeagueSeasonData seasonData)
        : RequestRepeater(rx, [&leaderboard, seasonData = std::move(seasonData)](
                                  LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler) {
              leaderboard.GetPlayersFromArchivedBucket(std::move(lifetime), std::move(handler), seasonData);
          }) {}
};

}  // namespace Vantor
