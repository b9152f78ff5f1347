#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/contracts/liveops/i_live_ops_view_controller.h"
#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_events_screens.h"
#include "app/contracts/ui/i_menu_screen.h"
#include "app/contracts/ui/i_popups_manager.h"
#include "tests/journeys/liveops/demo_content.h"
#include "tests/journeys/map/map_game.h"

namespace Vantor {
namespace {

struct EventScreen {
    const char* node;
    std::function<void(IEventsScreens&)> open;
};

const EventScreen kScreens[] = {
    {"EventWindow2", [](IEventsScreens& screens) { screens.ShowRewardRush(LiveOpsShowSource::Icon); }},
    {"RewardRushExtendedStages",
     [](IEventsScreens& screens) { screens.ShowRewardRushExtended(LiveOpsShowSource::Icon, false); }},
    {"TropicalAdventureView", [](IEventsScreens& screens) { screens.ShowTropicalAdventure(false); }},
};

/// A player at the end of the map with every event running and no popup over it.
void ToTheMap(PlayingGame& game) {
    UseDemoContent(game);
    game.Services().Views().Screens().ShowMenu(SubScreenType::Map);
    IPopupsManager& popups = game.Services().Views().Popups().Manager();
    for (int tries = 0; tries < 20 && !popups.PopupStack().empty(); ++tries) {
        popups.Hide(popups.Active().get());
        game.Step(2);
    }
    game.Run(1);
    game.GetRuntime().BuildDrawing();
}

// From the request to the draw list of the first frame that shows the screen.
void Open(PlayingGame& game, const EventScreen& screen) {
    screen.open(game.Services().Views().Screens().Events());
    while (!game.IsShown(screen.node)) game.Step();
    benchmark::DoNotOptimize(&game.GetRuntime().BuildDrawing());
}

void Close(PlayingGame& game, const EventScreen& screen) {
    game.Services().Views().Screens().ShowMenu(SubScreenType::Map);
    while (game.IsShown(screen.node)) game.Step();
    game.Step(2);
}

// The screen's templates, art and texts are new to a game that has shown the map.
void EventScreenOpensFirst(benchmark::State& state, int which) {
    const EventScreen& screen = kScreens[which];
    std::optional<PlayingGame> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        game.emplace(120);
        ToTheMap(*game);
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
    ToTheMap(game);
    for (int i = 0; i < 3; ++i) {
        Open(game, screen);
        Close(game, screen);
    }
    for (auto _ : state) {
        Open(game, screen);
        state.PauseTiming();
        Close(game, screen);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(EventScreenOpensAgain, reward_rush, 0)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EventScreenOpensAgain, extended, 1)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EventScreenOpensAgain, tropical, 2)->Iterations(50)->Unit(benchmark::kMillisecond);

double FrameMilliseconds(PlayingGame& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Step();
    benchmark::DoNotOptimize(&game.GetRuntime().BuildDrawing());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A fling over the map with the events' icons in its left column; `event_icons` counts those shown.
void MapWithEveryEvent(benchmark::State& state) {
    MapGame game(121);
    ToTheMap(game);
    int icons = 0;
    for (const char* icon : {"RewardRushIcon", "RewardRushExtendedIcon", "IconTropicalAdventure", "IconStarEvent_2.0"})
        icons += game.IsShown(icon) ? 1 : 0;
    const Vec2 screen = game.GetScene().GetCamera().ScreenSize();
    const float top = game.Map().GetCameraRange().y;
    std::vector<double> frames;
    for (auto _ : state) {
        game.LookAt(0);
        while (game.Map().CameraY() < top) {
            game.DragAt(screen * Vec2(0.9F, 0.6F), screen * Vec2(0.9F, 0.4F), 2);
            for (int i = 0; i < 30; ++i) frames.push_back(FrameMilliseconds(game));
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
    state.counters["event_icons"] = icons;
}
BENCHMARK(MapWithEveryEvent)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor
