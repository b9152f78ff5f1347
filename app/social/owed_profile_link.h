#pragma once

#include <string>
#include <string_view>

#include "app/framework/server/responses.h"
#include "shared/core/lifetime.h"

namespace Vantor {

class IPlayerPrefsService;
class IZEBGameStateProvider;

/// The link from a sign-in's id to the cloud profile, which carries the player's progress to another device. It is
/// owed from before the provider is asked until the server has made it, and the mark reaches the disk before the
/// sign-in does, so a game stopped in between (killed, or the server out of reach) makes the link at its next start.
class OwedProfileLink {
public:
    /// `key` is the mark's preference.
    OwedProfileLink(IPlayerPrefsService& prefs, std::string_view key, NetworkProvider provider)
        : prefs_(prefs), key_(key), provider_(provider) {}

    /// Written at once, before the provider is asked.
    void Owe();
    /// The sign-in did not happen, so there is nothing to link.
    void Forget();
    /// Restores the profile that the id is linked to, or else links the id to this one; the mark goes once the server
    /// has done so, while this link's owner is still there to hear it (else the next start makes the link again).
    void Link(IZEBGameStateProvider& cloud, const std::string& id);
    /// At a start, once the provider knows who is signed in (empty: nobody): makes the link that an earlier sign-in
    /// still owes, or forgets it when nobody is signed in.
    void Settle(IZEBGameStateProvider& cloud, const std::string& signedInId);

private:
    IPlayerPrefsService& prefs_;
    std::string key_;
    NetworkProvider provider_;
    Lifetime lifetime_;
};

}  // namespace Vantor
