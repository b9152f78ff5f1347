#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "server/http_server.h"
#include "server/routes.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {

/// One carpool-server over real HTTP, as the game reaches it.
struct OneServer {
    /// What the level editor saves boards with.
    static constexpr char kDesignerKey[] = "the-designers-own-key";

    /// On the games' calendar, so that the star race's season ends when the pictures say.
    static Server::BackendOptions Options(const ServerFolder& folder) {
        Server::BackendOptions options = folder.Options();
        options.clock = [] { return std::int64_t{1'767'614'400}; };
        options.designerKey = kDesignerKey;
        return options;
    }

    ServerFolder folder;
    Server::HttpServer server{Options(folder), {}};
    LaunchSettings launch{server.Address(), Online().serverSecret, ""};

    void Befriend(const std::string& one, const std::string& other) const {
        Operate([&](Server::Sql& db) { Server::Befriend(db, one, other); });
    }

    /// Runs `work` on the server's database, as its operator's commands do.
    template <class Work>
    void Operate(Work work) const {
        Server::Database database("", folder.root.Path());
        database.Write(work);
    }
};

constexpr char kConnect[] = "FacebookLoginPopup/MainWindow/Content/FbConnector/ConnectButton";
constexpr char kSignInPage[] = "SignInPage/MainWindow";

/// On the network's page, which is open: a name and password typed there, as a player does. Then the reward of a
/// first sign-in on the device, which is shown, is taken.
inline void SignInOnThePage(PlayingGame& game, const std::string& name, bool isNew, int pictureSteps = 0,
                            const std::string& password = "") {
    const std::string page = kSignInPage;
    game.Tap(page + "/Content/Name");
    game.Type(name);
    game.Tap(page + "/Content/Password");
    game.Type(password.empty() ? "secret-of-" + name : password);
    for (int i = 0; i < pictureSteps; ++i) game.Tap(page + "/Content/Pictures/Next");
    game.Tap(page + (isNew ? "/CreateButton" : "/SignInButton"));
    game.WaitUntilGone("SignInPage");
    game.WaitUntil([&] { return game.Services().SocialService().IsLoggedIn(); }, "the sign-in");
    game.WaitUntilGone("FacebookLoginPopup", 20'000);
    game.WaitUntil([&] { return !game.Views().Elements().Throbber().IsActive(); }, "the synchronisation", 20'000);
    game.Run(1);
    if (game.IsShown("EventYourReward")) {
        game.Tap("EventYourReward/MainWindow/OkButton");
        game.WaitUntilGone("EventYourReward");
    }
}

/// The sign-in popup, opened as the settings' button does, and the network's page behind its button.
inline void OpenSignInPage(PlayingGame& game) {
    game.Views().Popups().Social().ShowFbLoginPopup({}, OpenActionType::Click);
    game.Tap(kConnect);
    game.WaitFor(kSignInPage);
}

/// By tapping, as a player does: the sign-in popup, the network's page, and a name and password typed there.
inline void SignIn(PlayingGame& game, const std::string& name, bool isNew, int pictureSteps = 0,
                   const std::string& password = "") {
    OpenSignInPage(game);
    SignInOnThePage(game, name, isNew, pictureSteps, password);
}

/// The server runs the star race too, whose intro greets a player on the map first.
inline void CloseStarRaceIntro(PlayingGame& game) {
    game.Tap("StarRaceIntroPopup/Close");
    game.WaitUntilGone("StarRaceIntroPopup");
}

}  // namespace Vantor
