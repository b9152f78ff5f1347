#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/framework/z_framework.h"

namespace Vantor {

enum class AuthSignInResult { Success, Cancelled, ConnectionFailure, NotAuthenticated, UnspecifiedFailure = 1000 };

class AuthService {
public:
    explicit AuthService(std::string name) : name_(std::move(name)) {}
    virtual ~AuthService() = default;

    const std::string& Name() const { return name_; }
    /// Whether an attempt began. Its result may come before this returns, so subscribe first.
    virtual bool SignIn() = 0;
    /// Empty while nobody is signed in.
    virtual std::string UserId() const = 0;
    Event<const std::string&, AuthSignInResult>& OnSignInResult() { return onSignInResult_; }

private:
    std::string name_;
    Event<const std::string&, AuthSignInResult> onSignInResult_;
};

/// Stands in for a sign-in that this platform lacks: it always fails.
class DummyAuthService final : public AuthService {
public:
    using AuthService::AuthService;

    bool SignIn() override;
    std::string UserId() const override { return {}; }
};

/// Stands in for Apple's sign-in on a machine that has none: the player is the one user it was given, who signs in
/// with the first attempt, the result coming at once. A user stored by the framework before is signed in from the
/// start.
class ScriptedAuthService final : public AuthService {
public:
    ScriptedAuthService(std::string name, std::string userId)
        : AuthService(std::move(name)), userId_(std::move(userId)) {}

    bool SignIn() override;
    std::string UserId() const override { return signedIn_ ? userId_ : ""; }
    /// Signs in at once when it is this service's user.
    void Resume(const std::string& userId) { signedIn_ |= !userId.empty() && userId == userId_; }

private:
    std::string userId_;
    bool signedIn_ = false;
};

/// The sign-in services, by name.
class ZAuth {
public:
    void Register(std::unique_ptr<AuthService> service);
    /// Null when none has that name.
    AuthService* FindService(std::string_view serviceName) const;

    bool SignIn(std::string_view serviceName);
    bool IsSignedIn(std::string_view serviceName) const { return !GetUserId(serviceName).empty(); }
    std::string GetUserId(std::string_view serviceName) const;
    Event<const std::string&, AuthSignInResult>& OnSignInResult() { return onSignInResult_; }

private:
    std::vector<std::unique_ptr<AuthService>> services_;
    Event<const std::string&, AuthSignInResult> onSignInResult_;
    Lifetime lifetime_;
};

/// Sign in with Apple.
class ZAuthSIWA {
public:
    static constexpr const char* kServiceName = "sign_in_with_apple";

    /// It has no place for the sign-in's token and code, because it is stored in the clear.
    struct UserInfo {
        std::string userId{};
        std::string email{};
        std::string displayName{};
        std::string error{};
        int userDetectionStatus = 0;

        static void Members(auto& member) {
            member("userId", &UserInfo::userId);
            member("email", &UserInfo::email);
            member("displayName", &UserInfo::displayName);
            member("error", &UserInfo::error);
            member("userDetectionStatus", &UserInfo::userDetectionStatus);
        }
    };

    explicit ZAuthSIWA(ZFramework& framework) : framework_(framework) {}

    /// Registers the service, unless there is one.
    void Init();
    void StoreUserInfo(const UserInfo& info);

private:
    ZFramework& framework_;
};

}  // namespace Vantor
