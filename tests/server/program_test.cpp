#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "server/database.h"
#include "shared/app_version.h"
#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "shared/text.h"
#include "tests/server/databases.h"
#include "tests/support/processes.h"

namespace Vantor {
namespace {

using namespace Jastrel::Shared;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kSecret = "open-sesame-seeds-of-the-test";

std::vector<std::string> ServerCommand(const std::filesystem::path& folder, std::vector<std::string> more = {}) {
    std::vector<std::string> command{Testing::BuildFolder() / "bin/carpool-server", "--data-dir", folder};
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

class RunningServer : public Testing::Process {
public:
    explicit RunningServer(const std::filesystem::path& folder, const std::string& secret = kSecret,
                           const std::vector<std::string>& options = {})
        : Process(WithSecret(secret, ServerCommand(folder, {"--port", "0"}), options)) {}

    std::string Address() const {
        for (int tries = 0; tries < 3000 && Output().find('\n') == std::string::npos; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string line = Output().substr(0, Output().find('\n'));
        const auto begin = line.find("http");
        return line.substr(begin, line.find(": ", begin) - begin);
    }

private:
    static std::vector<std::string> WithSecret(const std::string& secret, std::vector<std::string> command,
                                               const std::vector<std::string>& options) {
        command.insert(command.end(), options.begin(), options.end());
        command.insert(command.begin(), {"env", "CARPOOL_SECRET=" + secret});
        return command;
    }
};

class Device {
public:
    Device(const std::string& address, int number) : client_(address) {
        client_.set_read_timeout(60);
        client_.set_default_headers({{"Authorization", kSecret}, {"X-Device-Token", fmt::format("{:064}", number)}});
        const auto session = Patiently([&] { return client_.Post("/profiles/session", "{}", "application/json"); });
        if (session) playerId_ = JsonDocument::Parse(session->body).Root()["playerId"].AsString();
        path_ = "/profiles/" + playerId_ + "/data";
    }

    const std::string& PlayerId() const { return playerId_; }

    /// The answer's body, or an empty text without an answer.
    std::string Get(const std::string& path) {
        const auto answer = Patiently([&] { return client_.Get(path); });
        return answer ? answer->body : "";
    }

    /// The answer's status, or 0 without an answer.
    int Post(const std::string& path, const std::string& body) {
        const auto answer = Patiently([&] { return client_.Post(path, body, "application/json"); });
        return answer ? answer->status : 0;
    }

    int Put(const std::string& body) {
        const auto answer = Patiently([&] { return client_.Put(path_, body, "application/json"); });
        return answer ? answer->status : 0;
    }

    std::string Get() {
        const auto answer = Patiently([&] { return client_.Get(path_); });
        return answer ? answer->body : "no answer";
    }

private:
    // A hundred devices on one address are more than the server takes at once from one, so they do as the game does
    // with a busy server: ask again a little later, for up to half a minute on a slow machine. A connection that the
    // server closed at once, as it does past its limits, is no answer: it is asked again too.
    template <class Send>
    static httplib::Result Patiently(Send send) {
        for (int tries = 1;; ++tries) {
            auto answer = send();
            if ((answer && answer->status != 503) || tries == 3000) return answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    httplib::Client client_;
    std::string playerId_;
    std::string path_;
};

// Every client may try keys as fast as the network carries them.
TEST(ServerStart, RefusesToStartWithoutASecretOrWithAShortOrPlainKey) {
    const struct {
        const char* secret;
        const char* designerKey;
        const char* said;
    } cases[] = {
        {"", "", "set CARPOOL_SECRET"},
        {"fifteen-letters", "", "CARPOOL_SECRET has 15 characters, and needs at least 16"},
        {kSecret, "a-short-one", "CARPOOL_DESIGNER_KEY has 11 characters, and needs at least 16"},
        // Long enough, of too few characters to be hard to guess.
        {"                ", "", "CARPOOL_SECRET has 1 different characters, and needs at least 6"},
        {kSecret, "aaaaaaaaaaaaaaaa", "CARPOOL_DESIGNER_KEY has 1 different characters, and needs at least 6"},
        {kSecret, "abcdeabcdeabcdea", "CARPOOL_DESIGNER_KEY has 5 different characters, and needs at least 6"},
    };
    for (const auto& c : cases) {
        const Testing::TemporaryFolder folder;
        Testing::Process server(
            {"env", fmt::format("CARPOOL_SECRET={}", c.secret), fmt::format("CARPOOL_DESIGNER_KEY={}", c.designerKey),
             Testing::BuildFolder() / "bin/carpool-server", "--data-dir", folder.Path(), "--port", "0"});
        // A server that started after all is stopped, so that the test ends.
        for (int tries = 0; tries < 1000 && server.Output().empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_THAT(server.Output(), HasSubstr(c.said));
        EXPECT_EQ(server.Output().starts_with("Listening") ? server.Terminate() : server.Wait(), 1) << c.said;
    }
    const Testing::TemporaryFolder folder;
    RunningServer server(folder.Path(), "sixteen-letters!");
    EXPECT_THAT(server.Address(), testing::StartsWith("http://")) << server.Output();
}

// The server's folder and database, on each backend.
struct ServerProgram : testing::TestWithParam<std::string> {
    // A client that writes to a connection which the server has closed hears of it from the write, and lives on.
    ServerProgram() { std::signal(SIGPIPE, SIG_IGN); }

    /// The options that name the database, before `more`.
    std::vector<std::string> On(std::vector<std::string> more = {}) const {
        if (!database.Url().empty()) more.insert(more.begin(), {"--database", database.Url()});
        return more;
    }

    Testing::TemporaryFolder folder;
    Testing::TestDatabase database{GetParam()};
};

TEST_P(ServerProgram, KeepsEveryAcknowledgedWriteOfAHundredClientsAcrossAKill) {
    constexpr int kClients = 100;
    RunningServer first(folder.Path(), kSecret, On());
    std::vector<std::jthread> clients;
    clients.reserve(kClients);
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([client, address = first.Address()] {
            Device device(address, client);
            for (int save = 0; save < 3; ++save) {
                EXPECT_EQ(device.Put(fmt::format(R"({{"data": "{}/{}", "revision": {}}})", client, save, save)), 200);
            }
        });
    }
    clients.clear();
    first.Kill();

    RunningServer second(folder.Path(), kSecret, On());
    for (int client = 0; client < kClients; ++client) {
        EXPECT_EQ(Device(second.Address(), client).Get(), fmt::format(R"({{"data":"{}/2","revision":3}})", client));
    }
    EXPECT_EQ(Device(second.Address(), 0).Put(std::string(10 << 20, ' ')), 413);
    EXPECT_EQ(httplib::Client(second.Address()).Get("/game/time")->status, 401);
    EXPECT_EQ(second.Terminate(), 0);
    EXPECT_THAT(second.Output(), HasSubstr("GET /profiles/{playerId}/data 200"));
    EXPECT_THAT(second.Output(), Not(HasSubstr(kSecret)));
}

TEST_P(ServerProgram, KeepsEveryAcknowledgedScoreAcrossAKillMidLoad) {
    constexpr int kClients = 40;
    // A season of a century, so that none ends during the test.
    const std::vector<std::string> options = On({"--season-seconds", "3153600000"});
    RunningServer first(folder.Path(), kSecret, options);
    std::vector<std::atomic<int>> acknowledged(kClients);
    std::vector<std::jthread> clients;
    clients.reserve(kClients);
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client, address = first.Address()] {
            Device device(address, client);
            const std::string league = "/leagues/league/StarRace";
            const int season = JsonDocument::Parse(device.Get(league)).Root()["seasonNumber"].AsInt();
            const std::string path = league + "/players/" + device.PlayerId() + "/setScore";
            // Each score is one more than the last, until the server is gone.
            for (int score = 1;
                 device.Post(path, fmt::format(R"({{"score": {}, "season": {}}})", score, season)) == 200; ++score) {
                acknowledged[client] = score;
            }
        });
    }
    const auto allBusy = [&] {
        return std::all_of(acknowledged.begin(), acknowledged.end(), [](const auto& score) { return score >= 5; });
    };
    for (int waited = 0; !allBusy() && waited < 3000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    first.Kill();
    clients.clear();

    RunningServer second(folder.Path(), kSecret, options);
    for (int client = 0; client < kClients; ++client) {
        Device device(second.Address(), client);
        const std::string bucket = "/leagues/league/StarRace/players/" + device.PlayerId() + "/bucket";
        const JsonDocument answer = JsonDocument::Parse(device.Get(bucket));
        const int last = acknowledged[client];
        ASSERT_GT(last, 0) << client;
        // The post in flight at the kill may have been kept or not.
        EXPECT_THAT(answer.Root()["currentUser"]["score"].AsInt(), testing::AnyOf(last, last + 1)) << client;
    }
}

TEST_P(ServerProgram, AQueuedCompensationComesWithEveryPullUntilAcknowledged) {
    const auto compensate = [&](const std::string& message) {
        Testing::Process command(
            ServerCommand(folder.Path(), On({"compensate", "--player", "analytics-7", "--message", message})));
        const int exitCode = command.Wait();
        return std::pair(exitCode, command.Output());
    };
    EXPECT_EQ(compensate(R"({"name": "Sorry", "coins": 100, "inf_lives": 2})"), std::pair(0, std::string("1\n")));
    EXPECT_EQ(compensate("[1]").first, 1);
    EXPECT_EQ(compensate("{").first, 1);

    RunningServer first(folder.Path(), kSecret, On());
    Device device(first.Address(), 1);
    const std::string channel = "/game/messages/analytics-7";
    for (int pull = 0; pull < 2; ++pull) {
        const JsonDocument messages = JsonDocument::Parse(device.Get(channel + "?subchannel=%24Rewards"));
        ASSERT_EQ(messages.Root().Items().size(), 1) << "pull " << pull;
        EXPECT_EQ(
            messages.Root().Items()[0].Text(),
            R"({"id":"1","type":"Reward","subchannel":"$Rewards","body":{"name":"Sorry","coins":100,"inf_lives":2}})");
    }
    EXPECT_EQ(device.Post(channel + "/ack", R"({"ids": ["1"]})"), 200);
    EXPECT_EQ(device.Get(channel), "[]");
    EXPECT_EQ(Device(first.Address(), 2).Get(channel), R"({"error":"another player's id"})");
    first.Kill();

    RunningServer second(folder.Path(), kSecret, On());
    EXPECT_EQ(Device(second.Address(), 1).Get(channel), "[]");
}

// A server that is older than the database's schema would misread it, and must neither change nor serve it.
TEST_P(ServerProgram, MigratesOnAskingAndRefusesASchemaNewerThanItKnows) {
    const auto run = [&](const std::string& command) {
        Testing::Process process(ServerCommand(folder.Path(), On({command})));
        const int exitCode = process.Wait();
        return std::pair(exitCode, process.Output());
    };
    const std::string known = std::to_string(Server::Migrations().size());
    if (GetParam() == "sqlite") {
        EXPECT_EQ(run("status").first, 1) << "there is no database yet";
        EXPECT_FALSE(std::filesystem::exists(folder / "server.db"));
    } else {
        EXPECT_THAT(run("status"), testing::Pair(0, HasSubstr("at version 0 of this server's " + known)));
    }
    EXPECT_THAT(run("migrate"), testing::Pair(0, HasSubstr("at version " + known + " of this server's " + known)));
    EXPECT_THAT(run("status"), testing::Pair(0, HasSubstr("at version " + known + " of")));

    Server::Database(database.Url(), folder.Path()).Write([&](Server::Sql& db) {
        db.Execute("INSERT INTO schema_versions VALUES (?)",
                   {static_cast<std::int64_t>(Server::Migrations().size() + 1)});
    });
    for (const char* command : {"migrate", "status"}) {
        EXPECT_THAT(run(command), testing::Pair(1, HasSubstr("newer server"))) << command;
    }
    RunningServer server(folder.Path(), kSecret, On());
    // It first says what it is, and then why it goes: only once the reason is out may it be waited for.
    for (int tries = 0; tries < 3000 && server.Output().find("newer server") == std::string::npos; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_THAT(server.Output(), HasSubstr("newer server"));
    EXPECT_EQ(server.Wait(), 1) << "it must not start";
}

// What the server says of itself: a line at its start, one at the signal and one at the end of its drain, its
// version among the metrics, and the route of a request that it refused for its secret.
TEST_P(ServerProgram, SaysWhatItIsAndDrainsOnAHangupAsOnAStop) {
    RunningServer server(folder.Path(), kSecret, On());
    const std::string address = server.Address();
    const std::string started = server.Output().substr(0, server.Output().find('\n'));
    EXPECT_THAT(started, HasSubstr(fmt::format("Carpool server {}, database ", BuildVersion())));
    EXPECT_THAT(started, HasSubstr("64 threads, connections 16 from an address and "));
    const std::string& url = database.Url();
    if (!url.empty()) {
        const std::string password = url.substr(url.find(':', 13) + 1, url.find('@') - url.find(':', 13) - 1);
        EXPECT_THAT(started, HasSubstr("with a pool of 20 connections"));
        EXPECT_THAT(started, Not(HasSubstr(password)));
    }
    EXPECT_EQ(httplib::Client(address).Get("/game/time")->status, 401);
    httplib::Client scraper(address);
    scraper.set_keep_alive(true);
    EXPECT_TRUE(Contains(scraper.Get("/metrics")->body,
                         fmt::format("carpool_build_info{{version=\"{}\"}} 1\n", BuildVersion())));

    server.Signal(SIGHUP);
    EXPECT_EQ(server.Wait(), 0) << "drained, not killed";
    const std::string output = server.Output();
    EXPECT_THAT(output, testing::ContainsRegex(" GET /game/time 401 "));
    EXPECT_THAT(output, HasSubstr("\nSIGHUP: taking no more connections, closing the idle ones"));
    EXPECT_THAT(output, testing::ContainsRegex(" stopped in [0-9]+ ms: answered 0 requests in flight, closed 1 idle"));
}

// The server's peak of memory, in bytes.
// A pull that held every message would take more than half a gigabyte here. The address sanitizer keeps what is
// freed in quarantine for a while, and so lets the peak rise further than the server itself asks for.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARPOOL_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef CARPOOL_ADDRESS_SANITIZER
constexpr std::int64_t kMostGrowth = std::int64_t{400} << 20;
#else
constexpr std::int64_t kMostGrowth = std::int64_t{100} << 20;
#endif

std::int64_t PeakMemory(int process) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process));
    const auto at = status.find("VmHWM:");
    return at == std::string::npos ? 0 : std::stoll(status.substr(at + 6)) * 1024;
}

// A device may post to its own channel: what it posts, what the channel holds and what a pull answers are bounded, and
// messages that an older server took beyond the bound are left unread.
TEST_P(ServerProgram, NoMessageOrPullTakesTheServersMemory) {
    const std::string channel = "analytics-1";
    Server::Database(database.Url(), folder.Path()).Write([&](Server::Sql& db) {
        for (int i = 0; i < 6; ++i) {
            db.Execute("INSERT INTO messages (channel, subchannel, type, body) VALUES (?, '', 'Reward', ?)",
                       {channel, fmt::format(R"({{"name": "{}"}})", std::string(8 << 20, 'o'))});
        }
    });
    RunningServer server(folder.Path(), kSecret, On());
    Device device(server.Address(), 1);
    const std::string path = "/game/messages/" + channel;
    const auto post = [&](std::size_t size) {
        return device.Post(path,
                           fmt::format(R"({{"type": "Reward", "body": {{"name": "{}"}}}})", std::string(size, 'm')));
    };
    const std::int64_t before = PeakMemory(server.Id());
    EXPECT_EQ(device.Get(path).size(), 2u) << "an older server's messages are left unread";

    for (int i = 0; i < 3; ++i) EXPECT_EQ(post(8 << 20), 413);
    EXPECT_EQ(post(16 << 10), 413) << "past the bound once its type is counted";
    for (int i = 0; i < 94; ++i) ASSERT_EQ(post(15'000), 200) << i;  // beside the six of an older server
    EXPECT_EQ(post(10), 409) << "the channel is full";
    for (int pull = 0; pull < 3; ++pull) {
        const std::string answer = device.Get(path);
        EXPECT_LT(answer.size(), 520'000u);
        EXPECT_EQ(JsonDocument::Parse(answer).Root().Items().size(), 34u);
    }
    const std::int64_t after = PeakMemory(server.Id());
    EXPECT_LT(after - before, kMostGrowth) << "from " << before << " to " << after;
    std::printf("The server's peak of memory: %.0f MB before, %.0f MB after\n", before / 1e6, after / 1e6);

    // What a pull leaves comes with the next, once the first are acknowledged.
    const JsonDocument first = JsonDocument::Parse(device.Get(path));
    std::string ids;
    for (const JsonReader& message : first.Root().Items())
        ids += (ids.empty() ? "\"" : ",\"") + message["id"].AsString() + "\"";
    EXPECT_EQ(device.Post(path + "/ack", "{\"ids\": [" + ids + "]}"), 200);
    EXPECT_EQ(JsonDocument::Parse(device.Get(path)).Root().Items()[0]["id"].AsString(),
              std::to_string(std::stoll(first.Root().Items().back()["id"].AsString()) + 1));
    EXPECT_EQ(post(10), 200) << "room again";
}

INSTANTIATE_TEST_SUITE_P(Backend, ServerProgram, Testing::kServerBackends, Testing::BackendName);

// The password stays off the command line, where every user of the machine could read it: libpq takes it from the
// environment, a password file or a service file.
TEST(ServerOnPostgres, TakesTheDatabasePasswordFromTheEnvironmentOrAFile) {
    const Testing::TestDatabase database("postgresql");
    const Testing::TemporaryFolder folder;
    // postgresql://carpool:PASSWORD@127.0.0.1:PORT/NAME
    const std::string& url = database.Url();
    const std::size_t colon = url.find(':', std::string("postgresql://").size());
    const std::size_t at = url.find('@');
    const std::string password = url.substr(colon + 1, at - colon - 1);
    const std::string bare = url.substr(0, colon) + url.substr(at);
    const std::string host = url.substr(at + 1, url.find('/', at) - at - 1);
    const std::string name = url.substr(url.rfind('/') + 1);
    WriteFile(folder / "pgpass", fmt::format("{}:{}:carpool:{}\n", host, name, password), Readers::Owner);
    WriteFile(folder / "services", fmt::format("[carpool]\nhost={}\nport={}\ndbname={}\nuser=carpool\n",
                                               host.substr(0, host.find(':')), host.substr(host.find(':') + 1), name));
    const struct {
        std::vector<std::string> environment;
        std::string database;
        int exitCode;
    } cases[] = {
        {{}, bare, 1},
        {{"PGPASSWORD=" + password}, bare, 0},
        {{"PGPASSFILE=" + (folder / "pgpass").string()}, bare, 0},
        {{"PGPASSFILE=" + (folder / "pgpass").string(), "PGSERVICEFILE=" + (folder / "services").string()},
         "postgresql://?service=carpool",
         0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> command{"env", "PGPASSFILE=/nonexistent"};
        command.insert(command.end(), c.environment.begin(), c.environment.end());
        for (const std::string& part : ServerCommand(folder / "data", {"--database", c.database, "migrate"})) {
            command.push_back(part);
        }
        Testing::Process migrate(command);
        EXPECT_EQ(migrate.Wait(), c.exitCode) << c.database << " " << migrate.Output();
    }
}

}  // namespace
}  // namespace Vantor
