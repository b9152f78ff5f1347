/*
 * Answers every cloud request with a finished task that holds a default `CloudAnswer`, so code
 * that awaits one goes on without a server.
 */
#pragma once

#include "app/state/game_state/i_cloud_profile.h"

namespace Vantor {

/// For a container without a game server: every request is refused.
class EmptyCloudProfile final : public ICloudProfile {
public:
    // Stays false, and no method here raises `onInitialized_`, so nothing may wait for that event.
    bool IsInitialized() const override { return false; }
    Event<bool>& OnInitialized() override { return onInitialized_; }
    std::string LocalPlayerID() const override { return {}; }

    Task<CloudAnswer> GetPrivateData() override { return Refuse(); }
    Task<CloudAnswer> SetPrivateData(std::string) override { return Refuse(); }
    Task<CloudAnswer> MarkConflictsAsResolved() override { return Refuse(); }
    Task<CloudAnswer> RestoreLocalProfile(std::string, NetworkProvider) override { return Refuse(); }
    Task<CloudAnswer> ForceAddProfileNetwork(std::string, NetworkProvider) override { return Refuse(); }
    Task<CloudAnswer> RemoveNetwork(std::string, NetworkProvider) override { return Refuse(); }

private:
    // Shared by all requests, whose arguments are dropped; each call gets a task of its own.
    static Task<CloudAnswer> Refuse() { return CompletedTask(CloudAnswer{}); }

    Event<bool> onInitialized_;
};

}  // namespace Vantor
