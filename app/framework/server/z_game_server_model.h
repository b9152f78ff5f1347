#pragma once

#include "app/framework/server/game_server_utils.h"

namespace Vantor {

struct GameServerPlayerConfig;

/// A service that knows the player by this device's token. The profile and the league share the player.
class ZGameServerModel {
public:
    static constexpr double kSmallInitTimeout = 5;
    static constexpr double kBigInitTimeout = 60;
    static constexpr int kSmallInitRetries = 5;

    /// Calls back after the first attempt. It tries again until it succeeds, unless there is no server to try.
    void Init(std::function<void()> onAttempted = {});
    bool IsInitialized() const { return isInitialized_; }
    /// Raised after each attempt, with whether the service started.
    Event<bool>& OnInitialized() { return onInitialized_; }
    /// As the server last named it, in this run or an earlier one; empty if it never has.
    std::string LocalPlayerID() const;
    /// This device's key to its profile, made at the first call. Every request that acts for the player carries it.
    std::string DeviceToken() const;

protected:
    ZGameServerModel(ZFramework& framework, const GameServerPlayerConfig& config)
        : framework_(framework), config_(config) {}

    ZFramework& Framework() const { return framework_; }
    /// The routing table's entry, with the local player filled in.
    RouteBuilder Route(std::string_view name) const;
    /// What the answer says is taken in even when the caller has gone, so `onAnswer` must check for itself.
    void Send(std::string method, const RouteBuilder& route, std::string body, ResultHandler<HttpResponse> onAnswer,
              HttpHeaders headers = {});
    /// Makes the profile in the answer the local one.
    ServerResponse AdoptProfile(const HttpResponse& http);

private:
    void Attempt(std::function<void()> onAttempted);

    ZFramework& framework_;
    const GameServerPlayerConfig& config_;
    bool starting_ = false;
    bool isInitialized_ = false;
    int retries_ = 0;
    Event<bool> onInitialized_;
};

}  // namespace Vantor
