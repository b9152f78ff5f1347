/*
 * Keeps a preference mark, of which only the presence is read, while a cloud link is owed: Link
 * hands the cloud a Forget guarded by lifetime_, so that a late answer does not touch a destroyed
 * object.
 */
#include "app/social/owed_profile_link.h"

#include "app/state/contracts/i_player_prefs_service.h"
#include "app/state/contracts/i_zeb_game_state_provider.h"

namespace Vantor {

void OwedProfileLink::Owe() {
    prefs_.SaveString(key_, "1");
    prefs_.ForceSave();
}

void OwedProfileLink::Forget() {
    prefs_.DeleteKey(key_);
    prefs_.ForceSave();
}

void OwedProfileLink::Link(IZEBGameStateProvider& cloud, const std::string& id) {
    cloud.HandleSocialLogin(id, provider_, lifetime_.Guard([this] { Forget(); }));
}

void OwedProfileLink::Settle(IZEBGameStateProvider& cloud, const std::string& signedInId) {
    if (!prefs_.HasKey(key_)) return;
    if (signedInId.empty()) return Forget();
    Link(cloud, signedInId);
}

}  // namespace Vantor
