#include <gmock/gmock.h>

#include "server/http_server.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/server/postgres_cluster.h"
#include "tests/server/storage_nginx.h"

namespace Vantor {
namespace {

constexpr int kLevel = 10;

// As players meet it: nginx hands out the baked content and balances two servers that share one PostgreSQL database.
TEST(DeployedGame, PlaysALevelWithItsContentFromNginxAndItsProfileOnTwoServers) {
    const Testing::PostgresCluster cluster;
    const TemporaryFolder folder;
    const Server::BackendOptions options{
        .secret = "deployed-secret", .dataFolder = folder / "data", .database = cluster.Url()};
    const Server::HttpServer servers[] = {{options, {}}, {options, {}}};
    std::vector<std::string> upstreams;
    for (const auto& server : servers) upstreams.push_back(server.Address().substr(server.Address().find("//") + 2));
    const Testing::StorageNginx nginx(options.secret, upstreams);

    PlayingGame game(kLevel, {}, HeadlessOptions().size, {nginx.Address(), options.secret, ""});
    const auto asked = [&](std::string_view part) {
        const auto& requests = game.Platform().Http().Requests();
        return std::count_if(requests.begin(), requests.end(), [&](const Engine::HttpRequest& request) {
            return request.url.starts_with(nginx.Address()) && Contains(request.url, part);
        });
    };
    EXPECT_GE(asked("/versions.json"), 1) << nginx.Log();
    EXPECT_GE(asked("/profiles/session"), 1);

    game.Tap("StarRaceIntroPopup/Close");  // the servers run the star race too, whose intro greets the player
    game.PlaySolution(kLevel);
    EXPECT_EQ(game.WaitForResult(), GameResult::Won);
    EXPECT_EQ(game.State().Level(), kLevel + 1);
}

}  // namespace
}  // namespace Vantor
