#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/contracts/ui/popups/i_common_popups.h"
#include "tests/app/support/views/test_views.h"

namespace Vantor {
namespace {

// From the request to the first frame's draw list.
PopupPtr Open(TestViews& game) {
    PopupPtr popup = game.views.Popups().Common().ShowConnect();
    while (!popup->IsShown()) game.driver.Step();
    benchmark::DoNotOptimize(&game.driver.GetRuntime().BuildDrawing());
    return popup;
}

void Close(TestViews& game, IPopup& popup) {
    popup.Close();
    while (game.popups.Active()) game.driver.Step();
}

// With nothing loaded yet: the templates, the atlas and the glyphs.
void PopupOpensFirst(benchmark::State& state) {
    std::optional<TestViews> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace();
        state.ResumeTiming();
        Open(*game);
    }
}
BENCHMARK(PopupOpensFirst)->Iterations(10)->Unit(benchmark::kMillisecond);

void PopupOpensAgain(benchmark::State& state) {
    TestViews game;
    for (int i = 0; i < 10; ++i) Close(game, *Open(game));
    const auto heapBefore = static_cast<double>(mallinfo2().uordblks);
    for (auto _ : state) {
        const PopupPtr popup = Open(game);
        state.PauseTiming();
        Close(game, *popup);
        state.ResumeTiming();
    }
    state.counters["heap_growth_bytes"] = static_cast<double>(mallinfo2().uordblks) - heapBefore;
}
BENCHMARK(PopupOpensAgain)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor
