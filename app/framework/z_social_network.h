#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/core/dispatch.h"
#include "app/framework/z_framework.h"
#include "engine/platform/i_http.h"
#include "shared/enum_names.h"
#include "shared/ordered_map.h"

namespace Vantor {

CARPOOL_ENUM(HttpMethod, GET, POST, DELETE);
/// Why the sign-in page could not sign the player in.
CARPOOL_ENUM(SignInProblem, NameTaken, WrongPassword, BadInput, TooManyAttempts, Unreachable);

/// What the player typed on the sign-in page.
struct SocialCredentials {
    std::string name;
    std::string password;
    int picture = 1;     ///< 1 to `kPictures`, for a new account
    bool isNew = false;  ///< make the account, rather than sign in to it
};

/// A call's outcome. `error` is absent when it succeeded.
struct SocialResult {
    std::optional<std::string> error;
    std::string rawResult;
    bool cancelled = false;
};

/// Shows the network's sign-in page, which says that the network is simulated.
class ISignInPresenter {
public:
    virtual ~ISignInPresenter() = default;
    /// Answers with the problem, or with nothing once signed in; the page then closes.
    using Submit = std::function<void(const SocialCredentials&, std::function<void(std::optional<SignInProblem>)>)>;
    /// `onCancelled` runs when the player closes the page without signing in.
    virtual void ShowSignIn(Submit submit, std::function<void()> onCancelled) = 0;
};

/// The friend network, on the game's own server: accounts, friends, requests between them, and the app's events. Its
/// token stays on the device across runs, and travels in a header, never in an address. Every answer comes in a later
/// frame.
class ZSocialNetwork {
public:
    static constexpr int kPictures = 15;

    explicit ZSocialNetwork(ZFramework& framework);

    GuestSlot<ISignInPresenter>& Presenter() { return presenter_; }

    bool IsInitialized() const { return initialized_; }
    void Init(LifetimeRef lifetime, std::function<void()> onInitComplete);
    bool IsLoggedIn() const { return !token_.empty(); }
    const std::string& AccessToken() const { return token_; }
    /// Unix seconds.
    std::int64_t ExpirationTime() const { return expires_; }
    const std::string& UserId() const { return userId_; }
    void ActivateApp();
    void LogOut();

    /// Shows the sign-in page; fails at once without one.
    void LogIn(LifetimeRef lifetime, std::vector<std::string> scopes, ResultHandler<SocialResult> callback);
    /// Its result holds the new token. A token that the network no longer knows signs the player out.
    void RefreshCurrentAccessToken(LifetimeRef lifetime, ResultHandler<SocialResult> callback);
    /// `query` is a path below the network with its query, every value in it percent-encoded.
    void Api(LifetimeRef lifetime, std::string query, HttpMethod method, ResultHandler<SocialResult> callback,
             std::optional<std::string> form = std::nullopt);
    /// Sends a request to each friend of `to`; the result's "to" lists those who got it.
    void AppRequest(LifetimeRef lifetime, const std::string& message, const std::vector<std::string>& to,
                    const std::optional<std::string>& data, const std::string& title,
                    ResultHandler<SocialResult> callback);
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const OrderedMap<std::string, std::string>& parameters);
    void LogPurchase(float amount, const std::string& currency, const OrderedMap<std::string, std::string>& parameters);

private:
    void Submit(const SocialCredentials& credentials, std::function<void(std::optional<SignInProblem>)> answer,
                LifetimeRef lifetime, ResultHandler<SocialResult> callback);
    void Send(LifetimeRef lifetime, std::string method, std::string route, std::string body,
              std::function<void(const HttpResponse&)> onAnswer);
    /// Keeps the token of a sign-in or refresh answer.
    bool Adopt(const HttpResponse& http);
    void Forget();

    ZFramework& framework_;
    GuestSlot<ISignInPresenter> presenter_;
    bool initialized_ = false;
    std::string token_;
    std::string userId_;
    std::int64_t expires_ = 0;
};

}  // namespace Vantor
