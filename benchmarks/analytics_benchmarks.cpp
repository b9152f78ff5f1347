#include <benchmark/benchmark.h>

#include "app/analytics/contracts/i_analytics_service.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

// From the call to the line in both sinks' batches. The disk is a worker's, between the batches.
void AnalyticsEventWithDefaults(benchmark::State& state) {
    constexpr int kBatch = 200;
    PlayingGame game(6);
    const bool inLevel = state.range(0) != 0;
    if (inLevel) game.StartLevel(6);
    IAnalyticsHelper& helper = game.ApplicationServices().AnalyticsService().Helper();
    while (state.KeepRunningBatch(kBatch)) {
        for (int i = 0; i < kBatch; ++i) helper.ShopWindowEvent("open", inLevel ? "gameplay" : "bottom_bar");
        state.PauseTiming();
        game.SkipTime(6);
        game.Step(2);
        state.ResumeTiming();
    }
}
BENCHMARK(AnalyticsEventWithDefaults)->ArgName("in_level")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vantor
