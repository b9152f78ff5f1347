#pragma once

#include <string>

#include "app/state/contracts/i_zeb_game_state_provider.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(CloudStatus, NotInitialized, Success, Failed, Conflict, InvalidKey);

struct CloudAnswer {
    CloudStatus status = CloudStatus::NotInitialized;
    int code = 503;
    std::string data{};

    bool Succeeded() const { return status == CloudStatus::Success; }
};

/// What the cloud save needs of the player's profile on the game server. Every task completes.
class ICloudProfile {
public:
    virtual ~ICloudProfile() = default;

    virtual bool IsInitialized() const = 0;
    /// Raised after each try to start, with its outcome.
    virtual Event<bool>& OnInitialized() = 0;
    virtual std::string LocalPlayerID() const = 0;

    virtual Task<CloudAnswer> GetPrivateData() = 0;
    virtual Task<CloudAnswer> SetPrivateData(std::string text) = 0;
    virtual Task<CloudAnswer> MarkConflictsAsResolved() = 0;

    virtual Task<CloudAnswer> RestoreLocalProfile(std::string networkId, NetworkProvider provider) = 0;
    virtual Task<CloudAnswer> ForceAddProfileNetwork(std::string networkId, NetworkProvider provider) = 0;
    virtual Task<CloudAnswer> RemoveNetwork(std::string networkId, NetworkProvider provider) = 0;
};

}  // namespace Vantor
