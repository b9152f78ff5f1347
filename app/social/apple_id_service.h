#pragma once

#include "app/common/contracts/primitives.h"
#include "app/social/contracts/i_apple_id_service.h"
#include "app/social/owed_profile_link.h"
#include "shared/enum_names.h"

namespace Vantor {

class EventService;
class IPlayerPrefsService;
class IPlayerService;
class RxService;
class IZEBGameStateProvider;
class SocialService;
class ZFramework;

CARPOOL_ENUM(CredentialState, Revoked, Authorized, NotFound, Transferred);

struct LoginData {
    std::string UserId;
    CredentialState credentialState = CredentialState::NotFound;
};

/// Apple's sign-in, as the framework offers it.
class ZebAppleIdWrapper final {
public:
    static constexpr std::string_view kServiceName = "sign_in_with_apple";

    explicit ZebAppleIdWrapper(ZFramework& framework) : framework_(framework) {}

    void Init(const std::string& oldSiwaId);
    /// Exactly one callback follows.
    void Login(LifetimeRef lifetime, std::function<void(const LoginData&)> onSuccess, std::function<void()> onError,
               std::function<void()> onCancelled);
    /// Authorised only while the framework's Apple user is the one asked about.
    void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> callback);

private:
    ZFramework& framework_;
};

/// Sign in with Apple: it signs in again quietly at each start while Apple still vouches for the player, and never
/// signs out.
class AppleIdService final : public IAppleIdService {
public:
    static constexpr std::string_view kUserIdArg = "userId";
    /// On disk before the id under `kUserIdArg`.
    static constexpr std::string_view kLinkOwedKey = "siwa_link_owed";

    AppleIdService(LifetimeRef life, IPlayerPrefsService& prefs, RxService& rx, EventService& events,
                   IPlayerService& player, IZEBGameStateProvider& cloud, SocialService& social,
                   std::unique_ptr<ZebAppleIdWrapper> wrapper);

    void Init() override;
    bool IsLoggedIn() const override { return isLoggedIn_; }
    bool CanLogOut() const override { return false; }
    std::string PlayerId() const override;
    void Login(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onError,
               std::function<void()> onCancelled) override;
    void LogOut() override {}
    Event<>& OnLoggedIn() override { return onLoggedIn_; }

private:
    void SignedIn(const std::string& userId, std::function<void()> onSuccess, std::function<void()> onError);

    IPlayerPrefsService& prefs_;
    RxService& rx_;
    EventService& events_;
    IPlayerService& player_;
    IZEBGameStateProvider& cloud_;
    SocialService& social_;
    std::unique_ptr<ZebAppleIdWrapper> wrapper_;
    OwedProfileLink owedLink_;
    bool isLoggedIn_ = false;
    mutable std::optional<std::string> playerId_;
    Event<> onLoggedIn_;
    Lifetime lifetime_;
};

}  // namespace Vantor
