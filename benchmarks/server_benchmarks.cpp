#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "server/http_server.h"

namespace Vantor::Server {
namespace {

// Each thread is one device that saves a state of 8 KB over loopback, again and again.
void SaveProfilesConcurrently(benchmark::State& state) {
    static const TemporaryFolder folder;
    static const HttpServer server({.secret = "secret", .dataFolder = folder.Path()}, {});
    httplib::Client client(server.Address());
    client.set_default_headers(
        {{"Authorization", "secret"}, {"X-Device-Token", fmt::format("{:064}", state.thread_index())}});
    const auto session = JsonDocument::Parse(client.Post("/profiles/session", "{}", "application/json")->body);
    const std::string path = "/profiles/" + session.Root()["playerId"].AsString() + "/data";
    const std::string body = fmt::format(R"({{"revision": 0, "data": "{}"}})", std::string(8000, 'x'));
    for (auto _ : state) {
        const auto answer = client.Put(path, body, "application/json");
        if (!answer || answer->status != 200) state.SkipWithError("A save failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SaveProfilesConcurrently)->Threads(100)->Iterations(20)->UseRealTime();

}  // namespace
}  // namespace Vantor::Server
