#include <benchmark/benchmark.h>

#include "tests/journeys/support/loading.h"

namespace Vantor {

namespace {

// From the first service to the end of loading. The clock is stepped, so the fixed waits cost only their frames.
void StartupWork(benchmark::State& state, bool online, bool firstRun, const char* language = "en") {
    const TemporaryFolder serverFolder;
    const Server::Backend backend({Online().serverSecret, serverFolder.Path()});
    std::optional<TemporaryFolder> device;
    std::optional<RunningGame> game;
    const auto launch = [&] {
        game.emplace(HeadlessOptions{.dataFolder = device->Path(), .language = language},
                     online ? Online() : LaunchSettings());
        game->Serve(backend);
    };
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        device.emplace();
        launch();
        if (!firstRun) {
            Load(*game);
            launch();
        }
        state.ResumeTiming();
        Load(*game);
    }
}
BENCHMARK_CAPTURE(StartupWork, offline_first, false, true)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupWork, online_first, true, true)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupWork, online_again, true, false)->Iterations(10)->Unit(benchmark::kMillisecond);
// Japanese takes a page of its own and a face of its own.
BENCHMARK_CAPTURE(StartupWork, offline_first_ja, false, true, "ja")->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Vantor
