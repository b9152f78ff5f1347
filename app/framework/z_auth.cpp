/*
 * Finds sign-in services by name and passes their results on through one event of ZAuth. Register
 * subscribes to a service before storing it, so a result that comes during SignIn reaches the
 * subscribers of ZAuth. ZAuthSIWA makes sure that its service exists and, when it is the scripted
 * one, resumes the stored user.
 */
#include "app/framework/z_auth.h"

#include "app/framework/core/z_player_prefs.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

bool DummyAuthService::SignIn() {
    Log::Info("SignIn " + Name());
    OnSignInResult().Invoke(Name(), AuthSignInResult::UnspecifiedFailure);
    return true;
}

bool ScriptedAuthService::SignIn() {
    // Set before the event, so that a subscriber who asks for the UserId already gets it.
    signedIn_ = true;
    OnSignInResult().Invoke(Name(), AuthSignInResult::Success);
    return true;
}

void ZAuth::Register(std::unique_ptr<AuthService> service) {
    service->OnSignInResult().Subscribe(
        lifetime_, [this](const std::string& name, AuthSignInResult result) { onSignInResult_.Invoke(name, result); });
    services_.push_back(std::move(service));
}

AuthService* ZAuth::FindService(std::string_view serviceName) const {
    for (const auto& service : services_) {
        if (service->Name() == serviceName) return service.get();
    }
    return nullptr;
}

bool ZAuth::SignIn(std::string_view serviceName) {
    AuthService* service = FindService(serviceName);
    return service != nullptr && service->SignIn();
}

std::string ZAuth::GetUserId(std::string_view serviceName) const {
    const AuthService* service = FindService(serviceName);
    // An unknown service gives the same empty id as a signed-out one, so IsSignedIn is false for
    // both.
    return service != nullptr ? service->UserId() : "";
}

void ZAuthSIWA::Init() {
    ZAuth& auth = framework_.Auth();
    // A scripted service has to be registered before Init, or the dummy takes its name.
    if (auth.FindService(kServiceName) == nullptr) auth.Register(std::make_unique<DummyAuthService>(kServiceName));
    auto* scripted = dynamic_cast<ScriptedAuthService*>(auth.FindService(kServiceName));
    const auto stored = framework_.Platform().Store().Find("AuthSIWA_userInfo");
    if (scripted == nullptr || !stored) return;
    try {
        // Takes effect only for the id the service was given, and raises no sign-in event.
        scripted->Resume(JSON::Parse<UserInfo>(*stored).userId);
    } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): a damaged record names nobody
    }
}

void ZAuthSIWA::StoreUserInfo(const UserInfo& info) {
    framework_.PlayerPrefs().SetString("AuthSIWA_userInfo", JSON::Stringify(info));
}

}  // namespace Vantor
