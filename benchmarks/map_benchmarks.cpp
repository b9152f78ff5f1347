#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/common/contracts/i_car_services.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "tests/journeys/liveops/demo_content.h"
#include "tests/journeys/map/map_game.h"

namespace Vantor {
namespace {

// Far more than the map's length needs, so that a fling that no longer moves it ends the run.
constexpr int kMostFlings = 500;

double FrameMilliseconds(MapGame& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Step();
    benchmark::DoNotOptimize(&game.GetRuntime().BuildDrawing());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// From the first level to the last, with a button on every one. The finger starts in the middle, clear of the
// buttons that stand over the map at its sides.
void Fling(benchmark::State& state, MapGame& game) {
    const Vec2 screen = game.GetScene().GetCamera().ScreenSize();
    const Camera& camera = game.GetScene().GetCamera();
    // The map coasts by whole screen pixels, so it may stop short of its top by less than one.
    const float top = game.Map().GetCameraRange().y - camera.ViewSize().y / camera.ScreenSize().y;
    FrameMilliseconds(game);  // a headless game has drawn nothing yet, so this frame makes the glyphs
    std::vector<double> frames;
    for (auto _ : state) {
        game.LookAt(0);
        for (int flings = 0; game.Map().CameraY() < top; ++flings) {
            if (flings == kMostFlings) {
                state.SkipWithError(fmt::format("the map stopped at {} of {}", game.Map().CameraY(), top).c_str());
                return;
            }
            game.DragAt(screen * Vec2(0.5F, 0.6F), screen * Vec2(0.5F, 0.4F), 2);
            for (int i = 0; i < 30; ++i) frames.push_back(FrameMilliseconds(game));
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
}

void MapFling(benchmark::State& state) {
    MapGame game(121);
    Fling(state, game);
}
BENCHMARK(MapFling)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same with the demo content, where the events' icons stand in the map's left column; `event_icons` counts them.
void MapFlingWithTheEventsIcons(benchmark::State& state) {
    MapGame game(121);
    ToTheMapOfEveryEvent(game);
    int icons = 0;
    for (const char* icon : {"RewardRushIcon", "RewardRushExtendedIcon", "IconTropicalAdventure", "IconStarEvent_2.0"})
        icons += game.IsShown(icon) ? 1 : 0;
    Fling(state, game);
    state.counters["event_icons"] = icons;
}
BENCHMARK(MapFlingWithTheEventsIcons)->Iterations(5)->Unit(benchmark::kMillisecond);

// From laying the map out to the draw list of its first frame. The argument is the number of levels.
void MapOpens(benchmark::State& state) {
    MapGame game(50);
    Rows<Episode>& episodes = *game.ApplicationServices().SettingsService().Content().episodes;
    while (game.Services().EpisodeService().MaxLevel() < state.range(0)) {
        episodes.push_back(std::make_shared<Episode>(*episodes.back()));
        ++episodes.back()->episode;
    }
    ISubScreen& page = *game.Views().Screens().MenuScreen().CurrentSubScreen();
    for (auto _ : state) {
        state.PauseTiming();
        page.Hide();
        state.ResumeTiming();
        game.Map().ReloadMap({});
        page.Show();
        FrameMilliseconds(game);
    }
    state.counters["heap_kb"] = static_cast<double>(mallinfo2().uordblks) / 1024;
}
BENCHMARK(MapOpens)->Arg(120)->Arg(990)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor
