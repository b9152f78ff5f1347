#include <gmock/gmock.h>

#include "gameplay/level/board_data.h"
#include "server/http_server.h"
#include "server/routes.h"
#include "shared/storage/compression.h"
#include "shared/storage/json_writer.h"
#include "shared/storage/sqlite.h"
#include "tests/server/databases.h"
#include "tests/server/storage_nginx.h"

namespace Vantor {
namespace {

using namespace Server;

// nginx serves the baked storage and balances two servers on one PostgreSQL database, as a deployment does.
TEST(DeployedStorage, NginxServesTheStorageToHoldersOfTheSecretAndTheRestFromEitherServer) {
    const Testing::TemporaryFolder folder;
    const Testing::TestDatabase database("postgresql");
    const BackendOptions options{.secret = "s3cret\"\\$x", .dataFolder = folder / "data", .database = database.Url()};
    const HttpServer servers[] = {{options, {}}, {options, {}}};
    const auto hostOf = [](const HttpServer& server) {
        return server.Address().substr(server.Address().find("//") + 2);
    };
    const Testing::StorageNginx nginx(options.secret, {hostOf(servers[0]), hostOf(servers[1])});

    httplib::Client client(nginx.Address());
    const std::string versions =
        std::filesystem::directory_iterator(Testing::BuildFolder() / "data/storage/live")->path().filename().string();
    const std::string file = "/storage/live/" + versions + "/versions.json";
    const auto stored = client.Get(file, {{"Authorization", options.secret}});
    ASSERT_TRUE(stored) << nginx.Log();
    EXPECT_EQ(stored->status, 200);
    EXPECT_EQ(stored->body, ReadFile(Testing::BuildFolder() / "data" / file.substr(1)));
    EXPECT_EQ(stored->get_header_value("Content-Type"), "application/octet-stream");
    for (const std::string& secret : {std::string(), std::string("s3cret"), "S" + options.secret.substr(1)}) {
        EXPECT_EQ(client.Get(file, {{"Authorization", secret}})->status, 401) << secret;
    }
    for (const std::string& path : {"/storage/live/", "/storage/live/none.json", "/storage/../../nginx.conf",
                                    "/storage/%2e%2e/%2e%2e/secret.conf"}) {
        EXPECT_THAT(client.Get(path, {{"Authorization", options.secret}})->status, testing::AnyOf(400, 404)) << path;
    }

    // Saves go through either server, and each reads what the other wrote.
    const httplib::Headers device{{"Authorization", options.secret}, {"X-Device-Token", std::string(64, 'a')}};
    const auto session = client.Post("/profiles/session", device, "{}", "application/json");
    ASSERT_EQ(session->status, 200) << session->body;
    const std::string data = "/profiles/" + JsonDocument::Parse(session->body).Root()["playerId"].AsString() + "/data";
    for (int save = 0; save < 4; ++save) {
        const auto body = fmt::format(R"({{"data": "{}", "revision": {}}})", save, save);
        EXPECT_EQ(client.Put(data, device, body, "application/json")->status, 200) << save;
        EXPECT_EQ(client.Get(data, device)->body, fmt::format(R"({{"data":"{}","revision":{}}})", save, save + 1));
    }
    EXPECT_EQ(client.Get("/game/time")->status, 401);
}

// Whichever serves them, players get the boards that the editor saved: nginx serves the tree that the servers write.
TEST(DeployedStorage, ABoardSavedThroughEitherServerIsServedByNginx) {
    namespace fs = std::filesystem;
    const Testing::TemporaryFolder folder;
    const fs::path tree = folder / "served/storage";
    fs::create_directories(tree.parent_path());
    fs::copy(Testing::BuildFolder() / "data/storage", tree, fs::copy_options::recursive);
    const Testing::TestDatabase database("postgresql");
    const BackendOptions options{.secret = "secret",
                                 .dataFolder = folder / "data",
                                 .database = database.Url(),
                                 .designerKey = "designer",
                                 .storage = tree};
    const HttpServer servers[] = {{options, {}}, {options, {}}};
    const auto hostOf = [](const HttpServer& server) {
        return server.Address().substr(server.Address().find("//") + 2);
    };
    const Testing::StorageNginx nginx(options.secret, {hostOf(servers[0]), hostOf(servers[1])}, folder / "served");

    const std::string version = fs::directory_iterator(tree / "live")->path().filename().string();
    const std::string stored = "/storage/live/" + version;
    const auto boardsIn = [&](const std::string& packed) {
        WriteFile(folder / "boards.db", Decompress(packed));
        SqliteDatabase boards(folder / "boards.db", SqliteDatabase::Access::ReadOnly);
        return boards.Query("SELECT id, data FROM boards ORDER BY id LIMIT 1")[0];
    };
    const auto first = boardsIn(ReadFile(tree / ("live/" + version) / "boards.bin"));
    const auto id = std::to_string(first.Integer(0));
    auto board = Jastrel::Gameplay::BoardData::Parse(first.Text(1));
    board.moves += 7;

    httplib::Client client(nginx.Address());
    const httplib::Headers editor{{"Authorization", options.secret}, {kDesignerKeyHeader, options.designerKey}};
    const std::string body =
        JsonWriter().BeginObject().Key("id").String(id).Key("data").String(board.ToString()).EndObject().Text();
    const auto saved = client.Post("/content-data/boards/" + id, editor, body, "application/json");
    ASSERT_TRUE(saved) << nginx.Log();
    EXPECT_EQ(saved->status, 200) << saved->body;

    const auto boards = client.Get(stored + "/boards.bin", editor);
    ASSERT_EQ(boards->status, 200);
    const auto served = boardsIn(boards->body);
    EXPECT_EQ(std::to_string(served.Integer(0)), id);
    EXPECT_EQ(served.Text(1), board.ToString());
    for (const HttpServer& server : servers) {
        httplib::Client direct(server.Address());
        EXPECT_EQ(client.Get(stored + "/versions.json", editor)->body,
                  direct.Get(stored + "/versions.json", editor)->body);
    }
    EXPECT_NE(client.Get(stored + "/versions.json", editor)->body,
              ReadFile(Testing::BuildFolder() / "data" / stored.substr(1) / "versions.json"));
}

}  // namespace
}  // namespace Vantor
