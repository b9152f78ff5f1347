#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/assets/audio_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/label.h"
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

// A dialog of the kit with words in the game's language, as a player has seen before any popup opens: the language's
// own glyphs are then known too.
void ShowAnotherDialog(TestViews& game) {
    const Node dialog = game.driver.GetRuntime().Templates().Instantiate("Kit/Dialog", game.views.Layers().GetCanvas());
    dialog.Search("Description")
        .Require<Label>()
        ->SetText("abcdefghijklm nopqrstuvwxyz ABCDEFGHIJKLM NOPQRSTUVWXYZ .,' " +
                  game.services.TranslationService().Translate("LinkPopup_Title"));
    game.driver.Run(0.5F);
    game.driver.GetRuntime().BuildDrawing();
}

// Its template is new. With "cold" so are the kit, its sounds and every glyph.
void PopupOpensFirst(benchmark::State& state, bool cold, const char* language = "en") {
    std::optional<TestViews> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace(HeadlessOptions{.language = language});
        if (!cold) ShowAnotherDialog(*game);
        state.ResumeTiming();
        Open(*game);
    }
}
BENCHMARK_CAPTURE(PopupOpensFirst, warm, false)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PopupOpensFirst, cold, true)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PopupOpensFirst, warm_ja, false, "ja")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PopupOpensFirst, cold_ja, true, "ja")->Iterations(10)->Unit(benchmark::kMillisecond);

void PopupOpensAgain(benchmark::State& state) {
    TestViews game;
    game.services.AudioService().Pause();  // the headless device keeps a list of every sound played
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
