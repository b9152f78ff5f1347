/*
 * Defines the friend network's sign-in service and the layers around it. `CarFacebookService`
 * talks to an `IFacebookWrapper`, whose form in the game, `FacebookWrapper`, hands each call to
 * `ZSocialNetwork`. The service owns one `FacebookPeers`, and its helper, owed link and updaters
 * are built from that. Lists come through `LoadGraphPages`, which follows cursors page by page and
 * delivers the whole list in one callback. Results arrive through callbacks tied to a
 * `LifetimeRef`, so a caller must not count on them when the call returns.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"
#include "app/framework/z_social_network.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/model/graph_records.h"
#include "app/social/owed_profile_link.h"
#include "shared/encoding.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

class IAnalyticsService;
class IApplication;
class EventService;
class IFriendService;
class IGameStateService;
class IHttpService;
class IPlayerPrefsService;
class IPlayerService;
class IRequestService;
class IRewardService;
class RxService;
class ISettingsService;
class TimeService;
class IZEBGameStateProvider;
class SocialService;

/// What the sign-in with the friend network, its helper and its updaters use.
struct FacebookPeers {
    // The six references are bound when the struct is made, and their services must outlive each
    // copy of it.
    IGameStateService& state;
    ISettingsService& settings;
    IPlayerPrefsService& prefs;
    const TimeService& time;
    EventService& events;
    RxService& rx;
    // The `Late` slots are reached with `->` or `*` at the point of use, as `LogOut` does with
    // `cloud`.
    Late<IHttpService> http;
    Late<IApplication> app;
    Late<IRewardService> rewards;
    Late<IAnalyticsService> analytics;
    Late<IPlayerService> players;
    Late<IFriendService> friends;
    Late<IRequestService> requests;
    Late<IZEBGameStateProvider> cloud;
};

/// What the game asks of the friend network's client; tests stand in for it.
class IFacebookWrapper {
public:
    virtual ~IFacebookWrapper() = default;

    // Tells whether the client has started, not whether a player is signed in. The service skips
    // the wrapper's `Init` when this is already true.
    virtual bool IsInitialized() const = 0;
    virtual void Init(LifetimeRef lifetime, std::function<void()> onInitComplete) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string AccessToken() const = 0;
    /// Unix seconds.
    virtual std::int64_t AcccessTokenExpirationTime() const = 0;
    // The service calls this only once the client is initialized, and before it reports its own
    // start as finished.
    virtual void ActivateApp() = 0;
    virtual void LogOut() = 0;
    // An answer without error is no proof of a sign-in: `Login` checks `cancelled` and
    // `IsLoggedIn` as well.
    virtual void LogInWithReadPermissions(LifetimeRef lifetime, std::vector<std::string> scopes,
                                          ResultHandler<SocialResult> callback) = 0;
    virtual void RefreshCurrentAccessToken(LifetimeRef lifetime, ResultHandler<SocialResult> callback) = 0;
    /// The token goes with the call, never into the query.
    virtual void Api(LifetimeRef lifetime, std::string query, HttpMethod method, ResultHandler<SocialResult> onSuccess,
                     std::optional<std::string> form = std::nullopt) = 0;
    /// Sends one request to the friends of `to`; the result's "to" lists those who got it.
    virtual void AppRequest(LifetimeRef lifetime, const std::string& message, const std::vector<std::string>& to,
                            const std::optional<std::string>& data, const std::string& title,
                            ResultHandler<SocialResult> callback) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                             const OrderedMap<std::string, std::string>& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const OrderedMap<std::string, std::string>& parameters) = 0;
};

/// The client of the friend network that the framework keeps.
class FacebookWrapper final : public IFacebookWrapper {
public:
    // Keeps a reference, so `network` must outlive this wrapper and the service that owns it.
    explicit FacebookWrapper(ZSocialNetwork& network) : network_(network) {}

    bool IsInitialized() const override { return network_.IsInitialized(); }
    void Init(LifetimeRef lifetime, std::function<void()> onInitComplete) override {
        network_.Init(std::move(lifetime), std::move(onInitComplete));
    }
    bool IsLoggedIn() const override { return network_.IsLoggedIn(); }
    std::string PlayerId() const override { return network_.UserId(); }
    std::string AccessToken() const override { return network_.AccessToken(); }
    std::int64_t AcccessTokenExpirationTime() const override { return network_.ExpirationTime(); }
    void ActivateApp() override { network_.ActivateApp(); }
    void LogOut() override { network_.LogOut(); }
    void LogInWithReadPermissions(LifetimeRef lifetime, std::vector<std::string> scopes,
                                  ResultHandler<SocialResult> callback) override {
        network_.LogIn(std::move(lifetime), std::move(scopes), std::move(callback));
    }
    void RefreshCurrentAccessToken(LifetimeRef lifetime, ResultHandler<SocialResult> callback) override {
        network_.RefreshCurrentAccessToken(std::move(lifetime), std::move(callback));
    }
    // The default for `form` belongs to the interface, so a call made on a `FacebookWrapper`
    // directly must pass all five arguments.
    void Api(LifetimeRef lifetime, std::string query, HttpMethod method, ResultHandler<SocialResult> onSuccess,
             std::optional<std::string> form) override {
        network_.Api(std::move(lifetime), std::move(query), method, std::move(onSuccess), std::move(form));
    }
    void AppRequest(LifetimeRef lifetime, const std::string& message, const std::vector<std::string>& to,
                    const std::optional<std::string>& data, const std::string& title,
                    ResultHandler<SocialResult> callback) override {
        network_.AppRequest(std::move(lifetime), message, to, data, title, std::move(callback));
    }
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const OrderedMap<std::string, std::string>& parameters) override {
        network_.LogAppEvent(name, value, parameters);
    }
    void LogPurchase(float amount, const std::string& currency,
                     const OrderedMap<std::string, std::string>& parameters) override {
        network_.LogPurchase(amount, currency, parameters);
    }

private:
    ZSocialNetwork& network_;
};

namespace Graph {

// Keeps the loader alive through its own callbacks, and stops at a page that names no new cursor: one without
// paging, or whose cursor is absent, empty or the one just asked with.
template <class Record>
struct PageLoader : std::enable_shared_from_this<PageLoader<Record>> {
    // A reference, although the loader lives on in callbacks: the wrapper must still exist when an
    // answer asks for the next page.
    IFacebookWrapper& wrapper;
    LifetimeRef lifetime;
    std::string query;  // with "{}" where the cursor goes
    std::function<void(std::vector<Record>)> onSuccess;
    std::function<void()> onError;
    // Grows by one page per answer and is moved out to `onSuccess` at the end. If a later page
    // fails, the earlier ones are dropped with the loader, and the caller gets `onError` without a
    // partial list.
    std::vector<Record> collected{};

    PageLoader(IFacebookWrapper& wrapper, LifetimeRef lifetime, std::string query,
               std::function<void(std::vector<Record>)> onSuccess, std::function<void()> onError)
        : wrapper(wrapper),
          lifetime(std::move(lifetime)),
          query(std::move(query)),
          onSuccess(std::move(onSuccess)),
          onError(std::move(onError)) {}

    // Needs a `shared_ptr` that already owns the loader; on one made on the stack,
    // `shared_from_this` throws. The copy of `self` in the handler keeps the loader alive until
    // the answer comes.
    void Request(const std::string& cursor) {
        auto self = this->shared_from_this();
        // The empty first cursor turns "...&after={}" into "...&after=", and a cursor "a=b" goes
        // in as "a%3Db". The handler keeps the raw cursor, because `Answer` compares it with the
        // raw one in the page.
        wrapper.Api(lifetime, fmt::format(fmt::runtime(query), EscapeUrl(cursor)), HttpMethod::GET,
                    [self, cursor](const SocialResult& result) { self->Answer(cursor, result); });
    }

    void Answer(const std::string& cursor, const SocialResult& result) {
        // An error with an empty text does not stop the loading; the parser then decides whether
        // the answer is usable.
        if (result.error && !result.error->empty()) return Dispatch(lifetime, onError);
        FbPage<Record> page;
        try {
            page = JSON::Parse<FbPage<Record>>(result.rawResult, {}, "page");
        } catch (const std::exception& error) {
            Log::Warning(std::string("A page of the friend network cannot be read: ") + error.what());
            return Dispatch(lifetime, onError);
        }
        for (Record& record : page.data) collected.push_back(std::move(record));
        const std::string next = page.paging ? page.paging->cursors.after : "";
        // If the answers name "A", "B" and "B" again, the loader asks with "", "A" and "B", and
        // stops at the third answer with its records already collected. Without the comparison it
        // would go on asking for "B".
        if (next.empty() || next == cursor) return Dispatch(lifetime, onSuccess, std::move(collected));
        // Must stay the last step: if the wrapper answers before `Api` returns, the rest of the
        // chain runs inside this call and may already have moved `collected` away.
        Request(next);
    }
};

}  // namespace Graph

/// Asks for every page of a list, in order: `query` holds "{}" where the percent-encoded cursor goes.
template <class Record>
void LoadGraphPages(IFacebookWrapper& wrapper, LifetimeRef lifetime, std::string query,
                    std::function<void(std::vector<Record>)> onSuccess, std::function<void()> onError) {
    // The pointer made here ends with this statement. From then on the loader lives through the
    // handler that `Request` gave to the wrapper, and it goes when the last handler does.
    std::make_shared<Graph::PageLoader<Record>>(wrapper, std::move(lifetime), std::move(query), std::move(onSuccess),
                                                std::move(onError))
        ->Request("");
}

class CarFacebookServiceHelper final : public ICarFacebookServiceHelper {
public:
    explicit CarFacebookServiceHelper(const FacebookPeers& peers) : peers_(peers) {}

    bool FirstTimeLogin() const override;
    void AwardFirstFBLogin() override;

private:
    // Refers to the `peers_` of the service that holds this helper, so the helper must not be used
    // after that service.
    const FacebookPeers& peers_;
};

/// The game's sign-in with the friend network, its graph queries, and the updaters that refresh what it knows.
class CarFacebookService final : public ICarFacebookService {
public:
    // Friends per page, not in all: 600 friends in full pages would come as 250, 250 and 100.
    static constexpr std::size_t kFriendsLimit = 250;
    static constexpr std::array<std::string_view, 3> kReadPermissions = {"user_friends", "public_profile", "email"};
    // In seconds, while the delay is given in milliseconds: `LogOut` multiplies by 1000 and waits
    // 100.
    static constexpr double kLogoutDelaySeconds = 0.1;

    using OnError = std::function<void()>;

    // Takes over `peers` and `wrapper`, but keeps only a reference to `social`, which must outlive
    // the service.
    CarFacebookService(LifetimeRef lifetime, FacebookPeers peers, SocialService& social,
                       std::unique_ptr<IFacebookWrapper> wrapper);
    ~CarFacebookService() override;

    // ISocialModule
    bool IsLoggedIn() const override { return wrapper_->IsLoggedIn(); }
    // Constant, so it does not tell whether someone is signed in.
    bool CanLogOut() const override { return true; }
    std::string PlayerId() const override { return wrapper_->PlayerId(); }
    void Login(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onError,
               std::function<void()> onCancelled) override;
    void LogOut() override;

    // When the wrapper is initialized already, the whole start runs inside this call, without
    // waiting for the network.
    void Init(LifetimeRef lifetime, std::function<void()> onInit) override;
    bool IsInitialized() const override { return wrapper_->IsInitialized(); }
    IFacebookUpdater& Updater() override { return *updater_; }
    IRequestUpdater& RequestUpdater() override { return *requestUpdater_; }
    ICarFacebookServiceHelper& ServiceHelper() override { return helper_; }
    CarFacebookServiceHelper& Helper() { return helper_; }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AppEventParameters& parameters) override;
    void LogPurchase(float amount, std::string_view currency, std::string_view packageName) override;

    void RefreshAccessToken(LifetimeRef lifetime, std::function<void()> onSuccess, OnError onError);
    /// An answer with any error, or one that cannot be read, is an error.
    void LoadPlayer(LifetimeRef lifetime, std::function<void(const FbMe&)> onSuccess, OnError onError);
    /// Every page, in order. Stops with what it has when a page names no new cursor.
    void LoadFriends(LifetimeRef lifetime, std::function<void(std::vector<FbFriend>)> onSuccess, OnError onError);
    // Pass `fields` raw: they are joined with commas and percent-encoded inside.
    void LoadRequests(LifetimeRef lifetime, std::function<void(std::vector<FbRequest>)> onSuccess, OnError onError,
                      const std::vector<std::string_view>& fields);
    /// A path below the network, every value in it percent-encoded already; the answer comes with or without error.
    void ApiGet(LifetimeRef lifetime, std::string query, ResultHandler<SocialResult> onSuccess);
    void ApiDelete(LifetimeRef lifetime, std::string query, ResultHandler<SocialResult> onSuccess);
    /// One request with `data` to the friends of `to`, answered with or without error.
    void AppRequest(LifetimeRef lifetime, const std::string& message, const std::vector<std::string>& to,
                    const std::optional<std::string>& data, const std::string& title,
                    ResultHandler<SocialResult> onResult) {
        wrapper_->AppRequest(std::move(lifetime), message, to, data, title, std::move(onResult));
    }
    /// `id` is percent-encoded here.
    void DeleteRequest(LifetimeRef lifetime, const std::string& id, std::function<void(bool)> onDone = {});

private:
    // Defined in the source file, so it can be instantiated only there, where `LoadFriends` and
    // `LoadRequests` use it.
    template <class Record>
    void LoadPages(LifetimeRef lifetime, std::string query, std::function<void(std::vector<Record>)> onSuccess,
                   OnError onError);

    // Must stay above the helper, the owed link and the updaters: members are built in the order
    // of declaration, and those are built from this one.
    FacebookPeers peers_;
    SocialService& social_;
    std::unique_ptr<IFacebookWrapper> wrapper_;
    CarFacebookServiceHelper helper_;
    OwedProfileLink owedLink_;
    // The updaters are given this service, so they stand below the wrapper and the peers and are
    // destroyed before them.
    std::unique_ptr<IFacebookUpdater> updater_;
    std::unique_ptr<IRequestUpdater> requestUpdater_;
    // Declared last and so destroyed first, before the members that the callbacks guarded by it
    // use.
    Lifetime lifetime_;
};

}  // namespace Vantor
