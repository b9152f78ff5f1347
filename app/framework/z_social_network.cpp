/*
 * Keeps the player's session with the friend network and turns each call into an HTTP request
 * through `Send`, which adds the session token. The session is a token, a user id and an expiry,
 * held in members and mirrored in the platform's key-value store, from which the constructor
 * restores it. `Adopt` replaces it after a sign-in or refresh and `Forget` wipes it. Sign-in runs
 * through the attached page, which hands credentials to `Submit` and hears back separately from
 * the caller.
 */
#include "app/framework/z_social_network.h"

#include <fmt/format.h>

#include "app/framework/core/configs.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/server/game_server_utils.h"
#include "engine/platform/i_platform.h"
#include "shared/storage/json.h"
#include "shared/storage/json_writer.h"

namespace Vantor {

namespace {

// The constructor, `Adopt` and `Forget` must agree on these names; renaming the token or user key
// signs out a player whose session is already stored.
constexpr std::string_view kTokenKey = "SocialNetworkToken";
constexpr std::string_view kUserKey = "SocialNetworkUser";
constexpr std::string_view kExpiresKey = "SocialNetworkExpires";
constexpr int kForbidden = 403;
constexpr int kConflict = 409;
constexpr int kBadRequest = 400;
// The server makes a guesser of passwords wait.
constexpr int kTooManyRequests = 429;

// Status 0 means that no HTTP answer came, so the transport's own text is used, or "no answer" if
// that is empty. Otherwise the status leads: 409 with the body "taken" gives "409 taken".
std::string ErrorOf(const HttpResponse& http) {
    if (http.Ok()) return {};
    if (http.status == 0) return http.error.empty() ? "no answer" : http.error;
    return fmt::format("{} {}", http.status, http.body);
}

SocialResult ResultOf(const HttpResponse& http) {
    if (http.Ok()) return {.error = std::nullopt, .rawResult = http.body};
    return {.error = ErrorOf(http), .rawResult = http.body};
}

}  // namespace

ZSocialNetwork::ZSocialNetwork(ZFramework& framework) : framework_(framework) {
    const IKeyValueStore& store = framework_.Platform().Store();
    token_ = store.Find(kTokenKey).value_or("");
    userId_ = store.Find(kUserKey).value_or("");
    expires_ = ParseInt64(store.Find(kExpiresKey).value_or("")).value_or(0);
    // A token without its user id counts as signed out, since `IsLoggedIn` looks at the token
    // alone. An expiry that is missing or not a number has become 0 by here.
    if (userId_.empty()) token_.clear();
}

void ZSocialNetwork::Init(LifetimeRef lifetime, std::function<void()> onInitComplete) {
    // Deferred even though there is nothing to wait for, so that `onInitComplete` does not run
    // inside the caller's own call; `IsInitialized` stays false until then.
    framework_.After(lifetime, 0, [this, lifetime, onInitComplete] {
        initialized_ = true;
        Dispatch(lifetime, onInitComplete);
    });
}

void ZSocialNetwork::ActivateApp() {
    if (IsLoggedIn()) LogAppEvent("fb_mobile_activate_app", std::nullopt, {});
}

void ZSocialNetwork::LogOut() {
    if (!IsLoggedIn()) return;
    // Must come before `Forget`: `Send` copies the token into the request header, and a cleared
    // token would leave the server with nothing to revoke. The player is signed out here whatever
    // the server answers.
    Send(framework_.Life(), "DELETE", "token", "", [](const HttpResponse&) {});
    Forget();
}

// `callback` hears of a success, a cancelled page or a missing page. A refused attempt goes only
// to the page, so the player can try again while the caller goes on waiting. The scopes are
// ignored.
void ZSocialNetwork::LogIn(LifetimeRef lifetime, std::vector<std::string>, ResultHandler<SocialResult> callback) {
    ISignInPresenter* page = presenter_.Get();
    if (page == nullptr) {
        return framework_.After(lifetime, 0, [lifetime, callback] {
            Dispatch(lifetime, callback, SocialResult{.error = "there is no sign-in page"});
        });
    }
    page->ShowSignIn(
        [this, lifetime, callback](const SocialCredentials& credentials, auto answer) {
            Submit(credentials, std::move(answer), lifetime, callback);
        },
        [lifetime, callback] { Dispatch(lifetime, callback, SocialResult{.cancelled = true}); });
}

void ZSocialNetwork::Submit(const SocialCredentials& credentials,
                            std::function<void(std::optional<SignInProblem>)> answer, LifetimeRef lifetime,
                            ResultHandler<SocialResult> callback) {
    JsonWriter body;
    body.BeginObject().Key("name").String(credentials.name).Key("password").String(credentials.password);
    if (credentials.isNew) body.Key("picture").Integer(credentials.picture);
    body.EndObject();
    // Two lifetimes guard the two listeners: the page's for `answer` and the caller's for
    // `callback`, as either may end before the server replies.
    const LifetimeRef page = presenter_.Life();
    // Sent on the framework's lifetime, so that a successful sign-in is still stored when the page
    // or the caller has gone.
    Send(framework_.Life(), "POST", credentials.isNew ? "accounts" : "sessions", body.Text(),
         [this, page, answer, lifetime, callback](const HttpResponse& http) {
             if (Adopt(http)) {
                 Dispatch(page, answer, std::optional<SignInProblem>());
                 return Dispatch(lifetime, callback, SocialResult{.error = std::nullopt, .rawResult = token_});
             }
             // Anything without a case of its own ends as `Unreachable`: no answer, a server
             // error, or a successful status whose body `Adopt` could not use.
             const SignInProblem problem = http.status == kConflict          ? SignInProblem::NameTaken
                                           : http.status == kForbidden       ? SignInProblem::WrongPassword
                                           : http.status == kBadRequest      ? SignInProblem::BadInput
                                           : http.status == kTooManyRequests ? SignInProblem::TooManyAttempts
                                                                             : SignInProblem::Unreachable;
             Dispatch(page, answer, std::optional(problem));
         });
}

void ZSocialNetwork::RefreshCurrentAccessToken(LifetimeRef lifetime, ResultHandler<SocialResult> callback) {
    if (!IsLoggedIn()) {
        return framework_.After(lifetime, 0, [lifetime, callback] {
            Dispatch(lifetime, callback, SocialResult{.error = "not signed in"});
        });
    }
    Send(lifetime, "POST", "token", "{}", [this, lifetime, callback](const HttpResponse& http) {
        if (Adopt(http)) return Dispatch(lifetime, callback, SocialResult{.error = std::nullopt, .rawResult = token_});
        // Only a 403 ends the session. Other failures, such as no network (status 0), keep the
        // token for a later try. Forgetting comes before the dispatch, so the callback already
        // finds the player signed out.
        if (http.status == kForbidden) Forget();
        Dispatch(lifetime, callback, ResultOf(http));
    });
}

void ZSocialNetwork::Api(LifetimeRef lifetime, std::string query, HttpMethod method,
                         ResultHandler<SocialResult> callback, std::optional<std::string> form) {
    while (query.starts_with('/')) query.erase(0, 1);
    // Leading slashes are gone by now, so "/me/friends" and "me/friends" name the same route. A
    // GET drops any `form`, and the other methods send an empty object when there is none.
    Send(lifetime, EnumName(method), std::move(query), method == HttpMethod::GET ? "" : form.value_or("{}"),
         [lifetime, callback](const HttpResponse& http) { Dispatch(lifetime, callback, ResultOf(http)); });
}

void ZSocialNetwork::AppRequest(LifetimeRef lifetime, const std::string& message, const std::vector<std::string>& to,
                                const std::optional<std::string>& data, const std::string& title,
                                ResultHandler<SocialResult> callback) {
    JsonWriter body;
    body.BeginObject().Key("message").String(message).Key("title").String(title).Key("to").BeginArray();
    for (const std::string& id : to) body.String(id);
    body.EndArray().Key("data");
    // "data" is always written, as an explicit null when absent, unlike the optional "value" of
    // `LogAppEvent`.
    if (data) {
        body.String(*data);
    } else {
        body.Null();
    }
    body.EndObject();
    Send(lifetime, "POST", "me/apprequests", body.Text(),
         [lifetime, callback](const HttpResponse& http) { Dispatch(lifetime, callback, ResultOf(http)); });
}

void ZSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> value,
                                 const OrderedMap<std::string, std::string>& parameters) {
    if (!IsLoggedIn()) return;
    JsonWriter body;
    body.BeginObject().Key("name").String(name);
    if (value) body.Key("value").Real(*value);
    // `Raw`, because the parameters are already JSON text; `String` would quote them into a single
    // string.
    body.Key("parameters").Raw(JSON::Stringify(parameters)).EndObject();
    Send(framework_.Life(), "POST", "me/events", body.Text(), [](const HttpResponse&) {});
}

void ZSocialNetwork::LogPurchase(float amount, const std::string& currency,
                                 const OrderedMap<std::string, std::string>& parameters) {
    if (!IsLoggedIn()) return;
    JsonWriter body;
    body.BeginObject().Key("amount").Real(amount).Key("currency").String(currency);
    body.Key("parameters").Raw(JSON::Stringify(parameters)).EndObject();
    Send(framework_.Life(), "POST", "me/purchases", body.Text(), [](const HttpResponse&) {});
}

void ZSocialNetwork::Send(LifetimeRef lifetime, std::string method, std::string route, std::string body,
                          std::function<void(const HttpResponse&)> onAnswer) {
    const auto& config = framework_.Configs().GetConfig<SocialNetworkConfig>();
    RequestData request = GameServerUtils::CreateRequestData(config, std::move(method), std::move(route));
    // Absent when signed out, as with a first sign-in. The token is read at the time of the call,
    // so a later `Adopt` or `Forget` does not alter a request already made.
    if (!token_.empty()) request.headers.emplace_back("X-Social-Token", token_);
    request.postData = std::move(body);
    GameServerUtils::AsyncRequest(framework_, std::move(lifetime), std::move(request), std::move(onAnswer));
}

// Returns true only when a usable session was taken over and stored. A failed status, malformed
// JSON, or an empty token or id gives false, and the store is then left as it was.
bool ZSocialNetwork::Adopt(const HttpResponse& http) {
    if (!http.Ok()) return false;
    try {
        const JsonDocument answer = JsonDocument::Parse(http.body, "sign-in");
        const std::string& token = answer.Root()["token"].AsString();
        const std::string& id = answer.Root()["id"].AsString();
        if (token.empty() || id.empty()) return false;
        token_ = token;
        userId_ = id;
        expires_ = answer.Root()["expires"].AsInt64();
    } catch (const JsonError&) {
        return false;
    }
    IKeyValueStore& store = framework_.Platform().Store();
    store.SetString(kTokenKey, token_);
    store.SetString(kUserKey, userId_);
    store.SetString(kExpiresKey, std::to_string(expires_));
    return true;
}

// Clears the store as well as the members; otherwise the constructor would sign the player in
// again at the next start.
void ZSocialNetwork::Forget() {
    token_.clear();
    userId_.clear();
    expires_ = 0;
    IKeyValueStore& store = framework_.Platform().Store();
    for (const std::string_view key : {kTokenKey, kUserKey, kExpiresKey}) store.Remove(key);
}

}  // namespace Vantor
