#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "server/http_server.h"

namespace Vantor::Server {
namespace {

// Each thread is one device that saves a state of 8 KB over loopback, again and again. On loopback all of them come
// from one address, which the server would take for one client holding a hundred connections, so the server counts
// connections per address as it would behind a proxy that gathers many devices.
void SaveProfilesConcurrently(benchmark::State& state) {
    static const TemporaryFolder folder;
    static const HttpServer server({.secret = "secret", .dataFolder = folder.Path()},
                                   {.limits = {.perAddress = state.threads()}});
    httplib::Client client(server.Address());
    client.set_default_headers(
        {{"Authorization", "secret"}, {"X-Device-Token", fmt::format("{:064}", state.thread_index())}});
    // A write may wait up to 10 s for the database's lock before the server answers 500, which the game's clients
    // send again.
    client.set_read_timeout(std::chrono::seconds(30));
    constexpr int kTries = 3;
    int retries = 0;
    const auto session = client.Post("/profiles/session", "{}", "application/json");
    if (!session || session->status != 200) {
        state.SkipWithError("A session was refused");
        return;
    }
    const std::string path = "/profiles/" + JsonDocument::Parse(session->body).Root()["playerId"].AsString() + "/data";
    const std::string body = fmt::format(R"({{"revision": 0, "data": "{}"}})", std::string(8000, 'x'));
    for (auto _ : state) {
        auto answer = client.Put(path, body, "application/json");
        for (int tried = 1; tried < kTries && answer && answer->status >= 500; ++tried, ++retries) {
            answer = client.Put(path, body, "application/json");
        }
        if (!answer || answer->status != 200) state.SkipWithError("A save failed");
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["retries"] = benchmark::Counter(retries, benchmark::Counter::kAvgThreads);
}
BENCHMARK(SaveProfilesConcurrently)->Threads(100)->Iterations(20)->UseRealTime();

// A season that 1,000 players have joined (50 buckets of 20) with ten scores each, posted from 12 threads; then each
// iteration asks one player's bucket over loopback, as the game does after every board.
void AskBucketsOfAThousandPlayers(benchmark::State& state) {
    constexpr int kPlayers = 1000;
    constexpr int kPosters = 12;
    static const TemporaryFolder folder;
    // A thousand players join from as many addresses, which the loopback proxy names, as the shipped nginx does: the
    // server makes only so many profiles a minute for one address.
    static const HttpServer server({.secret = "secret", .dataFolder = folder.Path()}, {.proxies = {"127.0.0.1"}});
    struct Player {
        std::string token;
        std::string path;
    };
    static std::vector<Player> players = [] {
        std::vector<Player> joined(kPlayers);
        std::vector<std::jthread> posters;
        posters.reserve(kPosters);
        for (int poster = 0; poster < kPosters; ++poster) {
            posters.emplace_back([&joined, poster] {
                httplib::Client client(server.Address());
                for (int i = poster; i < kPlayers; i += kPosters) {
                    const std::string token = fmt::format("{:064}", i);
                    const httplib::Headers headers{{"Authorization", "secret"},
                                                   {"X-Device-Token", token},
                                                   {"X-Forwarded-For", fmt::format("10.0.{}.{}", i / 250, i % 250)}};
                    const auto session = client.Post("/leagues/session", headers, "{}", "application/json");
                    const std::string id = JsonDocument::Parse(session->body).Root()["playerId"].AsString();
                    const std::string league = "/leagues/league/StarRace";
                    const int season =
                        JsonDocument::Parse(client.Get(league, headers)->body).Root()["seasonNumber"].AsInt();
                    for (int post = 0; post < 10; ++post) {
                        client.Post(fmt::format("{}/players/{}/addScore", league, id), headers,
                                    fmt::format(R"({{"score": {}, "season": {}}})", (i * 7 + post) % 4, season),
                                    "application/json");
                    }
                    joined[i] = {token, fmt::format("{}/players/{}/bucket?from=0&count=20", league, id)};
                }
            });
        }
        return joined;
    }();

    httplib::Client client(server.Address());
    std::vector<double> milliseconds;
    int next = 0;
    for (auto _ : state) {
        const Player& player = players[next++ % kPlayers];
        const auto start = std::chrono::steady_clock::now();
        const auto answer = client.Get(player.path, {{"Authorization", "secret"}, {"X-Device-Token", player.token}});
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!answer || answer->status != 200) state.SkipWithError("A bucket was not answered");
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AskBucketsOfAThousandPlayers)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor::Server
