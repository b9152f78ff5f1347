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

struct SignedIn final : EmptySocialService {
    bool IsLoggedIn() const override { return true; }
};

/// Its refresh fails.
struct SignedInFacebook final : EmptyFacebookService {
    bool IsLoggedIn() const override { return true; }
    std::string PlayerId() const override { return "1001"; }
};

void SignIn(Launched& game) {
    ICarServices& services = game.Services();
    services.Replace<ISocialService, SignedIn>();
    bool linked = false;
    services.ZEBGameStateProvider().HandleSocialLogin("1001", NetworkProvider::SIWA, [&] { linked = true; });
    game.WaitUntil([&] { return linked; }, "the sign-in");
    Reload(game);
}

void Sync(Launched& game) {
    IGameStateService& states = game.ApplicationServices().GameStateService();
    const Lifetime waiting;
    bool synchronized = false;
    states.OnSave().Subscribe(waiting, [&](bool saved) { synchronized |= saved; });
    states.SaveAndSync();
    game.WaitUntil([&] { return synchronized; }, "the cloud save");
}

TEST(StartupSignedIn, TwoDevicesOnOneProfileConflictAndMergeOverRealHttp) {
    const ServerFolder folder;
    const Server::HttpServer server(folder.Options(), {});
    const LaunchSettings launch{server.Address(), Online().serverSecret, ""};
    const auto useNetwork = [](Launched& game) { game.Platform().Http().UseNetwork(); };

    Launched phone({.seed = 1}, launch, useNetwork);
    SignIn(phone);
    phone.State().playerProgress.scores = {100, 200, -1};
    Sync(phone);

    Launched tablet({.seed = 2}, launch, useNetwork);
    SignIn(tablet);
    EXPECT_EQ(tablet.State().playerProgress.scores, (std::vector{100, 200, -1}));

    phone.State().playerProgress.scores = {100, 200, 300, -1};
    Sync(phone);
    tablet.State().playerProgress.scores = {900, 200, -1};
    Sync(tablet);
    EXPECT_EQ(tablet.RequestsFor("/resolve"), 1);

    Reload(phone);
    for (Launched* game : {&phone, &tablet}) {
        EXPECT_EQ(game->State().playerProgress.scores, (std::vector{900, 200, 300, -1}));
    }
}

TEST(StartupSignedIn, TheLevelIsSentAndAFailedRefreshEndsOnlyItsOwnChain) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    Launched game({}, backend);
    game.Services().Replace<ICarFacebookService, SignedInFacebook>();
    // The server takes a level under the network's id from the profile that holds it, as signing in links it.
    const std::string token = game.ApplicationServices().Framework().Profile().DeviceToken();
    const std::vector<std::pair<std::string, std::string>> device{{"Authorization", Online().serverSecret},
                                                                  {"X-Device-Token", token}};
    const Server::JsonDocument session =
        Server::JsonDocument::Parse(backend.Handle({"POST", "/profiles/session", device, "{}"}).body);
    const std::string profile = session.Root()["playerId"].AsString();
    Server::Database(folder.Options().database, folder.Options().dataFolder).Write([&](Server::Sql& db) {
        db.Execute("INSERT INTO sign_ins VALUES ('Facebook', '1001', ?)", {profile});
    });
    Reload(game);
    game.Step(2);
    EXPECT_EQ(game.Stage(), 2047 + 1279);
    const auto levels = backend.Handle({"POST", "/game/levels/", device, R"({"ids": "1001"})"});
    EXPECT_EQ(levels.body, R"([{"Id":"1001","Level":"1"}])");
}

TEST(StartupSignedIn, LoadsDuringARunMakeOneMoreRunAndOneCompletion) {
    Launched game({});
    for (int i = 0; i < 4; ++i) game.ApplicationServices().UpdateService().Load();
    game.Run(3);
    EXPECT_EQ(game.completions, 2);
    EXPECT_EQ(game.Stage(), 3 * 2047);
}

}  // namespace

}  // namespace Vantor
