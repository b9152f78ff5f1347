#include <csignal>
#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include <arpa/inet.h>
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <libpq-fe.h>

#include "gameplay/level/board_data.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"
#include "tests/server/databases.h"
#include "tests/server/postgres_cluster.h"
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
const fs::path kUnit = kDeploy / "carpool-server@.service";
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

// A stop answers the requests in flight, which under this load take a few milliseconds, and those that come down
// nginx's kept connections until nginx closes them, after 1 s idle at most; the scraper's idle connection it closes at
// once. So it stays below the 2 s that the scraper's connection would hold it for if it waited for its next request.
constexpr auto kLongestStop = 1500ms;

bool IsRoot() {
    return ::geteuid() == 0;
}

// Under root the servers run as a user of their own, and nginx as another (nobody, as Testing::StorageNginx runs it),
// which reads the storage tree through the tree's group, as docs/server.md sets them up.
constexpr const char* kServersUser = "daemon";
constexpr const char* kNginxGroup = "nogroup";

// Whether systemd starts a service again after its main process ended so, by the unit's Restart=: a clean end is an
// exit with 0 or a death by SIGHUP, SIGINT, SIGTERM or SIGPIPE.
bool RestartsAfter(const std::string& restart, int exitCode, int signal) {
    const bool clean =
        signal == 0 ? exitCode == 0 : signal == SIGHUP || signal == SIGINT || signal == SIGTERM || signal == SIGPIPE;
    if (restart == "always") return true;
    if (restart == "on-success") return clean;
    if (restart == "on-failure") return !clean;
    if (restart == "on-abnormal" || restart == "on-abort") return signal != 0 && !clean;
    return false;
}

// A scraper's connection to one server, from a machine of its own (another loopback address than nginx's, whose
// idle connections a stop leaves to nginx): it asks for /metrics down a connection that it keeps open between its
// asks, and opens again when the server has closed it.
class KeptConnection {
public:
    explicit KeptConnection(int port) : port_(port) {}
    ~KeptConnection() { Close(); }
    KeptConnection(const KeptConnection&) = delete;
    KeptConnection& operator=(const KeptConnection&) = delete;

    /// Whether it had its answer.
    bool Scrape() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (socket_ < 0 && !Connect()) return false;
            if (Exchange()) return true;
            Close();
        }
        return false;
    }

private:
    bool Connect() {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const timeval wait{.tv_sec = 2, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.8", &address.sin_addr);
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
        Close();
        return false;
    }

    // One request and its whole answer.
    bool Exchange() {
        constexpr std::string_view ask = "GET /metrics HTTP/1.1\r\nHost: scraper\r\n\r\n";
        if (send(socket_, ask.data(), ask.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ask.size())) return false;
        std::string answer;
        for (char buffer[16384];;) {
            const auto end = answer.find("\r\n\r\n");
            const auto length = answer.find("Content-Length: ");
            if (end != std::string::npos && length != std::string::npos &&
                answer.size() >= end + 4 + std::stoul(answer.substr(length + 16))) {
                return true;
            }
            const ssize_t got = recv(socket_, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            answer.append(buffer, static_cast<std::size_t>(got));
        }
    }

    void Close() {
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
    }

    int port_;
    int socket_ = -1;
};

// A scraper as Prometheus is one: it asks each server for /metrics once a second, down a connection that it keeps.
class Scraper {
public:
    explicit Scraper(const std::vector<int>& ports)
        : thread_([ports](const std::stop_token& stop) {
              std::vector<std::unique_ptr<KeptConnection>> connections;
              for (const int port : ports) connections.push_back(std::make_unique<KeptConnection>(port));
              while (!stop.stop_requested()) {
                  for (const auto& connection : connections) connection->Scrape();
                  for (int tick = 0; tick < 20 && !stop.stop_requested(); ++tick) std::this_thread::sleep_for(50ms);
              }
          }) {}

private:
    std::jthread thread_;
};

// Two servers on one PostgreSQL database behind nginx, each started by the shipped unit's ExecStart line with the
// shipped environment file, as its user and with its umask. Its paths lie below a folder that stands for the machine's
// root; nginx serves the storage tree that the unit names, made by server/deploy/storage_tree.sh, and takes its secret
// from the same environment file.
class DeployedServers : public testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        const std::vector<std::string> url =
            Match(DatabaseUrl(), R"(postgresql://([^:]+):([^@]+)@([^:/]+):([0-9]+)/(.+))");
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
        std::string file;
        for (const auto& [name, value] : environment_) file += name + "=" + value + "\n";
        WriteFile(EnvironmentPath(), file, Readers::Owner);

        // As docs/server.md installs them: the data folder, and the storage tree copied from the baked one.
        fs::create_directories(root_ / "srv/carpool");
        fs::permissions(root_ / "srv/carpool", fs::perms::owner_all);
        fs::create_directories(root_ / "srv/carpool-storage");
        if (IsRoot()) {
            for (fs::path above = root_.Path(); above.has_relative_path(); above = above.parent_path()) {
                fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
            }
            ASSERT_EQ(Shell(fmt::format("chown -R {0}:{0} '{1}/srv/carpool' '{1}/etc/carpool/pgpass' && chown {0}:{2} "
                                        "'{1}/srv/carpool-storage' && chmod 2750 '{1}/srv/carpool-storage'",
                                        kServersUser, root_.Path().string(), kNginxGroup)),
                      0);
        }
        ASSERT_EQ(CopyBakedTree(), 0);
        for (int i = 0; i < 2; ++i) {
            ports_[i] = Testing::StorageNginx::FreePort();
            Start(i);
        }
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(WaitUntilReady(i)) << servers_[i]->Output();
        nginx_.emplace(
            kSecret,
            std::vector<std::string>{fmt::format("127.0.0.1:{}", ports_[0]), fmt::format("127.0.0.1:{}", ports_[1])},
            Below(NginxRoot()), EnvironmentPath());
    }

    // The database of the test's own cluster where it has one, else one of the cluster that every test shares.
    std::string DatabaseUrl() {
        if (cluster_) return cluster_->Url();
        if (!database_) database_.emplace("postgresql");
        return database_->Url();
    }

    fs::path EnvironmentPath() const { return root_ / "etc/carpool/server.env"; }

    static int Shell(const std::string& command) { return std::system(command.c_str()); }

    // server/deploy/storage_tree.sh, as docs/server.md runs it at a deployment and at an upgrade.
    int CopyBakedTree() const {
        const std::string owner = IsRoot() ? kServersUser : "$(id -un)";
        const std::string group = IsRoot() ? kNginxGroup : "$(id -gn)";
        return Shell(fmt::format("'{}' '{}' '{}' {} {}", (kDeploy / "storage_tree.sh").string(),
                                 (Testing::BuildFolder() / "data/storage").string(),
                                 Below(NginxRoot() + "/storage").string(), owner, group));
    }

    // The path of a file of the storage tree's newest app version, as nginx serves it.
    static std::string StorageFile(const std::string& name) {
        const std::string version =
            fs::directory_iterator(Testing::BuildFolder() / "data/storage/live")->path().filename().string();
        return "/storage/live/" + version + "/" + name;
    }

    Testing::CurlAnswer AskNginx(const std::string& path) const {
        return Testing::AskWithCurl(nginx_->Address() + path, {std::string("Authorization: ") + kSecret});
    }

    // Board 5582 with a move more, saved through nginx with the designers' key of server.env.
    Testing::CurlAnswer SaveChangedBoard() const {
        const auto board = AskNginx("/content-data/boards/5582");
        if (board.status != 200) return board;
        const std::string body = JsonWriter()
                                     .BeginObject()
                                     .Key("id")
                                     .String("5582")
                                     .Key("data")
                                     .String(Changed(JsonDocument::Parse(board.body).Root()["data"].AsString()))
                                     .EndObject()
                                     .Text();
        return Testing::AskWithCurl(
            nginx_->Address() + "/content-data/boards/5582",
            {std::string("Authorization: ") + kSecret, std::string("X-Designer-Key: ") + kDesignerKey}, body);
    }

    // Waits for carpool-load: no request failed, and every acknowledged write reads back.
    void ExpectTheLoadLostNothing(Testing::Process& load) const {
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
        for (std::string word : Split(UnitSettings(kUnit).at("ExecStart"), ' ')) {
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
        const auto settings = UnitSettings(kUnit);
        std::vector<std::string> command;
        if (IsRoot()) {
            command = {"setpriv", std::string("--reuid=") + kServersUser, std::string("--regid=") + kServersUser,
                       "--clear-groups", "--"};
        }
        command.insert(command.end(), {"env", "-i", "PATH=/usr/bin:/bin"});
        for (const auto& [name, value] : environment_) command.push_back(name + "=" + value);
        command.insert(command.end(),
                       {"/bin/sh", "-c", fmt::format(R"(umask {} && exec "$@")", settings.at("UMask")), "sh"});
        const auto unit = Command(ports_[i]);
        command.insert(command.end(), unit.begin(), unit.end());
        servers_[i].emplace(command);
    }

    // As systemd stops the unit: with its KillSignal, and a wait for the end.
    void Stop(int i) {
        const std::map<std::string, int> signals{
            {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}};
        servers_[i]->Signal(signals.at(UnitSettings(kUnit).at("KillSignal")));
        servers_[i]->Wait();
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

    std::optional<Testing::PostgresCluster> cluster_;
    std::optional<Testing::TestDatabase> database_;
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
    const auto settings = UnitSettings(kUnit);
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
    const std::string versions = StorageFile("versions.json");
    const auto baked = Testing::AskWithCurl(nginx + versions, {secret});
    ASSERT_EQ(baked.status, 200) << nginx_->Log();
    const auto saved = SaveChangedBoard();
    EXPECT_EQ(saved.status, 200) << saved.body << servers_[0]->Output();
    // The servers' umask leaves what they write readable by the tree's group, through which nginx reads it.
    const auto published = Testing::AskWithCurl(nginx + versions, {secret});
    EXPECT_EQ(published.status, 200) << nginx_->Log();
    EXPECT_NE(published.body, baked.body) << "the saved board is not served";

    // nginx's user holds none of the servers' secrets: their environment, the database's password, server.env.
    if (IsRoot()) {
        for (const std::string& file : {fmt::format("/proc/{}/environ", servers_[0]->Id()),
                                        Below("/etc/carpool/pgpass").string(), EnvironmentPath().string()}) {
            EXPECT_NE(Shell(fmt::format("runuser -u nobody -- cat '{}' >/dev/null 2>&1", file)), 0) << file;
        }
    }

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
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(DatabaseUrl().c_str()), &PQfinish);
    const std::unique_ptr<PGresult, decltype(&PQclear)> limits(
        PQexec(connection.get(),
               "SELECT SUM(CASE name WHEN 'max_connections' THEN boot_val::int ELSE "
               "-boot_val::int END) FROM pg_settings WHERE name IN ('max_connections', "
               "'superuser_reserved_connections')"),
        &PQclear);
    ASSERT_EQ(PQresultStatus(limits.get()), PGRES_TUPLES_OK) << PQerrorMessage(connection.get());
    EXPECT_LT(pools, std::stoi(PQgetvalue(limits.get(), 0, 0)));
}

// The most lines of a server's log, by their times, that fall within any `seconds` seconds.
int MostLinesWithin(const std::string& log, int seconds) {
    std::map<std::int64_t, int> perSecond;
    for (const std::string& line : Split(log, '\n')) {
        std::tm time{};
        if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%d.", &time.tm_year, &time.tm_mon, &time.tm_mday, &time.tm_hour,
                        &time.tm_min, &time.tm_sec) != 6) {
            continue;
        }
        time.tm_year -= 1900;
        time.tm_mon -= 1;
        ++perSecond[::timegm(&time)];
    }
    int most = 0;
    for (auto first = perSecond.begin(); first != perSecond.end(); ++first) {
        int lines = 0;
        for (auto second = first; second != perSecond.end() && second->first < first->first + seconds; ++second) {
            lines += second->second;
        }
        most = std::max(most, lines);
    }
    return most;
}

// The servers are restarted one after the other as docs/server.md says, each once the last answers /ready, under
// the load of devices through nginx and with a scraper attached: no request fails, and every acknowledged write is
// read back, and the scraper's kept connections hold no stop. Each server's request log keeps within the rate that
// the unit lets journald take from it.
TEST_F(DeployedServers, ARollingRestartUnderLoadDropsNothing) {
    const Scraper scraper({ports_[0], ports_[1]});
    Testing::Process load = Load(nginx_->Address(), {"--clients", "16", "--seconds", "12", "--requests", "1000000"});
    std::this_thread::sleep_for(3s);
    std::array<std::string, 2> logs;
    for (int i = 0; i < 2; ++i) {
        const auto begun = Clock::now();
        Stop(i);
        const auto stopped = Clock::now();
        logs[i] = servers_[i]->Output();
        Start(i);
        ASSERT_TRUE(WaitUntilReady(i)) << servers_[i]->Output();
        const auto ms = [&](Clock::time_point at) {
            return std::chrono::duration<double, std::milli>(at - begun).count();
        };
        std::cout << fmt::format("Server {}: stopped in {:.0f} ms, ready again {:.0f} ms after it was told to stop\n",
                                 i + 1, ms(stopped), ms(Clock::now()));
        EXPECT_LT(stopped - begun, kLongestStop) << "the scraper's idle connection held the stop";
    }
    ExpectTheLoadLostNothing(load);
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(servers_[i]->Output(), HasSubstr(" PUT /profiles/{playerId}/data 200 ")) << "restarted, then idle";
    }
    // Its errors leave the paths out, as its access log does: they hold player ids.
    const std::string errors = nginx_->Log();
    for (const char* path : {"/profiles/", "/leagues/", "/game/"}) EXPECT_THAT(errors, Not(HasSubstr(path))) << errors;

    const auto settings = UnitSettings(kUnit);
    const int interval = std::stoi(settings.at("LogRateLimitIntervalSec"));
    const int burst = std::stoi(settings.at("LogRateLimitBurst"));
    for (int i = 0; i < 2; ++i) {
        const int most = MostLinesWithin(logs[i] + servers_[i]->Output(), interval);
        std::cout << fmt::format("Server {}: at most {} lines in {} s\n", i + 1, most, interval);
        EXPECT_LE(most, burst) << "journald would drop lines of server " << i + 1;
    }
}

// A server that a signal other than the operator's stop ends under load, SIGHUP as much as SIGINT, first answers
// what it holds, so that nothing fails, and the unit's Restart= starts it again however it ended.
TEST_F(DeployedServers, ASignalEndsAServerUnderLoadWithoutLossAndTheUnitStartsItAgain) {
    const std::string restart = UnitSettings(kUnit).at("Restart");
    Testing::Process load = Load(nginx_->Address(), {"--clients", "32", "--seconds", "10", "--requests", "1000000"});
    std::this_thread::sleep_for(2s);
    for (const auto& [i, signal] : {std::pair{0, SIGHUP}, std::pair{1, SIGINT}}) {
        servers_[i]->Signal(signal);
        const int exit = servers_[i]->Wait();
        const int ending = servers_[i]->EndingSignal();
        EXPECT_TRUE(RestartsAfter(restart, exit, ending))
            << "Restart=" << restart << " leaves a server down that " << strsignal(signal) << " ended with "
            << (ending != 0 ? std::string(strsignal(ending)) : "exit " + std::to_string(exit));
        Start(i);
        ASSERT_TRUE(WaitUntilReady(i)) << servers_[i]->Output();
        std::this_thread::sleep_for(1s);
    }
    ExpectTheLoadLostNothing(load);
}

// A stop closes at once the connections that wait idle for their next request, such as a scraper's, rather than wait
// out the 2 s for which a server keeps them: it is over within a second.
TEST_F(DeployedServers, AStopDoesNotWaitForAnIdleKeptAliveConnection) {
    KeptConnection scraper(ports_[0]);
    ASSERT_TRUE(scraper.Scrape());
    const auto begun = Clock::now();
    Stop(0);
    const auto took = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    std::cout << fmt::format("Stopped in {:.0f} ms beside an idle scraper\n", took);
    EXPECT_LT(took, 1000) << servers_[0]->Output();
}

// The same, on a PostgreSQL cluster of the test's own, which it may stop.
class DeployedServersOnTheirOwnDatabase : public DeployedServers {
protected:
    void SetUp() override {
        cluster_.emplace();
        DeployedServers::SetUp();
    }
};

// A storage tree copied in afresh while the database is away, as at an upgrade that finds it away, lacks the saved
// boards: the servers are not ready until they have written them in, which they do once the database is back, so
// that nginx serves them by the time the servers say that they are ready.
TEST_F(DeployedServersOnTheirOwnDatabase, TheStorageTreeHasTheSavedBoardsOnceTheServersAreReadyAfterAnOutage) {
    const auto baked = AskNginx(StorageFile("versions.json"));
    const auto bakedBoards = AskNginx(StorageFile("boards.bin"));
    ASSERT_EQ(SaveChangedBoard().status, 200);
    for (int i = 0; i < 2; ++i) Stop(i);
    cluster_->Run("pause");
    ASSERT_EQ(CopyBakedTree(), 0);
    ASSERT_EQ(AskNginx(StorageFile("versions.json")).body, baked.body) << "the tree is not copied afresh";
    for (int i = 0; i < 2; ++i) Start(i);
    std::this_thread::sleep_for(1500ms);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Testing::AskWithCurl(Direct(i) + "/ready", {}).status, 503) << servers_[i]->Output();
    }

    cluster_->Run("resume");
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(WaitUntilReady(i)) << servers_[i]->Output();
    const auto versions = AskNginx(StorageFile("versions.json"));
    const auto boards = AskNginx(StorageFile("boards.bin"));
    EXPECT_EQ(versions.status, 200);
    EXPECT_NE(versions.body, baked.body) << "nginx serves the baked boards to servers that say they are ready";
    EXPECT_EQ(boards.status, 200);
    EXPECT_TRUE(boards.body != bakedBoards.body) << "nginx serves the baked boards.bin";
}

// The shipped logrotate file turns nginx's logs over, the error log with the access log, and nginx writes on into new
// ones rather than into the files turned over.
TEST_F(DeployedServers, LogrotateTurnsNginxsLogsOverAndNginxWritesOnIntoNewOnes) {
    const std::string shipped = ReadFile(kDeploy / "logrotate.conf");
    const std::string nginxConf = ReadFile(kDeploy / "nginx.conf");
    const std::string pattern = Match(shipped, R"(\n(/[^ \n]+) \{\n)")[1];
    const std::string prefix = fs::path(pattern).parent_path().parent_path().string();
    for (const char* log : {R"(\nerror_log ([^ ;]+))", R"(\n    access_log ([^ ;]+))"}) {
        const std::string file = prefix + "/" + Match(nginxConf, log)[1];
        EXPECT_EQ(::fnmatch(pattern.c_str(), file.c_str(), FNM_PATHNAME), 0) << file << " is not turned over";
    }

    // As nginx's user, which the test's nginx is nobody of the group nogroup; without root, as the test's own.
    std::string conf = ReplaceAll(shipped, prefix, nginx_->Prefix().string());
    if (IsRoot()) {
        conf = ReplaceAll(conf, "carpool-nginx carpool-nginx", "nobody nogroup");
    } else {
        conf = std::regex_replace(conf, std::regex(R"(\n *su [^\n]*)"), "");
        conf = std::regex_replace(conf, std::regex(R"((create [0-7]+) [^\n]*)"), "$1");
    }
    const Testing::TemporaryFolder folder;
    WriteFile(folder / "logrotate.conf", conf);
    const fs::path logs = nginx_->Prefix() / "logs";
    const auto loggedIn = [&](const fs::path& file, const std::string& id) {
        for (int tries = 0; tries < 100; ++tries, std::this_thread::sleep_for(20ms)) {
            if (fs::exists(file) && Contains(ReadFile(file), "id=" + id)) return true;
        }
        return false;
    };
    const auto before = AskNginx("/game/time");
    ASSERT_TRUE(loggedIn(logs / "access.log", before.requestId));
    ASSERT_EQ(Shell(fmt::format("logrotate --force --state '{0}/state' '{0}/logrotate.conf'", folder.Path().string())),
              0);
    const auto after = AskNginx("/game/time");
    EXPECT_TRUE(loggedIn(logs / "access.log", after.requestId)) << "nginx did not reopen its log";
    EXPECT_THAT(ReadFile(logs / "access.log.1"), HasSubstr("id=" + before.requestId));
    EXPECT_THAT(ReadFile(logs / "access.log.1"), Not(HasSubstr("id=" + after.requestId)));
}

// nginx_secret.sh gives nginx the secret of the servers' environment file as systemd reads it, the last line that
// sets it, and refuses one that systemd would read otherwise than it stands, which nginx and the servers would then
// not share.
TEST(NginxSecret, IsTheOneThatSystemdGivesTheServersOrNone) {
    const Testing::TemporaryFolder folder;
    const auto write = [&](const std::string& environment) {
        WriteFile(folder / "server.env", environment);
        std::filesystem::remove(folder / "secret.conf");
        return std::system(fmt::format("'{}' '{}' '{}' 2>/dev/null", (kDeploy / "nginx_secret.sh").string(),
                                       (folder / "server.env").string(), (folder / "secret.conf").string())
                               .c_str());
    };
    ASSERT_EQ(write("CARPOOL_SECRET=an old one of them all\n# CARPOOL_SECRET=commented\nCARPOOL_SECRET=s3cret$x.*(\n"),
              0);
    EXPECT_THAT(ReadFile(folder / "secret.conf"), HasSubstr(R"("~^\\Qs3cret$x.*(\\E$" 1;)"));
    for (const char* environment :
         {"CARPOOL_SECRET=\"quoted\"\n", "CARPOOL_SECRET='quoted'\n", "CARPOOL_SECRET=back\\slash\n",
          "CARPOOL_SECRET=spaced \n", "CARPOOL_SECRET=\n", "CARPOOL_DESIGNER_KEY=no secret\n"}) {
        EXPECT_NE(write(environment), 0) << environment;
        EXPECT_FALSE(fs::exists(folder / "secret.conf")) << environment;
    }
}

// systemd takes every line of the unit as it stands: an unknown setting, or a value that it cannot read, it only warns
// of, and leaves out.
TEST(ServerUnit, SystemdReadsEachOfItsSettings) {
    const Testing::TemporaryFolder folder;
    const fs::path unit = folder / "carpool-server@8642.service";
    WriteFile(unit, ReplaceAll(ReadFile(kUnit), std::string(kInstalledProgram),
                               (Testing::BuildFolder() / "bin/carpool-server").string()));
    Testing::Process verify({"systemd-analyze", "verify", "--man=no", unit.string()});
    EXPECT_EQ(verify.Wait(), 0) << verify.Output();
    EXPECT_EQ(verify.Output(), "");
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

// The commands of docs/server.md from "Deploying" to the end of "Upgrades", in the order in which an operator types
// them, each with the lines that a backslash carries on.
std::vector<std::string> DeployingCommands() {
    const std::string page = ReadFile(Testing::SourceFolder() / "docs/server.md");
    const auto begin = page.find("\n## Deploying\n");
    const auto end = page.find("\n## Hostile clients\n");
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
        {"-u carpool-nginx ", "useradd --system --home-dir /var/lib/carpool-nginx"},
        {"-o carpool-nginx ", "useradd --system --home-dir /var/lib/carpool-nginx"},
        {"carpool carpool-nginx", "useradd --system --home-dir /var/lib/carpool-nginx"},
        {"PGPASSFILE=/etc/carpool/pgpass", "tee /etc/carpool/pgpass"},
        {"/opt/carpool/bin/carpool-server ", "install build/release/bin/carpool-server /opt/carpool/bin/"},
        {"storage_tree.sh /opt/carpool/data/storage", "cp -r build/release/data /opt/carpool/"},
        {"storage_tree.sh", "install -d -o carpool -g carpool-nginx -m 2750 /srv/carpool-storage"},
        {"systemctl enable", "storage_tree.sh"},
        {"systemctl enable", "server/deploy/server.env /etc/carpool/"},
        {"nginx_secret.sh /etc/carpool/server.env", "server/deploy/server.env /etc/carpool/"},
        {"nginx -p", "privkey.pem /etc/carpool/tls/"},
        {"nginx -p", "fullchain.pem /etc/carpool/tls/"},
        {"nginx -p", "nginx_secret.sh /etc/carpool/server.env /etc/carpool/secret.conf"},
        {"nginx -p", "install -d -o carpool-nginx -g carpool-nginx -m 700 /var/lib/carpool-nginx"},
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

// nginx runs as a user of its own, whose group the storage tree is given and the servers' umask lets read what they
// write, but not others: so nginx reads the tree, and nothing else of the servers'.
TEST(DeployingByTheDocs, NginxReadsTheServersTreeThroughItsGroupAsAUserOfItsOwn) {
    std::string commands;
    for (const std::string& command : DeployingCommands()) commands += command + "\n";
    const auto unit = UnitSettings(kUnit);
    std::smatch nginx;
    std::smatch tree;
    ASSERT_TRUE(std::regex_search(commands, nginx, std::regex(R"(runuser -u (\S+) -- nginx )")));
    ASSERT_TRUE(std::regex_search(commands, tree, std::regex(R"(storage_tree\.sh \S+ \S+ (\S+) (\S+))")));
    EXPECT_NE(nginx[1], unit.at("User"));
    EXPECT_EQ(tree[1], unit.at("User"));
    EXPECT_EQ(tree[2], nginx[1]) << "nginx's user is not in the tree's group";
    const int umask = std::stoi(unit.at("UMask"), nullptr, 8);
    EXPECT_EQ(umask & 0040, 0) << "the tree's group cannot read what the servers write";
    EXPECT_EQ(umask & 0007, 0007) << "others can read what the servers write";
}

}  // namespace
}  // namespace Vantor
