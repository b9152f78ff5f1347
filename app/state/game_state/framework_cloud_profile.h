/*
 * Presents the framework's profile model as an ICloudProfile. Queries go straight to the model,
 * while requests go through Ask and come back as tasks.
 */
#pragma once

#include "app/common/contracts/primitives.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/state/game_state/i_cloud_profile.h"

namespace Vantor {

struct GameConfig;
class ZFramework;

/// The framework's profile model. That outlives a restart; the requests made through this do not.
class FrameworkCloudProfile final : public ICloudProfile {
public:
    /// Points the profile at this environment's server.
    FrameworkCloudProfile(LifetimeRef lifetime, ZFramework& framework, const GameConfig& config);

    bool IsInitialized() const override { return model_.IsInitialized(); }
    // This is the model's own event, and the model can outlive this object, so a subscriber has to
    // bind its subscription to a lifetime of its own.
    Event<bool>& OnInitialized() override { return model_.OnInitialized(); }
    std::string LocalPlayerID() const override { return model_.LocalPlayerID(); }

    Task<CloudAnswer> GetPrivateData() override;
    Task<CloudAnswer> SetPrivateData(std::string text) override;
    Task<CloudAnswer> MarkConflictsAsResolved() override;
    Task<CloudAnswer> RestoreLocalProfile(std::string networkId, NetworkProvider provider) override;
    Task<CloudAnswer> ForceAddProfileNetwork(std::string networkId, NetworkProvider provider) override;
    Task<CloudAnswer> RemoveNetwork(std::string networkId, NetworkProvider provider) override;

private:
    // Request is a pointer to a member function of the model that takes a lifetime, then the
    // arguments, then a callback for the response.
    template <class Request, class... Arguments>
    Task<CloudAnswer> Ask(Request request, const Arguments&... arguments);

    ZGameServerProfileModel& model_;
    Lifetime lifetime_;
};

}  // namespace Vantor
