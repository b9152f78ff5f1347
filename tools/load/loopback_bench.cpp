// Measures how many profile saves and league score posts a second the server takes from many devices at once, on SQLite
// and on 1, 2 and 4 processes that share one PostgreSQL database; then kills one of several processes in the middle of
// the load and checks that every acknowledged write is still there. Everything runs on loopback.

#include "tools/load/loopback_bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <spawn.h>
#include <sys/wait.h>

#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "tools/load/load_run.h"

namespace {

using namespace Jastrel::Shared;
using Clock = std::chrono::steady_clock;

constexpr const char* kSecret = "the-load-measurements-secret";
constexpr const char* kLeague = "/leagues/league/StarRace";

using Settings = Tools::LoopbackSettings;

// One carpool-server process, whose output goes to a file.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& folder, const std::string& database, int databaseConnections) {
        std::filesystem::create_directories(folder);
        const std::string log = (folder / "log").string();
        std::vector<std::string> arguments{(ProgramFolder() / "carpool-server").string(),
                                           "--port",
                                           "0",
                                           "--data-dir",
                                           (folder / "data").string(),
                                           "--connections-per-address",
                                           "4096",
                                           "--connections",
                                           "4096",
                                           "--season-seconds",
                                           "3153600000"};
        if (!database.empty()) arguments.insert(arguments.end(), {"--database", database});
        if (databaseConnections > 0) {
            arguments.insert(arguments.end(), {"--database-connections", std::to_string(databaseConnections)});
        }
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables{std::string("CARPOOL_SECRET=") + kSecret};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (!std::string_view(*variable).starts_with("CARPOOL_SECRET=")) variables.emplace_back(*variable);
        }
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            throw std::runtime_error("carpool-server cannot be started");
        }
        posix_spawn_file_actions_destroy(&actions);
        for (int tries = 0; tries < 1000 && address_.empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string output = ReadFile(log);
            const auto at = output.find("http://");
            if (at != std::string::npos && output.find('\n', at) != std::string::npos) {
                address_ = output.substr(at, output.find('\n', at) - at);
            }
        }
        if (address_.empty()) throw std::runtime_error("carpool-server did not start: " + ReadFile(log));
    }
    ~ServerProcess() { Stop(SIGTERM); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Address() const { return address_; }

    void Stop(int signal) {
        if (id_ == 0) return;
        kill(id_, signal);
        waitpid(id_, nullptr, 0);
        id_ = 0;
    }

private:
    pid_t id_ = 0;
    std::string address_;
};

// A database of its own in the cluster, for one run.
class PostgresDatabase {
public:
    PostgresDatabase(std::string cluster, const std::string& name) : cluster_(std::move(cluster)), name_(name) {
        Run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        Run("CREATE DATABASE " + name_);
    }
    ~PostgresDatabase() { Run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)"); }
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    std::string Url() const { return cluster_.substr(0, cluster_.rfind('/') + 1) + name_; }

private:
    void Run(const std::string& sql) const {
        PGconn* connection = PQconnectdb(cluster_.c_str());
        PGresult* result = PQexec(connection, sql.c_str());
        const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
        const std::string why = PQerrorMessage(connection);
        PQclear(result);
        PQfinish(connection);
        if (!done) throw std::runtime_error(sql + ": " + why);
    }

    std::string cluster_;
    std::string name_;
};

struct Device {
    std::string token;
    std::string player;
    int home = 0;               ///< the server that the balancer gives it
    std::int64_t revision = 0;  ///< the last acknowledged one
    int saves = 0;              ///< acknowledged
    std::int64_t score = 0;     ///< acknowledged
};

struct Figures {
    std::vector<double> writeLatencies;  ///< milliseconds
    std::vector<double> postLatencies;
    int unavailable = 0;
};

using Tools::Percentile;

// The devices' requests go to their own server, and to the next one when it cannot be reached, as a load balancer
// sends them.
class Load {
public:
    Load(const Settings& settings, std::vector<std::unique_ptr<ServerProcess>>& servers)
        : settings_(settings), servers_(servers), devices_(settings.devices) {
        for (int i = 0; i < settings.devices; ++i) {
            devices_[i].token = fmt::format("{:064x}", 0xc0ffee00 + i);
            devices_[i].home = i % static_cast<int>(servers.size());
        }
        ForEachClient([this](int client, std::vector<httplib::Client>& connections, Figures&) {
            for (int i = client; i < settings_.devices; i += settings_.clients) {
                Device& device = devices_[i];
                const auto session = Send(connections, device, "POST", "/profiles/session", "{}");
                device.player = JsonDocument::Parse(session.body).Root()["playerId"].AsString();
                season_ = JsonDocument::Parse(Send(connections, device, "GET", kLeague, "").body)
                              .Root()["seasonNumber"]
                              .AsInt();
                // Taking a seat in a bucket is once a season, and not what the run measures.
                Send(connections, device, "POST", fmt::format("{}/players/{}/addScore", kLeague, device.player),
                     fmt::format(R"({{"score": 0, "season": {}}})", season_.load()));
            }
        });
    }

    /// Runs for the settings' time; `midway` is called halfway through.
    Figures Run(const std::function<void()>& midway = {}) {
        std::atomic<bool> done = false;
        std::jthread watch([&] {
            const auto half = std::chrono::duration<double>(settings_.seconds / 2);
            std::this_thread::sleep_for(half);
            if (midway) midway();
            std::this_thread::sleep_for(half);
            done = true;
        });
        std::vector<Figures> perClient(settings_.clients);
        ForEachClient(
            [&](int client, std::vector<httplib::Client>& connections, Figures& figures) {
                for (int i = client; !done; i += settings_.clients) {
                    if (i >= settings_.devices) i = client;
                    Device& device = devices_[i];
                    const auto start = Clock::now();
                    const std::string data = fmt::format(R"({{"data": "{}:{}", "revision": {}}})", device.saves + 1,
                                                         std::string(2000, 'x'), device.revision);
                    const auto saved = Send(connections, device, "PUT", "/profiles/" + device.player + "/data", data);
                    if (saved.status == 200) {
                        device.revision = JsonDocument::Parse(saved.body).Root()["revision"].AsInt64();
                        ++device.saves;
                        figures.writeLatencies.push_back(Milliseconds(start));
                    } else {
                        ++figures.unavailable;
                    }
                    const auto posted = Clock::now();
                    const auto score =
                        Send(connections, device, "POST", fmt::format("{}/players/{}/addScore", kLeague, device.player),
                             fmt::format(R"({{"score": 1, "season": {}}})", season_.load()));
                    if (score.status == 200) {
                        ++device.score;
                        figures.postLatencies.push_back(Milliseconds(posted));
                    } else {
                        ++figures.unavailable;
                    }
                }
            },
            &perClient);
        Figures all;
        for (Figures& figures : perClient) {
            all.writeLatencies.insert(all.writeLatencies.end(), figures.writeLatencies.begin(),
                                      figures.writeLatencies.end());
            all.postLatencies.insert(all.postLatencies.end(), figures.postLatencies.begin(),
                                     figures.postLatencies.end());
            all.unavailable += figures.unavailable;
        }
        return all;
    }

    /// The devices whose acknowledged saves or scores a server does not have.
    int Lost() {
        std::atomic<int> lost = 0;
        ForEachClient([&](int client, std::vector<httplib::Client>& connections, Figures&) {
            for (int i = client; i < settings_.devices; i += settings_.clients) {
                Device& device = devices_[i];
                const auto saved = Send(connections, device, "GET", "/profiles/" + device.player + "/data", "");
                const auto bucket =
                    Send(connections, device, "GET", fmt::format("{}/players/{}/bucket", kLeague, device.player), "");
                const bool hasSave =
                    device.saves == 0 ||
                    (saved.status == 200 &&
                     std::stoi(JsonDocument::Parse(saved.body).Root()["data"].AsString()) >= device.saves);
                const bool hasScore =
                    device.score == 0 ||
                    (bucket.status == 200 &&
                     JsonDocument::Parse(bucket.body).Root()["currentUser"]["score"].AsInt64() >= device.score);
                if (!hasSave || !hasScore) ++lost;
            }
        });
        return lost;
    }

private:
    using Work = std::function<void(int, std::vector<httplib::Client>&, Figures&)>;

    void ForEachClient(const Work& work, std::vector<Figures>* figures = nullptr) {
        std::vector<Figures> own(settings_.clients);
        std::vector<Figures>& into = figures != nullptr ? *figures : own;
        std::vector<std::jthread> threads;
        threads.reserve(settings_.clients);
        for (int client = 0; client < settings_.clients; ++client) {
            threads.emplace_back([&, client] {
                std::vector<httplib::Client> connections;
                for (const auto& server : servers_) {
                    connections.emplace_back(server->Address());
                    // A load balancer keeps its connections to the servers open.
                    connections.back().set_keep_alive(true);
                    connections.back().set_tcp_nodelay(true);
                    connections.back().set_connection_timeout(2);
                    connections.back().set_read_timeout(10);
                }
                work(client, connections, into[client]);
            });
        }
    }

    // The status is 0 without an answer.
    struct Answer {
        int status = 0;
        std::string body;
    };

    // Asks the device's server, or the next ones when it cannot be reached, until one answers other than 503.
    static Answer Send(std::vector<httplib::Client>& connections, const Device& device, const std::string& method,
                       const std::string& path, const std::string& body) {
        const httplib::Headers headers{{"Authorization", kSecret}, {"X-Device-Token", device.token}};
        Answer answer;
        for (int tries = 0; tries < 200; ++tries) {
            httplib::Client& client = connections[(device.home + tries) % connections.size()];
            const auto result = method == "GET"   ? client.Get(path, headers)
                                : method == "PUT" ? client.Put(path, headers, body, "application/json")
                                                  : client.Post(path, headers, body, "application/json");
            answer = result ? Answer{result->status, result->body} : Answer{};
            if (answer.status != 0 && answer.status != 503) return answer;
            if (answer.status == 503) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return answer;
    }

    static double Milliseconds(Clock::time_point since) {
        return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    }

    const Settings& settings_;
    std::vector<std::unique_ptr<ServerProcess>>& servers_;
    std::vector<Device> devices_;
    std::atomic<int> season_ = 0;
};

struct Outcome {
    double writesPerSecond = 0;
    double postsPerSecond = 0;
    double writeP99 = 0;
    double postP99 = 0;
    int unavailable = 0;
    int lost = -1;  ///< only where a process was killed
};

Outcome Measure(const Settings& settings, const std::string& name, int processes, bool killOne) {
    const TemporaryFolder folder;
    std::optional<PostgresDatabase> database;
    if (name != "SQLite") database.emplace(settings.postgres, fmt::format("carpool_load_{}", getpid()));
    std::vector<std::unique_ptr<ServerProcess>> servers;
    servers.reserve(processes);
    for (int i = 0; i < processes; ++i) {
        // SQLite's processes share the one file in the one data folder.
        servers.push_back(std::make_unique<ServerProcess>(
            folder / fmt::format("server-{}", i), database ? database->Url() : "", settings.databaseConnections));
    }
    Load load(settings, servers);
    const Figures figures = load.Run([&] {
        if (killOne) servers[0]->Stop(SIGKILL);
    });
    Outcome outcome{.writesPerSecond = static_cast<double>(figures.writeLatencies.size()) / settings.seconds,
                    .postsPerSecond = static_cast<double>(figures.postLatencies.size()) / settings.seconds,
                    .writeP99 = Percentile(figures.writeLatencies, 0.99),
                    .postP99 = Percentile(figures.postLatencies, 0.99),
                    .unavailable = figures.unavailable};
    if (killOne) outcome.lost = load.Lost();
    return outcome;
}

}  // namespace

int Tools::RunLoopbackBench(const LoopbackSettings& settings) {
    std::signal(SIGPIPE, SIG_IGN);
    fmt::print(
        "| database | processes | saves/s | score posts/s | ratio to one | p99 save ms | p99 post ms | 503s |\n");
    fmt::print("| --- | --- | --- | --- | --- | --- | --- | --- |\n");
    std::vector<std::pair<std::string, int>> runs;
    if (settings.sqlite) runs.emplace_back("SQLite", 1);
    for (const int processes : settings.processes) runs.emplace_back("PostgreSQL", processes);
    double one = 0;
    for (const auto& [name, processes] : runs) {
        const Outcome outcome = Measure(settings, name, processes, false);
        const double total = outcome.writesPerSecond + outcome.postsPerSecond;
        if (name == "PostgreSQL" && one == 0) one = total;
        fmt::print("| {} | {} | {:.0f} | {:.0f} | {} | {:.1f} | {:.1f} | {} |\n", name, processes,
                   outcome.writesPerSecond, outcome.postsPerSecond,
                   name == "PostgreSQL" && one > 0 ? fmt::format("{:.2f}", total / one) : "-", outcome.writeP99,
                   outcome.postP99, outcome.unavailable);
        std::fflush(stdout);
    }
    if (!settings.killOne) return 0;
    const Outcome killed = Measure(settings, "PostgreSQL", 4, true);
    fmt::print(
        "\nOne of 4 PostgreSQL processes killed halfway: {:.0f} saves/s and {:.0f} score posts/s in all, "
        "{} devices of {} missing an acknowledged write.\n",
        killed.writesPerSecond, killed.postsPerSecond, killed.lost, settings.devices);
    return killed.lost == 0 ? 0 : 1;
}
