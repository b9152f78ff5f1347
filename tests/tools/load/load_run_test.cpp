#include "tools/load/load_run.h"

#include <gmock/gmock.h>

#include "server/http_server.h"
#include "tests/support/folders.h"

namespace Tools {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(Load, DrivesAServerAsDevicesDoAndCountsWhatFailed) {
    const Testing::TemporaryFolder folder;
    const Vantor::Server::HttpServer server({.secret = "secret", .dataFolder = folder / "data"}, {});
    const struct {
        const char* secret;
        int requests;
        std::map<int, int> errors;
    } cases[] = {
        {"secret", 200, {}},
        {"wrong", 30, {{401, 30}}},
    };
    for (const auto& c : cases) {
        const LoadReport report = RunLoad({server.Address(), c.secret, 4, c.requests, 30s});
        EXPECT_EQ(report.Requests(), c.requests) << c.secret;
        std::map<int, int> errors;
        for (const LoadKind& kind : report.kinds) {
            for (const auto& [status, count] : kind.errors) errors[status] += count;
        }
        EXPECT_EQ(errors, c.errors) << Describe(report);
    }

    const LoadReport report = RunLoad({server.Address(), "secret", 2, 50, 30s});
    for (const LoadKind& kind : report.kinds) EXPECT_FALSE(kind.milliseconds.empty()) << kind.name;
    const std::string table = Describe(report);
    EXPECT_THAT(table, HasSubstr("50 requests in"));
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
    const LoadReport report = RunLoad({nobody, "s", 2, 1'000'000, 300ms});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_GT(report.Requests(), 0);
    EXPECT_EQ(report.kinds[0].errors.at(0), report.Requests()) << "no answer, and never a profile to go on with";
}

TEST(Load, PercentilesAreTheTimesThatThatShareStayedUnder) {
    std::vector<double> times;
    for (int i = 100; i >= 1; --i) times.push_back(i);
    const std::pair<double, double> cases[] = {{0.5, 50}, {0.95, 95}, {0.99, 99}, {1.0, 100}, {0.001, 1}};
    for (const auto& [share, time] : cases) EXPECT_EQ(Percentile(times, share), time) << share;
    EXPECT_EQ(Percentile({}, 0.99), 0);
}

}  // namespace
}  // namespace Tools
