#pragma once

#include "app/framework/core/z_player_prefs.h"
#include "app/framework/server/z_game_server_model.h"

namespace Vantor {

/// The player's profile on the game server, whose private data is the cloud save.
class ZGameServerProfileModel final : public ZGameServerModel {
public:
    using OnResponse = ResultHandler<ServerResponse>;

    explicit ZGameServerProfileModel(ZFramework& framework);

    /// The text is empty until something is saved. Before the start the status is `Failed`, not `NotInitialized`.
    void GetPrivateData(LifetimeRef lifetime, ResultHandler<DataFieldResponse> response);
    /// `Conflict` when another device has written since this one last read or resolved.
    void SetPrivateData(LifetimeRef lifetime, const std::string& content, ResultHandler<DataSetResponse> response);
    void MarkConflictsAsResolved(LifetimeRef lifetime, OnResponse response);

    /// Makes the profile linked to that sign-in the local one. Success with code 204: none is, and nothing changed.
    void RestoreLocalProfile(LifetimeRef lifetime, const std::string& networkId, NetworkProvider provider,
                             OnResponse response);
    /// Links the sign-in to the local profile, taking it from any other.
    void ForceAddProfileNetwork(LifetimeRef lifetime, const std::string& networkId, NetworkProvider provider,
                                OnResponse response);
    /// Code 204: it was not linked.
    void RemoveNetwork(LifetimeRef lifetime, const std::string& networkId, NetworkProvider provider,
                       OnResponse response);
    void ChangeProfileName(LifetimeRef lifetime, const std::string& nickname, OnResponse response);

private:
    void Post(LifetimeRef lifetime, std::string_view route, std::string body, OnResponse response,
              HttpHeaders headers = {});
    /// The friend network's id is no secret, so taking it needs the network's token too.
    HttpHeaders Proof(NetworkProvider provider) const;
    /// The revision of the local profile's data that this device knows.
    LongPP Revision() const;

    bool unreadConflict_ = true;
};

}  // namespace Vantor
