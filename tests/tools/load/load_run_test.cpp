#include "tools/load/load_run.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "server/http_server.h"
#include "shared/storage/json_reader.h"
#include "tests/support/folders.h"

namespace Tools {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(Load, DrivesAServerAsDevicesDoAndCountsWhatFailed) {
    const Testing::TemporaryFolder folder;
    const Vantor::Server::HttpServer server({.secret = "secret", .dataFolder = folder / "data"}, {});
    // With four devices, a save and a score each make 8 writes to check. With the wrong secret
    // every one of the 30 requests is refused with 401, so no write was acknowledged and there is
    // nothing to read back.
    const struct {
        const char* secret;
        int requests;
        std::map<std::string, int> errors;
        int checked;  // each device's save and score
    } cases[] = {
        {"secret", 200, {}, 8},
        {"wrong", 30, {{"401", 30}}, 0},
    };
    for (const auto& c : cases) {
        const LoadReport report = RunLoad({server.Address(), c.secret, 4, c.requests, 30s});
        EXPECT_EQ(report.Requests(), c.requests) << c.secret;
        // Errors are kept per kind of request; summed by status, they can be compared whatever the
        // mix of kinds was.
        std::map<std::string, int> errors;
        for (const LoadKind& kind : report.kinds) {
            for (const auto& [status, count] : kind.errors) errors[status] += count;
        }
        EXPECT_EQ(errors, c.errors) << Describe(report);
        EXPECT_EQ(report.check.checked, c.checked) << Describe(report);
        EXPECT_EQ(report.check.lost + report.check.changed + report.check.unread, 0) << Describe(report);
    }

    const LoadReport report = RunLoad({server.Address(), "secret", 2, 50, 30s});
    for (const LoadKind& kind : report.kinds) EXPECT_FALSE(kind.milliseconds.empty()) << kind.name;
    const std::string table = Describe(report);
    EXPECT_THAT(table, HasSubstr("50 requests in"));
    // The braces are escaped because the pattern is a regular expression. The row holds a count,
    // three times and the number of errors.
    EXPECT_THAT(table,
                testing::ContainsRegex("PUT /profiles/\\{playerId\\}/data +[0-9]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ +0"));
}

TEST(Load, StopsInTimeWhenNobodyAnswers) {
    const auto start = std::chrono::steady_clock::now();
    // A port that the system hands out and closes again has nobody behind it.
    const std::string nobody = [] {
        const Testing::TemporaryFolder folder;
        const Vantor::Server::HttpServer server({.secret = "s", .dataFolder = folder / "data"}, {});
        return server.Address();
    }();
    // A million requests are out of reach, so it is the limit of 300 ms that has to end the run.
    // The 5 seconds below leave room for a slow machine.
    const LoadReport report = RunLoad({nobody, "s", 2, 1'000'000, 300ms});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_GT(report.Requests(), 0);
    // No answer, and never a profile to go on with; libcurl's reason follows.
    ASSERT_EQ(report.kinds[0].errors.size(), 1U) << Describe(report);
    EXPECT_EQ(report.kinds[0].errors.begin()->first, "no answer: Couldn't connect to server");
    EXPECT_THAT(Describe(report),
                HasSubstr("no answer: Couldn't connect to server: the first said \"Failed to connect"));
    // Every request made was of the first kind: without a profile no device gets further.
    EXPECT_EQ(report.kinds[0].errors.begin()->second, report.Requests());
}

// A deployment of one device's save and score that keeps, forgets or changes what it acknowledged, or that fails to
// answer writes that it keeps all the same.
TEST(Load, ReadsBackEveryAcknowledgedWriteAndCountsWhatWasLostOrChanged) {
    // The revision tells lost from changed. A save read back with an older revision than
    // acknowledged is lost, while the same revision with other data is changed. For scores, a
    // lower one is lost and a higher one is changed. Writes that were kept but answered with an
    // error count as neither.
    enum class Fault { None, OldSave, OtherSave, LowerScore, HigherScore, UnansweredWrites };
    const struct {
        Fault fault;
        int lost;
        int changed;
    } cases[] = {
        {Fault::None, 0, 0},       {Fault::OldSave, 1, 0},     {Fault::OtherSave, 0, 1},
        {Fault::LowerScore, 1, 0}, {Fault::HigherScore, 0, 1}, {Fault::UnansweredWrites, 0, 0},
    };
    for (const auto& c : cases) {
        // httplib answers on threads of its own, so the state that the handlers share is locked.
        std::mutex mutex;
        std::string data;
        int revision = 0;
        int score = 0;
        int posts = 0;
        httplib::Server server;
        const auto json = [](httplib::Response& answer, const std::string& body) {
            answer.set_content(body, "application/json");
        };
        server.Post("/profiles/session", [&](const auto&, auto& answer) { json(answer, R"({"playerId": "p"})"); });
        server.Get("/leagues/league/StarRace",
                   [&](const auto&, auto& answer) { json(answer, R"({"seasonNumber": 3})"); });
        server.Get("/game/time", [&](const auto&, auto& answer) { json(answer, "{}"); });
        server.Get("/currency", [&](const auto&, auto& answer) { json(answer, "{}"); });
        server.Put("/profiles/p/data", [&](const httplib::Request& asked, httplib::Response& answer) {
            const std::lock_guard lock(mutex);
            data = Jastrel::Shared::JsonDocument::Parse(asked.body).Root()["data"].AsString();
            json(answer, fmt::format(R"({{"revision": {}}})", ++revision));
            // The first two saves are acknowledged; from the third on each is stored and then
            // answered with 502. The read at the end finds a newer save than the last acknowledged
            // one, which must not count as a change.
            if (c.fault == Fault::UnansweredWrites && revision > 2) answer.status = 502;
        });
        server.Get("/profiles/p/data", [&](const auto&, auto& answer) {
            const std::lock_guard lock(mutex);
            const std::string kept = c.fault == Fault::OtherSave ? "a save of nobody's" : data;
            // Only the number shown is set back; the data is still the newest.
            const int shown = c.fault == Fault::OldSave ? revision - 1 : revision;
            json(answer, fmt::format(R"({{"data": "{}", "revision": {}}})", kept, shown));
        });
        server.Post("/leagues/league/StarRace/players/p/addScore", [&](const auto&, auto& answer) {
            const std::lock_guard lock(mutex);
            // Whatever the request asks for, each post adds one point and answers with the new
            // total.
            json(answer, std::to_string(++score));
            // posts moves only under this fault, as && skips the increment otherwise.
            if (c.fault == Fault::UnansweredWrites && ++posts > 2) answer.status = 502;
        });
        server.Get("/leagues/league/StarRace/players/p/bucket", [&](const httplib::Request& asked, auto& answer) {
            // The season has to be the 3 that the league's own answer gave.
            EXPECT_EQ(asked.get_param_value("season"), "3");
            const std::lock_guard lock(mutex);
            const int shown = score + (c.fault == Fault::LowerScore ? -1 : c.fault == Fault::HigherScore ? 1 : 0);
            json(answer, fmt::format(R"({{"currentUser": {{"score": {}}}, "list": []}})", shown));
        });
        // Without this, small answers may be held back by the system's batching and slow the run
        // down.
        server.set_tcp_nodelay(true);
        // Bound before the thread starts, so the port is known and already taken when the run
        // begins.
        const int port = server.bind_to_any_port("127.0.0.1");
        std::thread serving([&] { server.listen_after_bind(); });

        const LoadReport report = RunLoad({fmt::format("http://127.0.0.1:{}", port), "secret", 1, 40, 30s});
        // Stopping makes listen_after_bind return, and only then can the thread be joined. Both
        // must happen before this round ends, as the handlers refer to its local variables.
        server.stop();
        serving.join();
        const LoadCheck& check = report.check;
        // One device, with one save and one score.
        EXPECT_EQ(check.checked, 2) << static_cast<int>(c.fault) << Describe(report);
        EXPECT_EQ(check.lost, c.lost) << static_cast<int>(c.fault) << Describe(report);
        EXPECT_EQ(check.changed, c.changed) << static_cast<int>(c.fault) << Describe(report);
        EXPECT_EQ(check.findings.size(), static_cast<std::size_t>(c.lost + c.changed));
        EXPECT_EQ(report.Errors() > 0, c.fault == Fault::UnansweredWrites) << Describe(report);
    }
}

TEST(Load, PercentilesAreTheTimesThatThatShareStayedUnder) {
    std::vector<double> times;
    // Pushed from 100 down to 1, so the result cannot lean on sorted input. Of 100 times, a share
    // of 0.95 is the 95th smallest, 95, and 0.001 comes out as the smallest, 1.
    for (int i = 100; i >= 1; --i) times.push_back(i);
    const std::pair<double, double> cases[] = {{0.5, 50}, {0.95, 95}, {0.99, 99}, {1.0, 100}, {0.001, 1}};
    for (const auto& [share, time] : cases) EXPECT_EQ(Percentile(times, share), time) << share;
    // No times at all give 0.
    EXPECT_EQ(Percentile({}, 0.99), 0);
}

}  // namespace
}  // namespace Tools
