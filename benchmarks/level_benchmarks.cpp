#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/state/contracts/i_board_service.h"
#include "app/state/model/game_state.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

// Snow on every other cell, a booster with every tap, and the most fields at once.
constexpr int kBusiestLevel = 107;

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every frame of a solution, with the HUD on, up to its draw list.
void LevelFrames(benchmark::State& state) {
    PlayingGame game(kBusiestLevel);
    std::vector<double> milliseconds;
    std::size_t drawCalls = 0;
    const auto runFrame = [&] {
        game.Step();
        drawCalls = std::max(drawCalls, game.GetRuntime().BuildDrawing().Batches().size());
    };
    for (auto _ : state) {
        StoredSolution solution = game.StartWithSolution(kBusiestLevel);
        solution.taps.pop_back();  // so that the level can be started again
        for (const Point arrow : solution.taps) {
            game.TapCell(arrow);
            while (!game.TakesTaps()) milliseconds.push_back(MillisecondsOf(runFrame));
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(LevelFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

// A hundred different levels, each begun and left, twice over: the first lap fills the caches of templates and clips,
// so what the second adds is a leak.
void LevelsInARow(benchmark::State& state) {
    PlayingGame game(120, [](GameState& saved) { saved.stats.lifes = 300; });
    std::vector<double> creations;
    std::vector<double> heap;
    for (auto _ : state) {
        for (int level = 21; level <= 120; ++level) {
            creations.push_back(MillisecondsOf(
                [&] { game.Play().StartNormalGame(game.ApplicationServices().BoardService().GetBoard(level), 0); }));
            game.WaitForIntro();
            heap.push_back(static_cast<double>(mallinfo2().uordblks) / (1 << 20));
        }
    }
    state.counters["first_creation_ms"] = creations.front();
    state.counters["slowest_later_ms"] = *std::max_element(creations.begin() + 1, creations.end());
    state.counters["heap_MB_after_10"] = heap[9];
    state.counters["heap_MB_after_100"] = heap[99];
    state.counters["heap_MB_after_200"] = heap.back();
}
BENCHMARK(LevelsInARow)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor
