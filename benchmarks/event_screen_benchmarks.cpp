/*
 * Times an event's screen from the request to its first draw list, in a game that has not opened
 * it and in one that has. Each benchmark picks its screen from kScreens by index and steps the
 * game until the screen's node is shown or gone. Only opening is timed; preparing the game and
 * closing the screen happen before the loop or while the timer is paused.
 */
#include <functional>
#include <optional>

#include <benchmark/benchmark.h>

#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_events_screens.h"
#include "tests/journeys/liveops/demo_content.h"

namespace Vantor {
namespace {

// The node must be the name by which IsShown finds the screen that the function opens, or the wait
// in Open does not end.
struct EventScreen {
    const char* node;
    std::function<void(IEventsScreens&)> open;
};

// The benchmarks below name these rows by position, 0 to 2, so a new row belongs at the end.
const EventScreen kScreens[] = {
    {"EventWindow2", [](IEventsScreens& screens) { screens.ShowRewardRush(LiveOpsShowSource::Icon); }},
    {"RewardRushExtendedStages",
     [](IEventsScreens& screens) { screens.ShowRewardRushExtended(LiveOpsShowSource::Icon, false); }},
    {"TropicalAdventureView", [](IEventsScreens& screens) { screens.ShowTropicalAdventure(false); }},
};

// From the request to the draw list of the first frame that shows the screen.
void Open(PlayingGame& game, const EventScreen& screen) {
    screen.open(game.Views().Screens().Events());
    while (!game.IsShown(screen.node)) game.Step();
    benchmark::DoNotOptimize(&game.GetRuntime().BuildDrawing());
}

void Close(PlayingGame& game, const EventScreen& screen) {
    game.Views().Screens().ShowMenu(SubScreenType::Map);
    while (game.IsShown(screen.node)) game.Step();
    // Two more steps after the node has gone, so that they do not fall into the next opening.
    game.Step(2);
}

// The screen's templates, art and texts are new to a game that has shown the map.
void EventScreenOpensFirst(benchmark::State& state, int which) {
    const EventScreen& screen = kScreens[which];
    std::optional<PlayingGame> game;
    for (auto _ : state) {
        state.PauseTiming();
        // The old game's teardown, the new one's start and its way to the map all fall into the
        // pause.
        game.reset();
        game.emplace(120);
        ToTheMapOfEveryEvent(*game);
        state.ResumeTiming();
        Open(*game, screen);
    }
}
BENCHMARK_CAPTURE(EventScreenOpensFirst, reward_rush, 0)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EventScreenOpensFirst, extended, 1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EventScreenOpensFirst, tropical, 2)->Iterations(5)->Unit(benchmark::kMillisecond);

void EventScreenOpensAgain(benchmark::State& state, int which) {
    const EventScreen& screen = kScreens[which];
    PlayingGame game(120);
    ToTheMapOfEveryEvent(game);
    // Three rounds beforehand take the first-time loading out of the measured openings.
    for (int i = 0; i < 3; ++i) {
        Open(game, screen);
        Close(game, screen);
    }
    for (auto _ : state) {
        Open(game, screen);
        state.PauseTiming();
        // The screen has to be gone before the next iteration, or Open's wait would end at once.
        Close(game, screen);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(EventScreenOpensAgain, reward_rush, 0)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EventScreenOpensAgain, extended, 1)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EventScreenOpensAgain, tropical, 2)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor
