/*
 * Runs real HTTP servers on a shared PostgreSQL database behind an nginx process with the shipped
 * configuration, and checks what a client meets through that proxy. Each test starts the servers
 * before nginx, because nginx's configuration is written from their addresses, and then sends its
 * requests to nginx's own plain or TLS port. Stored files are compared with the tree on disk,
 * while saves and accounts go through whichever server nginx picks. Declaration order also sets
 * the teardown: nginx stops first, then the servers, then the database and the folder they use.
 */
#include <gmock/gmock.h>

#include "gameplay/level/board_data.h"
#include "server/http_server.h"
#include "server/routes.h"
#include "shared/storage/compression.h"
#include "shared/storage/json_writer.h"
#include "shared/storage/sqlite.h"
#include "tests/server/databases.h"
#include "tests/server/storage_nginx.h"
#include "tools/load/load_run.h"

namespace Vantor {
namespace {

using namespace Server;
using testing::HasSubstr;
using testing::Not;

// nginx serves the baked storage and balances two servers on one PostgreSQL database, as a deployment does.
TEST(DeployedStorage, NginxServesTheStorageToHoldersOfTheSecretAndTheRestFromEitherServer) {
    const Testing::TemporaryFolder folder;
    const Testing::TestDatabase database("postgresql");
    // The secret holds a quote, a dollar sign and regex characters, so it must pass unchanged
    // through the environment file and nginx_secret.sh into nginx's configuration for the requests
    // below to match it.
    const BackendOptions options{.secret = "s3cret\"$x.*(", .dataFolder = folder / "data", .database = database.Url()};
    const HttpServer servers[] = {{options, {}}, {options, {}}};
    const auto hostOf = [](const HttpServer& server) {
        return server.Address().substr(server.Address().find("//") + 2);
    };
    const Testing::StorageNginx nginx(options.secret, {hostOf(servers[0]), hostOf(servers[1])});

    httplib::Client client(nginx.Address());
    // Takes the first entry of live, which must therefore hold at least one folder; iteration
    // order is unspecified if there are more.
    const std::string versions =
        std::filesystem::directory_iterator(Testing::BuildFolder() / "data/storage/live")->path().filename().string();
    const std::string file = "/storage/live/" + versions + "/versions.json";
    const auto stored = client.Get(file, {{"Authorization", options.secret}});
    ASSERT_TRUE(stored) << nginx.Log();
    EXPECT_EQ(stored->status, 200);
    // substr(1) drops the leading slash: an absolute right-hand operand of the path's / operator
    // would replace the build folder instead of extending it.
    EXPECT_EQ(stored->body, ReadFile(Testing::BuildFolder() / "data" / file.substr(1)));
    EXPECT_EQ(stored->get_header_value("Content-Type"), "application/octet-stream");
    // A mere prefix of the secret and a copy that differs only in the case of its first letter are
    // refused too, so the match is whole and case-sensitive.
    for (const std::string& secret : {std::string(), std::string("s3cret"), "S" + options.secret.substr(1)}) {
        EXPECT_EQ(client.Get(file, {{"Authorization", secret}})->status, 401) << secret;
    }
    // nginx serves from data/ under its prefix, so two steps up from storage/ lead to nginx.conf
    // and secret.conf, which do exist there. A 200 would mean that the path had escaped the root,
    // whether its dots were plain or percent-encoded.
    for (const std::string& path : {"/storage/live/", "/storage/live/none.json", "/storage/../../nginx.conf",
                                    "/storage/%2e%2e/%2e%2e/secret.conf"}) {
        EXPECT_THAT(client.Get(path, {{"Authorization", options.secret}})->status, testing::AnyOf(400, 404)) << path;
    }

    // Saves go through either server, and each reads what the other wrote.
    const httplib::Headers device{{"Authorization", options.secret}, {"X-Device-Token", std::string(64, 'a')}};
    const auto session = client.Post("/profiles/session", device, "{}", "application/json");
    ASSERT_EQ(session->status, 200) << session->body;
    const std::string data = "/profiles/" + JsonDocument::Parse(session->body).Root()["playerId"].AsString() + "/data";
    // Each save names the revision it replaces and the read returns one more: save 0 sends 0 and
    // reads 1, save 3 sends 3 and reads 4. A server that missed the other's write would show an
    // older revision.
    for (int save = 0; save < 4; ++save) {
        const auto body = fmt::format(R"({{"data": "{}", "revision": {}}})", save, save);
        EXPECT_EQ(client.Put(data, device, body, "application/json")->status, 200) << save;
        EXPECT_EQ(client.Get(data, device)->body, fmt::format(R"({{"data":"{}","revision":{}}})", save, save + 1));
    }
    EXPECT_EQ(client.Get("/game/time")->status, 401);

    // The largest save escapes to nearly 6 MB of JSON, and still reaches a server.
    const std::string largest = std::string(2'000'000, '"') + std::string(2'190'000, 'a');
    // Revision 4 is what the four saves above left. Each of the 2,000,000 quotes becomes two
    // bytes, so 4,190,000 characters grow to 6,190,000 bytes before the few around them.
    const std::string body =
        JsonWriter().BeginObject().Key("data").String(largest).Key("revision").Integer(4).EndObject().Text();
    ASSERT_GT(body.size(), 5'900'000);
    const auto saved = client.Put(data, device, body, "application/json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200) << saved->body;
    // The doubled and trailing slashes check that another spelling of a hidden path is hidden as
    // well.
    for (const char* check : {"/health", "/ready", "/metrics", "//metrics/"}) {
        EXPECT_EQ(client.Get(check)->status, 404) << check << ": for the operator's machines alone";
    }
    const std::string log = nginx.AccessLog();
    EXPECT_THAT(log, testing::ContainsRegex("PUT 200 [0-9]+ [0-9.]+ id=[0-9a-f]+ upstream=127.0.0.1:[0-9]+ status=200 "
                                            "connect=[0-9.]+ header=[0-9.]+ response=[0-9.]+"));
    // The log may hold neither the secret nor the profile paths, which carry player ids, although
    // the requests above sent both.
    EXPECT_THAT(log, Not(HasSubstr(options.secret)));
    EXPECT_THAT(log, Not(HasSubstr("/profiles/")));

    const Tools::LoadReport load = Tools::RunLoad({nginx.Address(), options.secret, 4, 200, std::chrono::seconds(30)});
    EXPECT_EQ(load.Requests(), 200);
    EXPECT_EQ(load.Errors(), 0) << Tools::Describe(load);
}

// A request over TLS that trusts nginx's own certificate alone: its status and its body.
std::pair<long, std::string> AskOverTls(const Testing::StorageNginx& nginx, const std::string& path,
                                        const std::vector<std::string>& headers, const std::string& body = "") {
    // A failed handshake or an untrusted certificate arrives as a negative libcurl code in place
    // of the status, so a check for 200 also covers TLS. A body that isn't empty turns the request
    // into a POST.
    const auto answer = Testing::AskWithCurl(nginx.TlsAddress() + path, headers, body, nginx.Certificate());
    return {answer.status, answer.body};
}

// The friends' pictures are addressed as the device reached nginx: the scheme, the host and the port.
TEST(DeployedStorage, NginxTellsTheServersHowTheDeviceCameOverTlsAndPlainHttp) {
    const Testing::TemporaryFolder folder;
    const Testing::TestDatabase database("postgresql");
    const BackendOptions options{.secret = "secret", .dataFolder = folder / "data", .database = database.Url()};
    const HttpServer server(options, {});
    // With one upstream, the configuration's line for the second server is dropped.
    const Testing::StorageNginx nginx(options.secret, {server.Address().substr(server.Address().find("//") + 2)});

    const auto [made, account] = AskOverTls(nginx, "/social/accounts", {"Authorization: secret"},
                                            R"({"name": "Ann", "password": "secret-ann", "picture": 3})");
    ASSERT_EQ(made, 200) << account << nginx.Log();
    // Kept as a whole header line for libcurl. The plain request below needs the value alone and
    // cuts off the 16 characters of the name, colon and space.
    const std::string token = "X-Social-Token: " + JsonDocument::Parse(account).Root()["token"].AsString();
    const auto [asked, me] = AskOverTls(nginx, "/social/me?fields=picture", {"Authorization: secret", token});
    EXPECT_EQ(asked, 200);
    EXPECT_THAT(me, HasSubstr(nginx.TlsAddress() + "/social/pictures/"));

    httplib::Client plain(nginx.Address());
    const auto overPlain =
        plain.Get("/social/me?fields=picture", {{"Authorization", "secret"}, {"X-Social-Token", token.substr(16)}});
    ASSERT_TRUE(overPlain);
    EXPECT_THAT(overPlain->body, HasSubstr(nginx.Address() + "/social/pictures/"));
}

// Whichever serves them, players get the boards that the editor saved: nginx serves the tree that the servers write.
TEST(DeployedStorage, ABoardSavedThroughEitherServerIsServedByNginx) {
    namespace fs = std::filesystem;
    const Testing::TemporaryFolder folder;
    // The servers rewrite this tree, so it is a copy, and the baked one stays as the reference for
    // the last check. nginx gets the parent, served, as its root, since /storage/ is part of the
    // request path.
    const fs::path tree = folder / "served/storage";
    // A recursive copy creates the target folder itself but not its parents.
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
    // Under root, the tree is opened to nobody only once, here; files that the servers write later
    // must be readable to nginx by their own permissions.
    const Testing::StorageNginx nginx(options.secret, {hostOf(servers[0]), hostOf(servers[1])}, folder / "served");

    const std::string version = fs::directory_iterator(tree / "live")->path().filename().string();
    const std::string stored = "/storage/live/" + version;
    // Unpacks a boards.bin and returns its row with the lowest id, so that calls before and after
    // the save look at the same board. Both calls reuse one boards.db, which is closed when the
    // lambda returns; the table must not be empty.
    const auto boardsIn = [&](const std::string& packed) {
        WriteFile(folder / "boards.db", Decompress(packed));
        SqliteDatabase boards(folder / "boards.db", SqliteDatabase::Access::ReadOnly);
        return boards.Query("SELECT id, data FROM boards ORDER BY id LIMIT 1")[0];
    };
    const auto first = boardsIn(ReadFile(tree / ("live/" + version) / "boards.bin"));
    const auto id = std::to_string(first.Integer(0));
    auto board = Jastrel::Gameplay::BoardData::Parse(first.Text(1));
    // Changes the board, so that finding its text in the served file proves the save and not the
    // baked content.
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
    // Asks each server directly as well, so the one that didn't handle the save must also give the
    // same versions.json as nginx.
    for (const HttpServer& server : servers) {
        httplib::Client direct(server.Address());
        EXPECT_EQ(client.Get(stored + "/versions.json", editor)->body,
                  direct.Get(stored + "/versions.json", editor)->body);
    }
    // Matching answers alone could all be stale; differing from the baked file shows that the save
    // updated versions.json.
    EXPECT_NE(client.Get(stored + "/versions.json", editor)->body,
              ReadFile(Testing::BuildFolder() / "data" / stored.substr(1) / "versions.json"));
}

}  // namespace
}  // namespace Vantor
