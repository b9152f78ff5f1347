/*
 * Covers what loading does for a signed-in player: saves from two devices that conflict and merge,
 * the level sent to the server, and loads that overlap. The doubles pass calls to the built
 * service until their flag is turned on, so a game starts as a guest and signs in midway. The
 * launch's callback installs a double and leaves a pointer to it, through which the test sets the
 * flag; a reload then runs the loading as signed in. Sync saves to the cloud and waits until that
 * has succeeded.
 */
#include "app/common/contracts/i_car_services.h"
#include "app/framework/server/responses.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_framework.h"
#include "app/state/contracts/i_zeb_game_state_provider.h"
#include "server/http_server.h"
#include "tests/app/support/absent/empty_social.h"
#include "tests/journeys/startup/startup_fixture.h"

namespace Vantor {

namespace {

/// The built sign-in until `on`, then one that is signed in and nothing else.
struct SignedIn final : EmptySocialService {
    // Keeps a reference, so the built service must outlive the double.
    explicit SignedIn(ISocialService& built) : built(built) {}

    void Init() override { on ? EmptySocialService::Init() : built.Init(); }
    bool IsAvailable() const override { return on ? EmptySocialService::IsAvailable() : built.IsAvailable(); }
    bool IsInitialized() const override { return on ? EmptySocialService::IsInitialized() : built.IsInitialized(); }
    // The two branches return different events: whoever subscribed before the switch stays with
    // the built one and hears nothing from the other.
    Event<>& OnInitialized() override { return on ? EmptySocialService::OnInitialized() : built.OnInitialized(); }
    // The one answer that the switch forces to true; the others fall back to the empty service.
    bool IsLoggedIn() const override { return on || built.IsLoggedIn(); }
    std::string PlayerId() const override { return on ? EmptySocialService::PlayerId() : built.PlayerId(); }
    bool CanLogout() const override { return on ? EmptySocialService::CanLogout() : built.CanLogout(); }
    void Logout() override { on ? EmptySocialService::Logout() : built.Logout(); }

    /// For a launch's `prepare`.
    static void AddTo(RunningGame& game, SignedIn** latest) {
        // The pointer is filled when the game makes the double, so it may be used once the launch
        // has returned, not before.
        MakeDouble<ISocialService, SignedIn>(game.ServiceDoubles(), latest);
    }

    ISocialService& built;
    // Turned on after the launch, so the start itself runs on the built service.
    bool on = false;
};

/// The built network until `on`, then one that is signed in and whose refresh fails.
struct SignedInFacebook final : EmptyFacebookService {
    using Base = EmptyFacebookService;
    explicit SignedInFacebook(ICarFacebookService& built) : built(built) {}

    bool IsLoggedIn() const override { return on || built.IsLoggedIn(); }
    // Must match the id in the server's sign-in table, or the server will not take the level sent
    // under it.
    std::string PlayerId() const override { return on ? "1001" : built.PlayerId(); }
    bool CanLogOut() const override { return on ? Base::CanLogOut() : built.CanLogOut(); }
    void Login(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onError,
               std::function<void()> onCancelled) override {
        // Only the chosen branch is evaluated, so the callbacks are moved once.
        on ? Base::Login(lifetime, std::move(onSuccess), std::move(onError), std::move(onCancelled))
           : built.Login(lifetime, std::move(onSuccess), std::move(onError), std::move(onCancelled));
    }
    void LogOut() override { on ? Base::LogOut() : built.LogOut(); }
    void Init(LifetimeRef lifetime, std::function<void()> onInit) override {
        on ? Base::Init(lifetime, std::move(onInit)) : built.Init(lifetime, std::move(onInit));
    }
    bool IsInitialized() const override { return on ? Base::IsInitialized() : built.IsInitialized(); }
    IFacebookUpdater& Updater() override { return on ? Base::Updater() : built.Updater(); }
    IRequestUpdater& RequestUpdater() override { return on ? Base::RequestUpdater() : built.RequestUpdater(); }
    Vantor::ICarFacebookServiceHelper& ServiceHelper() override {
        return on ? Base::ServiceHelper() : built.ServiceHelper();
    }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AppEventParameters& parameters) override {
        on ? Base::LogAppEvent(name, valueToSum, parameters) : built.LogAppEvent(name, valueToSum, parameters);
    }
    void LogPurchase(float amount, std::string_view currency, std::string_view packageName) override {
        on ? Base::LogPurchase(amount, currency, packageName) : built.LogPurchase(amount, currency, packageName);
    }

    ICarFacebookService& built;
    bool on = false;
};

// The flag goes first, so that the game already counts as signed in while the login is handled.
// The reload comes after the link is confirmed and loads the linked profile. Two games that call
// this share the id 1001 and so end up on one profile.
void SignIn(Launched& game, SignedIn& social) {
    ICarServices& services = game.Services();
    social.on = true;
    bool linked = false;
    services.ZEBGameStateProvider().HandleSocialLogin("1001", NetworkProvider::SIWA, [&] { linked = true; });
    game.WaitUntil([&] { return linked; }, "the sign-in");
    Reload(game);
}

// Subscribes before saving so that the event cannot be missed. A save may also report false, which
// is not enough: the wait ends at the first true, and the |= keeps that even if a false follows.
void Sync(Launched& game) {
    IGameStateService& states = game.ApplicationServices().GameStateService();
    const Lifetime waiting;
    bool synchronized = false;
    states.OnSave().Subscribe(waiting, [&](bool saved) { synchronized |= saved; });
    states.SaveAndSync();
    game.WaitUntil([&] { return synchronized; }, "the cloud save");
}

// Both games talk over real sockets to one server. The tablet takes over the phone's scores by
// signing in, then both change them without seeing each other's save, so the second save
// conflicts.
TEST(StartupSignedIn, TwoDevicesOnOneProfileConflictAndMergeOverRealHttp) {
    const ServerFolder folder;
    const Server::HttpServer server(folder.Options(), {});
    const LaunchSettings launch{server.Address(), Online().serverSecret, ""};
    SignedIn* phoneSocial = nullptr;
    SignedIn* tabletSocial = nullptr;
    const auto useNetwork = [](SignedIn** social) {
        return [social](Launched& game) {
            // Leaves the in-process answers for the network, before the start sends its first
            // request.
            game.Platform().Http().UseNetwork();
            SignedIn::AddTo(game, social);
        };
    };

    Launched phone({.seed = 1}, launch, useNetwork(&phoneSocial));
    SignIn(phone, *phoneSocial);
    phone.State().playerProgress.scores = {100, 200, -1};
    Sync(phone);

    Launched tablet({.seed = 2}, launch, useNetwork(&tabletSocial));
    SignIn(tablet, *tabletSocial);
    EXPECT_EQ(tablet.State().playerProgress.scores, (std::vector{100, 200, -1}));

    phone.State().playerProgress.scores = {100, 200, 300, -1};
    Sync(phone);
    // Based on the older state, without the phone's 300. The conflict costs one resolve, which
    // keeps the better score at each position: 900 over 100, 200 on both sides, and 300 from the
    // phone alone.
    tablet.State().playerProgress.scores = {900, 200, -1};
    Sync(tablet);
    EXPECT_EQ(tablet.RequestsFor("/resolve"), 1);

    // The tablet got the merged scores with its own save; the phone learns of them by loading
    // again.
    Reload(phone);
    for (Launched* game : {&phone, &tablet}) {
        EXPECT_EQ(game->State().playerProgress.scores, (std::vector{900, 200, 300, -1}));
    }
}

TEST(StartupSignedIn, TheLevelIsSentAndAFailedRefreshEndsOnlyItsOwnChain) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    SignedInFacebook* facebook = nullptr;
    Launched game({}, Online(), [&](Launched& game) {
        game.Serve(backend);
        MakeDouble<ICarFacebookService, SignedInFacebook>(game.ServiceDoubles(), &facebook);
    });
    // The first loading is over and ran without the network, so the reload below is the first to
    // see a signed-in player.
    facebook->on = true;
    // The server takes a level under the network's id from the profile that holds it, as signing in links it.
    const std::string token = game.ApplicationServices().Framework().Profile().DeviceToken();
    const std::vector<std::pair<std::string, std::string>> device{{"Authorization", Online().serverSecret},
                                                                  {"X-Device-Token", token}};
    // Asks for a session with the game's own device token, which yields the id of the profile that
    // the game already uses.
    const Server::JsonDocument session =
        Server::JsonDocument::Parse(backend.Handle({"POST", "/profiles/session", device, "{}"}).body);
    const std::string profile = session.Root()["playerId"].AsString();
    // Written straight into the database that the backend uses, and before the reload, which sends
    // the level under this id.
    Server::Database(folder.Options().database, folder.Options().dataFolder).Write([&](Server::Sql& db) {
        db.Execute("INSERT INTO sign_ins VALUES ('Facebook', '1001', ?)", {profile});
    });
    Reload(game);
    game.Step(2);
    // The stages of successive loadings add up: 2047 from the launch and 1279 from the reload. The
    // reload falls short by 768, as the failed refresh ends its own chain while the others run to
    // their end.
    EXPECT_EQ(game.Stage(), 2047 + 1279);
    // The level did reach the server despite the failed refresh: asked for the id, it answers with
    // level 1.
    const auto levels = backend.Handle({"POST", "/game/levels/", device, R"({"ids": "1001"})"});
    EXPECT_EQ(levels.body, R"([{"Id":"1001","Level":"1"}])");
}

// The launch makes the first run. The first Load starts a second, and the three calls that arrive
// during it are folded into one third run, which shares its completion. That gives three times
// 2047 but two completions.
TEST(StartupSignedIn, LoadsDuringARunMakeOneMoreRunAndOneCompletion) {
    Launched game({});
    for (int i = 0; i < 4; ++i) game.ApplicationServices().UpdateService().Load();
    game.Run(3);
    EXPECT_EQ(game.completions, 2);
    EXPECT_EQ(game.Stage(), 3 * 2047);
}

}  // namespace

}  // namespace Vantor
