/*
 * Signs the player in with Apple through the framework's auth, and restores that sign-in at
 * start-up. The wrapper turns the auth calls and events into callbacks, while the service stores
 * the id, announces the sign-in and tracks a profile link that may still be owed to the cloud.
 * Init checks the stored id a frame later and then confirms or clears it; Login notes the link as
 * owed, asks the wrapper, and then links or forgets. Both ways to success meet in SignedIn, after
 * the link has been dealt with.
 */
#include "app/social/apple_id_service.h"

#include "app/foundation/event_service.h"
#include "app/foundation/rx_service.h"
#include "app/framework/server/responses.h"
#include "app/framework/z_auth.h"
#include "app/social/contracts/i_player_service.h"
#include "app/social/social_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_zeb_game_state_provider.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {

void ZebAppleIdWrapper::Init(const std::string& oldSiwaId) {
    // The stored id is handed over before the Apple module starts, and one made of blanks alone
    // counts as none.
    if (!Trim(oldSiwaId).empty()) framework_.AuthSIWA().StoreUserInfo({.userId = oldSiwaId});
    framework_.AuthSIWA().Init();
}

void ZebAppleIdWrapper::Login(LifetimeRef lifetime, std::function<void(const LoginData&)> onSuccess,
                              std::function<void()> onError, std::function<void()> onCancelled) {
    ZAuth& auth = framework_.Auth();
    const auto succeed = [&auth, lifetime, onSuccess, onError] {
        const std::string id = auth.GetUserId(kServiceName);
        // A success without an id is reported as an error, since there would be nothing to store
        // or link.
        if (id.empty()) return Dispatch(lifetime, onError);
        Dispatch(lifetime, onSuccess, LoginData{id, CredentialState::Authorized});
    };
    if (auth.IsSignedIn(kServiceName)) return succeed();
    // Subscribed before asking, since the result may come at once; only Apple's own result counts.
    auto listening = std::make_shared<Lifetime>(lifetime);
    // The handler shares ownership of the lifetime that it is subscribed under, so it can end its
    // own subscription.
    auth.OnSignInResult().Subscribe(*listening, [listening, succeed, lifetime, onError, onCancelled](
                                                    const std::string& service, AuthSignInResult result) {
        if (service != kServiceName) return;
        // Ended before answering, so that a later result for the same service cannot bring a
        // second callback.
        listening->End();
        if (result == AuthSignInResult::Success) return succeed();
        Dispatch(lifetime, result == AuthSignInResult::Cancelled ? onCancelled : onError);
    });
    if (!auth.SignIn(kServiceName)) {
        // The sign-in may have delivered a result before it returned false. The subscription has
        // then ended and the caller has its answer, so the error is left out.
        if (listening->Alive()) {
            listening->End();
            Dispatch(lifetime, onError);
        }
    }
}

void ZebAppleIdWrapper::GetCredentialState(const std::string& userId, std::function<void(CredentialState)> callback) {
    // An empty id does not match even when the framework's own id is empty too.
    const bool same = !userId.empty() && framework_.Auth().GetUserId(kServiceName) == userId;
    callback(same ? CredentialState::Authorized : CredentialState::NotFound);
}

AppleIdService::AppleIdService(LifetimeRef life, IPlayerPrefsService& prefs, RxService& rx, EventService& events,
                               IPlayerService& player, IZEBGameStateProvider& cloud, SocialService& social,
                               std::unique_ptr<ZebAppleIdWrapper> wrapper)
    : prefs_(prefs),
      rx_(rx),
      events_(events),
      player_(player),
      cloud_(cloud),
      social_(social),
      wrapper_(std::move(wrapper)),
      owedLink_(prefs, kLinkOwedKey, NetworkProvider::SIWA),
      lifetime_(life) {}

// Reads the prefs once and keeps the result. An empty string counts as read, so the prefs are not
// asked again.
std::string AppleIdService::PlayerId() const {
    if (!playerId_) playerId_ = prefs_.GetString(kUserIdArg);
    return *playerId_;
}

void AppleIdService::Init() {
    wrapper_->Init(PlayerId());
    social_.ModuleInitStarted();
    // Without a stored id there is nothing to verify, so the module finishes within this call
    // instead of a frame later.
    if (Trim(PlayerId()).empty()) {
        owedLink_.Settle(cloud_, "");
        return social_.ModuleInitFinished();
    }
    rx_.NextFrame(lifetime_, [this] {
        wrapper_->GetCredentialState(PlayerId(), [this](CredentialState state) {
            if (state == CredentialState::Authorized) {
                // Before the sign-in is announced, so that the cloud's loads wait for the link.
                owedLink_.Settle(cloud_, PlayerId());
                SignedIn(PlayerId(), {}, {});
            } else {
                // The cache is set to empty rather than reset, so PlayerId answers with an empty
                // id without going back to the prefs. This also happens when the framework's Apple
                // user differs from the stored one, as that comes back as NotFound.
                playerId_ = "";
                prefs_.DeleteKey(kUserIdArg);
                owedLink_.Settle(cloud_, "");
            }
            social_.ModuleInitFinished();
        });
    });
}

void AppleIdService::Login(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onError,
                           std::function<void()> onCancelled) {
    // Noted before the request goes out, so that it is in place whenever the answer comes; an
    // error or a cancellation takes it back.
    owedLink_.Owe();
    // The answer may come after this service has gone, while its caller is still there: the next start settles the
    // link that it owes then.
    wrapper_->Login(lifetime, lifetime_.Guard([this, lifetime, onSuccess, onError](const LoginData& data) {
        owedLink_.Link(cloud_, data.UserId);
        SignedIn(
            data.UserId, [lifetime, onSuccess] { Dispatch(lifetime, onSuccess); },
            [lifetime, onError] { Dispatch(lifetime, onError); });
    }),
                    lifetime_.Guard([this, lifetime, onError] {
                        owedLink_.Forget();
                        Dispatch(lifetime, onError);
                    }),
                    lifetime_.Guard([this, lifetime, onCancelled] {
                        owedLink_.Forget();
                        Dispatch(lifetime, onCancelled);
                    }));
}

// The id is cached, stored and set on the player before the events go out, so listeners find it in
// place. A standard exception from any of these steps lowers the flag and calls onError, but an id
// already saved stays for the next start to check. Both callbacks may be empty, as they are at
// start-up.
void AppleIdService::SignedIn(const std::string& userId, std::function<void()> onSuccess,
                              std::function<void()> onError) {
    try {
        playerId_ = userId;
        prefs_.SaveString(kUserIdArg, userId);
        player_.Player().playerId = userId;
        isLoggedIn_ = true;
        events_.SocialConnectionChange(true);
        if (onSuccess) onSuccess();
        onLoggedIn_.Invoke();
    } catch (const std::exception& error) {
        Log::Error(std::string("Signing in with Apple failed: ") + error.what());
        isLoggedIn_ = false;
        if (onError) onError();
    }
}

}  // namespace Vantor
