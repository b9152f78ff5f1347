#include <benchmark/benchmark.h>

#include "app/common/contracts/i_car_services.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

// The six events choose their occurrences over the whole calendar, as after each synchronisation (from nothing) and
// at each return to the map (the current one is kept while it may run). At level 30 two of the board events are not
// open yet, so every return to the map looks through all of their weeks again: the slowest case.
void LiveOpsChoice(benchmark::State& state, int level, bool fromNothing) {
    PlayingGame game(level);
    ILiveOpsService& liveOps = game.Services().LiveOps();
    const auto choose = [fromNothing](auto& event) {
        if (fromNothing) event.Manager().SetEntity({});
        event.Activator().TryUpdateLiveOp();
    };
    for (auto _ : state) {
        choose(liveOps.RewardRush());
        choose(liveOps.RewardRushExtended());
        choose(liveOps.TropicalAdventure());
        choose(liveOps.ProgressEvent());
        choose(liveOps.WinStreakEvent());
        choose(liveOps.StarRace());
    }
    if (liveOps.RewardRush().Entity().IsEmpty()) state.SkipWithError("the reward rush does not run");
}
BENCHMARK_CAPTURE(LiveOpsChoice, at_startup_all_open, 120, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiveOpsChoice, on_map_entry_all_open, 120, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiveOpsChoice, at_startup_level_30, 30, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LiveOpsChoice, on_map_entry_level_30, 30, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vantor
