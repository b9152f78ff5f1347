#pragma once

#include "server/http_server.h"
#include "server/routes.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {

/// One carpool-server over real HTTP, as the game reaches it.
struct OneServer {
    /// On the games' calendar, so that the star race's season ends when the pictures say.
    static Server::BackendOptions Options(const ServerFolder& folder) {
        Server::BackendOptions options = folder.Options();
        options.clock = [] { return std::int64_t{1'767'614'400}; };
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

/// The server runs the star race too, whose intro greets a player on the map first.
inline void CloseStarRaceIntro(PlayingGame& game) {
    game.Tap("StarRaceIntroPopup/Close");
    game.WaitUntilGone("StarRaceIntroPopup");
}

}  // namespace Vantor
