#pragma once

#include "app/common/contracts/primitives.h"
#include "app/state/game_state/i_cloud_profile.h"
#include "app/state/model/game_state.h"

namespace Engine {
class IFiles;
}  // namespace Engine

namespace Vantor {

class TimeUtils;

/// Keeps the player's state, the cloud's copy, as the private data of their profile on the game server.
class ZEBGameStateProvider final : public IZEBGameStateProvider {
public:
    /// A copy that the game cannot read is set aside in `files`; `clock` times the server's answers.
    ZEBGameStateProvider(LifetimeRef lifetime, IFiles& files, TimeUtils& clock, ICloudProfile& profile)
        : files_(files), clock_(clock), profile_(profile), lifetime_(lifetime) {}

    /// Null when there is none, or it cannot be had.
    Task<std::shared_ptr<GameState>> Load();
    /// Whether the cloud took it. The state is stamped, and after a conflict the cloud's copy is merged into it.
    Task<bool> Save(std::shared_ptr<GameState> state);
    void HandleSocialLogin(std::string networkId, NetworkProvider provider, OnDone onDone) override;
    void HandleSocialLogout(std::string networkId, NetworkProvider provider, OnDone onDone) override;

    LifetimeRef Life() const { return lifetime_; }

private:
    struct CloudCopy {
        bool known = false;  // with a null state: known to be absent
        std::shared_ptr<GameState> state{};
    };

    Task<CloudCopy> Fetch();
    Task<bool> ResolveConflict(std::shared_ptr<GameState> state);
    Task<> LogIn(std::string networkId, NetworkProvider provider, OnDone onDone);
    Task<bool> Link(std::string networkId, NetworkProvider provider);
    Task<> LogOut(std::string networkId, NetworkProvider provider, OnDone onDone);
    void FinishRequest(bool succeeded, const OnDone& onDone);
    void LiftWaitFlag();

    IFiles& files_;
    TimeUtils& clock_;
    ICloudProfile& profile_;
    bool isWaitingForServer_ = false;
    Event<> onWaitingLifted_;
    Lifetime lifetime_;
    Lifetime postponedLogin_{lifetime_};
};

}  // namespace Vantor
