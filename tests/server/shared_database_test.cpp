/*
 * Runs backends on a database that two servers share, that goes away or that drops its
 * connections, and checks that a save answered with 200 is not lost. The first tests release
 * threads at once through two backends and compare the outcome with one winner or with full
 * buckets. SavingDevices saves numbered data in the background while a test pauses the cluster or
 * ends connections. Such a test waits for progress, calls Stop and then ExpectKept, in that order,
 * since the last check compares counters that must no longer move.
 */
#include <atomic>
#include <latch>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <libpq-fe.h>

#include "server/backend.h"
#include "shared/log.h"
#include "tests/server/asking.h"
#include "tests/server/databases.h"
#include "tests/server/postgres_cluster.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;

using Testing::Ask;
using testing::HasSubstr;
using testing::Not;

// Pads the number with zeros to 64 characters, so 12 becomes 62 zeros and "12", and different
// devices get different tokens.
std::string Token(int device) {
    return fmt::format("{:064}", device);
}

std::string Join(const Backend& backend, int device) {
    const Reply reply = Ask(backend, "POST /profiles/session", "{}", Token(device));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return JsonDocument::Parse(reply.body).Root()["playerId"].AsString();
}

// Two servers on one database, as two processes behind a load balancer are.
struct SharedDatabase : testing::TestWithParam<std::string> {
    // Called once for each server while the members are built, so it may use only what is declared
    // before the servers. A season of 3'153'600'000 s is 100 years of 365 days, so the season
    // number read first should still hold when the scores are posted.
    BackendOptions Options() const {
        return {.secret = "secret",
                .dataFolder = folder / "data",
                .bakedFolder = folder / "baked",
                .database = database.Url(),
                .leagues = {.seasonSeconds = 3'153'600'000, .bucketSize = 3}};
    }

    Testing::TemporaryFolder folder;
    Testing::TestDatabase database{GetParam()};
    Backend servers[2]{Backend(Options()), Backend(Options())};
};

TEST_P(SharedDatabase, TwoDevicesRacingThroughTwoServersGiveOneWinnerAndOneConflict) {
    const std::string profile = "/profiles/" + Join(servers[0], 1);
    Join(servers[1], 2);
    // Linking this sign-in to the first profile and restoring it on device 2 gives both devices
    // the right to save to one profile; otherwise the race below would not be over the same data.
    const std::string signIn = R"({"provider": "SIWA", "networkId": "1001"})";
    Ask(servers[0], "POST " + profile + "/link", signIn, Token(1));
    ASSERT_EQ(Ask(servers[1], "POST /profiles/restore", signIn, Token(2)).status, 200);

    for (int round = 0; round < 20; ++round) {
        // Both racers name the same revision. In round 0 both say 0, one save becomes revision 1
        // and the other gets 409, and round 1 starts from 1. The latch holds each back until both
        // threads are running.
        int statuses[2] = {};
        std::latch start(2);
        {
            // The threads are joined at the end of this block, so both statuses are written before
            // they are read below. Each thread writes its own element, which needs no lock.
            std::jthread racers[2];
            for (int device = 0; device < 2; ++device) {
                racers[device] = std::jthread([&, device] {
                    start.arrive_and_wait();
                    statuses[device] =
                        Ask(servers[device], "PUT " + profile + "/data",
                            fmt::format(R"({{"data": "{}/{}", "revision": {}}})", device + 1, round, round),
                            Token(device + 1))
                            .status;
                });
            }
        }
        ASSERT_THAT(statuses, testing::UnorderedElementsAre(200, 409)) << "round " << round;
        const int winner = statuses[0] == 200 ? 1 : 2;
        // Reads alternate between the servers, so a save has to show through either of them. If
        // device 2 wins round 3, the answer is data "2/3" and revision 4.
        EXPECT_EQ(Ask(servers[round % 2], "GET " + profile + "/data", "", Token(1)).body,
                  fmt::format(R"({{"data":"{}/{}","revision":{}}})", winner, round, round + 1));
    }
}

TEST_P(SharedDatabase, PlayersJoiningAtOnceThroughTwoServersFillEachBucketExactly) {
    constexpr int kPlayers = 24;
    std::vector<std::string> players;
    players.reserve(kPlayers);
    for (int device = 0; device < kPlayers; ++device) players.push_back(Join(servers[device % 2], device));
    const int season = JsonDocument::Parse(Ask(servers[0], "GET /leagues/league/StarRace", "", Token(0)).body)
                           .Root()["seasonNumber"]
                           .AsInt();
    const auto path = [](const std::string& player) { return "/leagues/league/StarRace/players/" + player; };
    std::latch start(kPlayers);
    {
        std::vector<std::jthread> joins;
        joins.reserve(kPlayers);
        for (int device = 0; device < kPlayers; ++device) {
            // The device number is copied because the loop changes it while the threads run. The
            // rest is shared by reference and outlives them, as they are joined at the end of the
            // block.
            joins.emplace_back([&, device] {
                start.arrive_and_wait();
                const Reply reply = Ask(servers[device % 2], "POST " + path(players[device]) + "/setScore",
                                        fmt::format(R"({{"score": {}, "season": {}}})", device, season), Token(device));
                EXPECT_EQ(reply.status, 200) << reply.body;
            });
        }
    }
    // A set of sets, so three players who see the same bucket add one element between them: 24
    // players in buckets of 3 must leave 8.
    std::set<std::set<std::string>> buckets;
    for (int device = 0; device < kPlayers; ++device) {
        const Reply reply = Ask(servers[0], "GET " + path(players[device]) + "/bucket?count=100", "", Token(device));
        std::set<std::string> seated;
        const JsonDocument bucket = JsonDocument::Parse(reply.body);
        for (const JsonReader& entry : bucket.Root()["list"].Items()) {
            if (!entry["playerId"].AsString().starts_with("bot-")) seated.insert(entry["playerId"].AsString());
        }
        EXPECT_EQ(seated.size(), 3) << reply.body;
        buckets.insert(seated);
    }
    EXPECT_EQ(buckets.size(), kPlayers / 3);
}

INSTANTIATE_TEST_SUITE_P(Backend, SharedDatabase, Testing::kServerBackends, Testing::BackendName);

// Devices that save again and again on threads of their own, and ask again after a 503, as the game does.
class SavingDevices {
public:
    // The sessions are opened one after another before a thread starts, so that paths_ is complete
    // and no longer grows while the threads read it.
    SavingDevices(const Backend& backend, int devices) : backend_(backend), acknowledged_(devices) {
        for (int device = 0; device < devices; ++device) {
            paths_.push_back("/profiles/" + Join(backend, device) + "/data");
        }
        for (int device = 0; device < devices; ++device) threads_.emplace_back([this, device] { Save(device); });
    }
    ~SavingDevices() { Stop(); }
    SavingDevices(const SavingDevices&) = delete;
    SavingDevices& operator=(const SavingDevices&) = delete;

    std::vector<int> Acknowledged() const { return {acknowledged_.begin(), acknowledged_.end()}; }
    int Unavailable() const { return unavailable_; }

    /// Waits until every device has had `more` saves acknowledged since `then`, for up to 20 s.
    void WaitForMore(const std::vector<int>& then, int more) const {
        // One deadline serves all the devices together, not 20 s for each. A device whose thread
        // has ended on an unexpected status counts no further and fails the check below.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (std::size_t device = 0; device < then.size(); ++device) {
            while (acknowledged_[device] < then[device] + more && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            EXPECT_GE(acknowledged_[device], then[device] + more) << "device " << device << " saves no more";
        }
    }

    /// Waits until the devices have been answered 503 `count` times in all, for up to 20 s.
    void WaitForUnavailable(int count) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (unavailable_ < count && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GE(unavailable_, count) << "the devices never met the outage";
    }

    // The flag must be set before the threads are cleared: destroying a jthread joins it, and Save
    // goes on until it sees done_. A second call, as from the destructor, finds no threads left
    // and does nothing more.
    void Stop() {
        done_ = true;
        threads_.clear();
    }

    /// Each device's last acknowledged save is kept, or the one that was in flight at the end.
    void ExpectKept() const {
        for (std::size_t device = 0; device < paths_.size(); ++device) {
            // The data is the number of the save. If save 8 is stored but answered 503 just as
            // done_ is set, the counter stays at 7 while the profile holds 8, hence the two values
            // allowed.
            const int last = acknowledged_[device];
            const Reply reply = Ask(backend_, "GET " + paths_[device], "", Token(static_cast<int>(device)));
            const JsonDocument saved = JsonDocument::Parse(reply.body);
            EXPECT_THAT(saved.Root()["data"].AsString(), testing::AnyOf(std::to_string(last), std::to_string(last + 1)))
                << device;
            // A save asked again after a 503 that had in fact been kept is kept again, as the device's own, and so
            // counts one more revision.
            EXPECT_GE(saved.Root()["revision"].AsInt(), std::stoi(saved.Root()["data"].AsString())) << device;
        }
    }

private:
    void Save(int device) {
        for (int save = 1; !done_; ++save) {
            const std::string body = fmt::format(R"({{"data": "{}", "revision": {}}})", save, save - 1);
            int status = 0;
            // The flag is read before each request, so Stop also ends the retries during an
            // outage. The same body goes out again after a 503, since that answer does not tell
            // whether the save was kept.
            while (!done_ && (status = Ask(backend_, "PUT " + paths_[device], body, Token(device)).status) == 503) {
                ++unavailable_;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // The status is still 0 if nothing was sent, 503 if the device was stopped amid its
            // retries, or else an unexpected answer. In each case the thread ends and the save is
            // not counted.
            if (status != 200) return;
            acknowledged_[device] = save;
        }
    }

    const Backend& backend_;
    std::vector<std::string> paths_;
    std::vector<std::atomic<int>> acknowledged_;
    std::atomic<int> unavailable_ = 0;
    std::atomic<bool> done_ = false;
    std::vector<std::jthread> threads_;
};

TEST(DatabaseOutage, IsAnsweredWith503UntilTheDatabaseIsBackAndLosesNothingAcknowledged) {
    const Testing::TemporaryFolder folder;
    const Testing::PostgresCluster cluster;
    cluster.Run("pause");
    // Built while the database is paused, so the constructor has to succeed without it and the
    // first request gets the 503.
    const Backend backend({.secret = "secret", .dataFolder = folder / "data", .database = cluster.Url()});
    EXPECT_EQ(Ask(backend, "POST /profiles/session", "{}", Token(0)).status, 503) << "down at the start";
    cluster.Run("resume");

    SavingDevices devices(backend, 6);
    devices.WaitForMore(std::vector<int>(6), 3);
    cluster.Run("pause");
    // Taken after the pause, so that the three more saves awaited below show each device at work
    // again after the resume.
    const std::vector<int> beforeReturn = devices.Acknowledged();
    devices.WaitForUnavailable(6);
    cluster.Run("resume");
    devices.WaitForMore(beforeReturn, 3);
    devices.Stop();
    EXPECT_GT(devices.Unavailable(), 0);
    devices.ExpectKept();
}

TEST(DatabaseOutage, MakesTheServerUnreadyWhileWhatNeedsNoDatabaseAnswersAndLogsEachFailure) {
    const Testing::TemporaryFolder folder;
    const Testing::PostgresCluster cluster;
    const Backend backend({.secret = "secret", .dataFolder = folder / "data", .database = cluster.Url()});
    const auto status = [&](const std::string& route, bool withSecret = false) {
        const auto space = route.find(' ');
        std::vector<std::pair<std::string, std::string>> headers;
        if (withSecret) headers = {{"Authorization", "secret"}, {"X-Device-Token", Token(1)}};
        return backend.Handle({route.substr(0, space), route.substr(space + 1), headers, "{}"}).status;
    };
    EXPECT_EQ(status("GET /ready"), 200);
    EXPECT_EQ(status("GET /health"), 200);

    std::vector<std::string> errors;
    const Log::ErrorWatch watch([&](std::string_view line) { errors.emplace_back(line); });
    cluster.Run("pause");
    const struct {
        const char* route;
        bool withSecret;
        int status;
    } whileAway[] = {
        {"GET /ready", false, 503},     {"GET /health", false, 200},           {"GET /currency", false, 200},
        {"GET /game/time", true, 200},  {"POST /profiles/session", true, 503}, {"GET /ready", false, 503},
        {"GET /game/time", false, 401},
    };
    for (const auto& c : whileAway) EXPECT_EQ(status(c.route, c.withSecret), c.status) << c.route;
    // Two calls to /ready and one to /profiles/session met the outage, which makes three lines;
    // the 401 and the answers with 200 add none.
    EXPECT_EQ(errors.size(), 3) << "one line for each call that the database failed";
    for (const std::string& line : errors) EXPECT_THAT(line, Not(HasSubstr("\n")));

    cluster.Run("resume");
    EXPECT_EQ(status("GET /ready"), 200);
}

// One number that a statement returns, asked on a connection of its own.
std::int64_t AskDatabase(const std::string& url, const std::string& sql) {
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(url.c_str()), &PQfinish);
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection.get(), sql.c_str()), &PQclear);
    EXPECT_EQ(PQresultStatus(result.get()), PGRES_TUPLES_OK) << PQerrorMessage(connection.get());
    // Anything but exactly one row gives -1, such as a failed statement, which has no rows.
    return PQntuples(result.get()) == 1 ? std::stoll(PQgetvalue(result.get(), 0, 0)) : -1;
}

TEST(DatabasePool, ReplacesConnectionsThatTheDatabaseEndsAndLosesNothingAcknowledged) {
    constexpr int kConnections = 2;
    const Testing::TemporaryFolder folder;
    const Testing::TestDatabase database("postgresql");
    const Backend backend({.secret = "secret",
                           .dataFolder = folder / "data",
                           .database = database.Url(),
                           .databaseConnections = kConnections});
    const std::string others = "FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()";

    // More devices than connections.
    SavingDevices devices(backend, 6);
    int ended = 0;
    std::int64_t mostOpen = 0;
    for (int kill = 0; kill < 8; ++kill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        mostOpen = std::max(mostOpen, AskDatabase(database.Url(), "SELECT COUNT(*) " + others));
        // The filter calls pg_terminate_backend for each row, so the count is of the connections
        // it signalled. With two open connections a round ends at most two, or 16 over the eight
        // rounds, of which the check below asks for 8.
        ended += static_cast<int>(
            AskDatabase(database.Url(), "SELECT COUNT(*) FILTER (WHERE pg_terminate_backend(pid)) " + others));
    }
    // Every device goes on saving once the last of its connections was ended.
    devices.WaitForMore(devices.Acknowledged(), 3);
    devices.Stop();
    EXPECT_GE(ended, 8) << "the database ended too few of the server's connections";
    EXPECT_LE(mostOpen, kConnections);
    devices.ExpectKept();
}
}  // namespace
}  // namespace Vantor
