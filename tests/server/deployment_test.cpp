#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include <gmock/gmock.h>
#include <libpq-fe.h>

#include "gameplay/level/board_data.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"
#include "tests/server/databases.h"
#include "tests/server/storage_nginx.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using namespace Jastrel::Shared;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Clock = std::chrono::steady_clock;

const fs::path kDeploy = Testing::SourceFolder() / "server/deploy";
// Where the unit finds the program; the rest of its paths lie below the test's own root.
constexpr std::string_view kInstalledProgram = "/opt/carpool/bin/carpool-server";

// A unit file as systemd reads it: a line that ends in a backslash goes on in the next, and each setting is the last
// of its name.
std::map<std::string, std::string> UnitSettings(const fs::path& file) {
    std::map<std::string, std::string> settings;
    std::string line;
    for (const std::string& piece : Split(ReadFile(file), '\n')) {
        line += piece;
        if (line.ends_with('\\')) {
            line.back() = ' ';
            continue;
        }
        const auto equals = line.find('=');
        if (!line.empty() && line[0] != '#' && line[0] != '[' && equals != std::string::npos) {
            settings[line.substr(0, equals)] = line.substr(equals + 1);
        }
        line.clear();
    }
    return settings;
}

// An environment file as systemd reads it, with the values of `edits` in place of the shipped ones. Each edit must
// find its name there, so that the file cannot lose a name that the servers need.
std::map<std::string, std::string> EnvironmentFile(const fs::path& file,
                                                   const std::map<std::string, std::string>& edits) {
    std::map<std::string, std::string> values;
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        const auto equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const auto& [name, value] : edits) {
        if (!values.contains(name)) throw std::runtime_error(file.string() + " does not list " + name);
        values[name] = value;
    }
    return values;
}

// A board with a move more, which no baked tree holds.
std::string Changed(const std::string& board) {
    auto data = Jastrel::Gameplay::BoardData::Parse(board);
    ++data.moves;
    return data.ToString();
}

bool IsRoot() {
    return ::geteuid() == 0;
}

// Two servers on one PostgreSQL database behind nginx, each started by the shipped unit's ExecStart line with the
// shipped environment file, as its user (nobody, under root, as nginx is) and with its umask. Its paths lie below a
// folder that stands for the machine's root; nginx serves the storage tree that the unit names.
class DeployedServers : public testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        const std::vector<std::string> url =
            Match(database_.Url(), R"(postgresql://([^:]+):([^@]+)@([^:/]+):([0-9]+)/(.+))");
        const fs::path passwords = root_ / "etc/carpool/pgpass";
        fs::create_directories(passwords.parent_path());
        WriteFile(passwords, fmt::format("{}:{}:{}:{}:{}\n", url[3], url[4], url[5], url[1], url[2]));
        fs::permissions(passwords, fs::perms::owner_read | fs::perms::owner_write);
        environment_ = EnvironmentFile(
            kDeploy / "server.env",
            {{"CARPOOL_SECRET", kSecret},
             {"CARPOOL_DESIGNER_KEY", kDesignerKey},
             {"CARPOOL_DATABASE", fmt::format("postgresql://{}@{}:{}/{}", url[1], url[3], url[4], url[5])},
             {"PGPASSFILE", passwords.string()}});

        // As docs/server.md installs them: the data folder, and the storage tree copied from the baked one.
        fs::create_directories(root_ / "srv/carpool");
        fs::permissions(root_ / "srv/carpool", fs::perms::owner_all);
        fs::create_directories(root_ / "srv/carpool-storage");
        fs::copy(Testing::BuildFolder() / "data/storage", root_ / "srv/carpool-storage/storage",
                 fs::copy_options::recursive);
        if (IsRoot()) {
            for (fs::path above = root_.Path(); above.has_relative_path(); above = above.parent_path()) {
                fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
            }
            ASSERT_EQ(std::system(fmt::format("chown -R nobody:nogroup '{0}/srv' '{0}/etc/carpool/pgpass'",
                                              root_.Path().string())
                                      .c_str()),
                      0);
        }
        for (int i = 0; i < 2; ++i) {
            ports_[i] = Testing::StorageNginx::FreePort();
            Start(i);
        }
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(WaitUntilReady(i)) << servers_[i]->Output();
        nginx_.emplace(
            kSecret,
            std::vector<std::string>{fmt::format("127.0.0.1:{}", ports_[0]), fmt::format("127.0.0.1:{}", ports_[1])},
            Below(NginxRoot()));
    }

    // The groups of the first match of a pattern in the text.
    static std::vector<std::string> Match(const std::string& text, const std::string& pattern) {
        std::smatch match;
        if (!std::regex_search(text, match, std::regex(pattern)))
            throw std::runtime_error("No " + pattern + " in " + text);
        return {match.begin(), match.end()};
    }

    // The folder that the shipped nginx file serves the storage from.
    static std::string NginxRoot() { return Match(ReadFile(kDeploy / "nginx.conf"), R"(root ([^;]+);  # edit)")[1]; }

    fs::path Below(const std::string& path) const { return root_ / path.substr(1); }

    // The unit's command for the server on that port, with systemd's %i and ${NAME} in place, and its paths below the
    // test's root.
    std::vector<std::string> Command(int port) const {
        std::vector<std::string> command;
        for (std::string word : Split(UnitSettings(kDeploy / "carpool-server@.service").at("ExecStart"), ' ')) {
            if (word.empty()) continue;
            for (auto at = word.find("%i"); at != std::string::npos; at = word.find("%i")) {
                word.replace(at, 2, std::to_string(port));
            }
            if (word.starts_with("${") && word.ends_with('}')) {
                const std::string name = word.substr(2, word.size() - 3);
                if (!environment_.contains(name)) throw std::runtime_error("server.env does not set " + name);
                word = environment_.at(name);
            }
            if (word == kInstalledProgram) {
                word = (Testing::BuildFolder() / "bin/carpool-server").string();
            } else if (word.starts_with('/')) {
                word = Below(word).string();
            }
            command.push_back(word);
        }
        return command;
    }

    void Start(int i) {
        const auto settings = UnitSettings(kDeploy / "carpool-server@.service");
        std::vector<std::string> command;
        if (IsRoot()) command = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
        command.insert(command.end(), {"env", "-i", "PATH=/usr/bin:/bin"});
        for (const auto& [name, value] : environment_) command.push_back(name + "=" + value);
        command.insert(command.end(),
                       {"/bin/sh", "-c", fmt::format(R"(umask {} && exec "$@")", settings.at("UMask")), "sh"});
        const auto unit = Command(ports_[i]);
        command.insert(command.end(), unit.begin(), unit.end());
        servers_[i].emplace(command);
    }

    std::string Direct(int i) const { return fmt::format("http://127.0.0.1:{}", ports_[i]); }

    bool WaitUntilReady(int i) const {
        for (const auto until = Clock::now() + 10s; Clock::now() < until; std::this_thread::sleep_for(20ms)) {
            if (Testing::AskWithCurl(Direct(i) + "/ready", {}).status == 200) return true;
        }
        return false;
    }

    // carpool-load through nginx, as an operator runs it.
    static Testing::Process Load(const std::string& target, const std::vector<std::string>& options) {
        std::vector<std::string> command{"env", std::string("CARPOOL_SECRET=") + kSecret,
                                         (Testing::BuildFolder() / "bin/carpool-load").string(), "--target", target};
        command.insert(command.end(), options.begin(), options.end());
        return Testing::Process(command);
    }

    static constexpr const char* kSecret = "a secret of the deployment's";
    static constexpr const char* kDesignerKey = "the designers' own key";

    const Testing::TestDatabase database_{"postgresql"};
    const Testing::TemporaryFolder root_;
    std::map<std::string, std::string> environment_;
    std::array<int, 2> ports_{};
    std::array<std::optional<Testing::Process>, 2> servers_;
    std::optional<Testing::StorageNginx> nginx_;
};

// What the shipped files say of each other holds: the servers write the boards into the tree that nginx serves,
// within what systemd lets them write; they log the device that nginx heard with nginx's id; and their pools fit
// into the database's default limit.
TEST_F(DeployedServers, RunFromTheShippedFilesAsTheyArePutTogether) {
    const auto settings = UnitSettings(kDeploy / "carpool-server@.service");
    const std::vector<std::string> writable = Split(settings.at("ReadWritePaths"), ' ');
    const std::string line = settings.at("ExecStart");
    for (const char* option : {"--data-dir", "--storage"}) {
        const std::string folder = Match(line, fmt::format(R"({} ([^ ]+))", option))[1];
        EXPECT_TRUE(
            std::any_of(writable.begin(), writable.end(),
                        [&](const std::string& path) { return folder.starts_with(path + "/") || folder == path; }))
            << option << " " << folder << " lies outside ReadWritePaths " << settings.at("ReadWritePaths");
        if (std::string(option) == "--storage") EXPECT_EQ(folder, NginxRoot() + "/storage");
    }

    // A board saved through nginx with the designers' key of server.env reaches the tree that nginx serves.
    const std::string nginx = nginx_->Address();
    const std::string secret = std::string("Authorization: ") + kSecret;
    const std::string version =
        fs::directory_iterator(Testing::BuildFolder() / "data/storage/live")->path().filename().string();
    const std::string versions = "/storage/live/" + version + "/versions.json";
    const auto baked = Testing::AskWithCurl(nginx + versions, {secret});
    ASSERT_EQ(baked.status, 200) << nginx_->Log();
    const auto board = Testing::AskWithCurl(nginx + "/content-data/boards/5582", {secret});
    ASSERT_EQ(board.status, 200) << board.body;
    const std::string body = JsonWriter()
                                 .BeginObject()
                                 .Key("id")
                                 .String("5582")
                                 .Key("data")
                                 .String(Changed(JsonDocument::Parse(board.body).Root()["data"].AsString()))
                                 .EndObject()
                                 .Text();
    const auto saved = Testing::AskWithCurl(nginx + "/content-data/boards/5582",
                                            {secret, std::string("X-Designer-Key: ") + kDesignerKey}, body);
    EXPECT_EQ(saved.status, 200) << saved.body << servers_[0]->Output();
    EXPECT_NE(Testing::AskWithCurl(nginx + versions, {secret}).body, baked.body) << "the saved board is not served";

    // The server's line names the device that nginx heard, from another loopback address, and nginx's id.
    const auto asked = Testing::AskWithCurl(nginx + "/game/time", {secret}, "", {}, "127.0.0.7");
    ASSERT_EQ(asked.status, 200);
    // Each logs a request once its answer is sent, a moment after the client has it.
    std::string logs;
    std::string access;
    for (int tries = 0; tries < 100 && !(Contains(logs, asked.requestId) && Contains(access, asked.requestId));
         ++tries) {
        std::this_thread::sleep_for(20ms);
        logs = servers_[0]->Output() + servers_[1]->Output();
        access = nginx_->AccessLog();
    }
    EXPECT_THAT(access, HasSubstr("id=" + asked.requestId));
    EXPECT_THAT(logs, testing::ContainsRegex(" 127\\.0\\.0\\.7 GET /game/time 200 .* " + asked.requestId + "\n"));

    // Together the servers keep fewer connections than PostgreSQL lets all but its superusers open by default.
    int pools = 0;
    for (int i = 0; i < 2; ++i) {
        const std::string metrics = Testing::AskWithCurl(Direct(i) + "/metrics", {}).body;
        pools += std::stoi(Match(metrics, R"(\ncarpool_database_connections_max ([0-9]+)\n)")[1]);
    }
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(database_.Url().c_str()), &PQfinish);
    const std::unique_ptr<PGresult, decltype(&PQclear)> limits(
        PQexec(connection.get(),
               "SELECT SUM(CASE name WHEN 'max_connections' THEN boot_val::int ELSE "
               "-boot_val::int END) FROM pg_settings WHERE name IN ('max_connections', "
               "'superuser_reserved_connections')"),
        &PQclear);
    ASSERT_EQ(PQresultStatus(limits.get()), PGRES_TUPLES_OK) << PQerrorMessage(connection.get());
    EXPECT_LT(pools, std::stoi(PQgetvalue(limits.get(), 0, 0)));
}

// The servers are restarted one after the other as docs/server.md says, each once the last answers /ready, under
// the load of devices through nginx: no request fails, and every acknowledged write is read back.
TEST_F(DeployedServers, ARollingRestartUnderLoadDropsNothing) {
    Testing::Process load = Load(nginx_->Address(), {"--clients", "16", "--seconds", "12", "--requests", "1000000"});
    std::this_thread::sleep_for(3s);
    std::string earlier;
    for (int i = 0; i < 2; ++i) {
        const auto begun = Clock::now();
        servers_[i]->Terminate();
        const auto stopped = Clock::now();
        earlier += servers_[i]->Output();
        Start(i);
        ASSERT_TRUE(WaitUntilReady(i)) << servers_[i]->Output();
        const auto ms = [&](Clock::time_point at) {
            return std::chrono::duration<double, std::milli>(at - begun).count();
        };
        std::cout << fmt::format("Server {}: stopped in {:.0f} ms, ready again {:.0f} ms after it was told to stop\n",
                                 i + 1, ms(stopped), ms(Clock::now()));
    }
    const int exit = load.Wait();
    const std::string report = load.Output();
    std::cout << report;
    std::string failed;  // nginx's lines of the requests that failed, which say which servers it tried
    for (const std::string& line : Split(nginx_->AccessLog(), '\n')) {
        const auto fields = Split(line, ' ');
        if (fields.size() > 3 && !fields[3].starts_with('2')) failed += line + "\n";
    }
    EXPECT_EQ(exit, 0) << report << failed;
    EXPECT_THAT(report, testing::ContainsRegex(" a second, 0 errors\n"));
    EXPECT_THAT(report, HasSubstr(" 0 lost, 0 changed, 0 not read\n"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(servers_[i]->Output(), HasSubstr(" PUT /profiles/{playerId}/data 200 ")) << "restarted, then idle";
    }
    // Its errors leave the paths out, as its access log does: they hold player ids.
    const std::string errors = nginx_->Log();
    for (const char* path : {"/profiles/", "/leagues/", "/game/"}) EXPECT_THAT(errors, Not(HasSubstr(path))) << errors;
}

// Over TLS with a private authority the load trusts the deployment's certificate, and without it says why it failed.
TEST_F(DeployedServers, TheLoadOverTlsTrustsTheAuthorityThatItIsGiven) {
    Testing::Process trusting =
        Load(nginx_->TlsAddress(), {"--ca", nginx_->Certificate().string(), "--clients", "4", "--requests", "300"});
    EXPECT_EQ(trusting.Wait(), 0) << trusting.Output();
    EXPECT_THAT(trusting.Output(), HasSubstr(" 0 lost, 0 changed, 0 not read\n"));

    Testing::Process doubting = Load(nginx_->TlsAddress(), {"--clients", "1", "--requests", "2"});
    EXPECT_EQ(doubting.Wait(), 2);
    EXPECT_THAT(doubting.Output(), HasSubstr("the first said \"SSL certificate problem")) << doubting.Output();
}

// The commands of docs/server.md from "Deploying" to the end of "Behind nginx", in the order in which an operator types
// them, each with the lines that a backslash carries on.
std::vector<std::string> DeployingCommands() {
    const std::string page = ReadFile(Testing::SourceFolder() / "docs/server.md");
    const auto begin = page.find("\n## Deploying\n");
    const auto end = page.find("\n## Health, metrics and logs\n");
    if (begin == std::string::npos || end == std::string::npos) throw std::runtime_error("docs/server.md has moved");
    std::vector<std::string> commands;
    bool inside = false;
    std::string command;
    for (const std::string& line : Split(page.substr(begin, end - begin), '\n')) {
        if (line.starts_with("```")) {
            inside = line == "```sh";
            continue;
        }
        if (!inside) continue;
        command += line;
        if (line.ends_with('\\')) continue;
        commands.push_back(command);
        command.clear();
    }
    return commands;
}

// An operator who types the commands in order meets nothing that a later command makes: the user that a command runs
// as, the password file that libpq reads, the program, the environment file and nginx's own files.
TEST(DeployingByTheDocs, EachCommandComesAfterTheOneThatMakesWhatItUses) {
    struct Need {
        const char* uses;
        const char* madeBy;
    };
    const Need needs[] = {
        {"-u carpool ", "useradd --system --home-dir /srv/carpool"},
        {"PGPASSFILE=/etc/carpool/pgpass", "tee /etc/carpool/pgpass"},
        {"/opt/carpool/bin/carpool-server ", "install build/release/bin/carpool-server /opt/carpool/bin/"},
        {"systemctl enable", "server/deploy/server.env /etc/carpool/"},
        {"nginx -p", "privkey.pem /etc/carpool/tls/"},
        {"nginx -p", "fullchain.pem /etc/carpool/tls/"},
        {"nginx -p", "nginx_secret.sh /etc/carpool/secret.conf"},
    };
    const std::vector<std::string> commands = DeployingCommands();
    const auto first = [&](const char* text) {
        return std::find_if(commands.begin(), commands.end(),
                            [&](const std::string& command) { return Contains(command, text); });
    };
    for (const Need& need : needs) {
        const auto use = first(need.uses);
        const auto made = first(need.madeBy);
        ASSERT_NE(use, commands.end()) << "no command uses " << need.uses;
        ASSERT_NE(made, commands.end()) << "no command makes what " << need.uses << " needs: " << need.madeBy;
        EXPECT_LT(made, use) << "\"" << *use << "\" comes before \"" << *made << "\"";
    }
}

}  // namespace
}  // namespace Vantor
