/*
 * Times the engine on its headless platform: frames of a busy scene, the building and destroying
 * of that scene, and two ways of giving a font its glyphs. The scene benchmarks share AddContent,
 * which registers the sprites, the animation and the template under the names that the scene's
 * JSON refers to, so it runs before the template is instantiated. The glyph benchmarks need no
 * runtime and make a new font in each iteration, so no glyph is carried over from the one before.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/allocations.h"
#include "engine/runtime/test_driver.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// 450 sprites from three textures and 150 outlined labels; the 100 cards stand in a grid and have an animator each.
constexpr std::string_view kBusyScene = R"({
    "/Board": {
        "/Car${i}": {"repeat": 200, "SpriteRenderer": "a"},
        "/Tile${i}": {"repeat": 150, "SpriteRenderer": {"sprite": "b", "order": -1}},
        "/Score${i}": {"repeat": 50, "scale": 0.01, "size": 100, "Label": {"text": "+${n}0", "outline": "#2b2350"}}},
    "/Screen": {"Canvas": 1, "CanvasScaler": {}, "GridLayout": {"cell": 100},
        "/Card${i}": {"repeat": 100, "Image": "c", "Button": {}, "Animator": "pulse",
            "/Text": {"Label": {"text": "Lv ${n}", "size": 34, "outline": "#2b2350"}}}}})";

// Each track ends on the value it starts with, so the loop has no jump. "Text" is the name of the
// child under each card.
constexpr std::string_view kPulse = R"({"clips": {"Pulse": {"length": 1, "loop": true, "tracks": {
    "scale": [[0, 1], [0.5, 1.1], [1, 1]], "Text:alpha": [[0, 1], [0.5, 0.5], [1, 1]]}}}})";

void AddContent(Runtime& runtime) {
    for (const std::string name : {"a", "b", "c"}) {
        // Only "c", the cards' image, has a border: 16 on each side of 64 leaves a middle of 32 by
        // 32.
        const Insets border = name == "c" ? Insets{16, 16, 16, 16} : Insets{};
        const Bitmap white{64, 64, 4, std::vector<uint8_t>(64 * 64 * 4, 255)};
        runtime.Sprites().Add(name, runtime.Sprites().FromBitmap(white, name, border));
    }
    runtime.Animators().Add("pulse", std::string(kPulse));
    runtime.Templates().Add("Busy", kBusyScene);
}

void RunFrameOfBusyScene(benchmark::State& state) {
    TestDriver driver({.size = {1080, 1920}});
    driver.Platform().Window().SetVisible(true);
    Runtime& runtime = driver.GetRuntime();
    AddContent(runtime);
    const Node board = runtime.Templates().Instantiate("Busy").At("Board");
    for (int i = 0; i < board.ChildCount(); ++i) {
        const Node node = board.Child(i);
        // Spreads the children without any randomness, so each run draws the same scene. Child 45
        // gets (-5, 1, 6) * 0.45, which is (-2.25, 0.45, 2.7).
        node.SetLocalPosition(Vec3(i % 20 - 10, i * 7 % 37 - 18, i % 13) * 0.45f);
        // The endless tweens keep a hundred nodes moving, so the measured frames have changed
        // positions to work through.
        if (i < 100) Tween(node.Life(), node).MoveX(0, 1).Loops(Tween::kForever, Loop::Yoyo);
    }
    // These steps come before the count starts, which keeps the work of the scene's first frames
    // out of it.
    driver.Step(5);

    const int64_t allocationsBefore = Benchmarks::AllocationCount();
    int layouts = 0;
    for (auto _ : state) {
        runtime.RunFrame();
        layouts += runtime.LayoutsInLastFrame();
    }
    // Taken before the counters are filled, since adding them to their map allocates too. This and
    // the layouts are totals over all iterations, while the draw calls and quads describe the last
    // drawing alone, at four vertices a quad.
    const int64_t allocations = Benchmarks::AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["layouts"] = layouts;
    state.counters["draw calls"] = static_cast<double>(runtime.BuildDrawing().Batches().size());
    state.counters["quads"] = static_cast<double>(runtime.BuildDrawing().Vertices().size()) / 4;
}
BENCHMARK(RunFrameOfBusyScene)->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroyBusyScene(benchmark::State& state) {
    TestDriver driver;
    AddContent(driver.GetRuntime());
    for (auto _ : state) {
        driver.GetRuntime().Templates().Instantiate("Busy").Destroy();
        // The step is part of the measured time, so an iteration is one build, one destroy and one
        // step.
        driver.Step();
    }
}
BENCHMARK(InstantiateAndDestroyBusyScene)->Unit(benchmark::kMicrosecond);

// The letters, digits and signs, rasterised as any character that the baked page lacks would be.
void PackGlyphs(benchmark::State& state) {
    HeadlessPlatform platform;
    for (auto _ : state) {
        Font font(platform.Glyphs(), platform.Painter());
        // From '!' to 'z' are 90 characters, so an iteration makes 90 pictures.
        for (char32_t character = '!'; character <= 'z'; ++character)
            benchmark::DoNotOptimize(font.PictureOf(character));
    }
}
BENCHMARK(PackGlyphs)->Unit(benchmark::kMillisecond);

// What the font does at start-up instead: reads the baked page and takes its glyphs.
void TakeBakedGlyphs(benchmark::State& state) {
    HeadlessPlatform platform;
    for (auto _ : state) {
        Font font(platform.Glyphs(), platform.Painter(), ReadBakedGlyphs(platform.Resources()));
        benchmark::DoNotOptimize(font.PictureOf('A'));
    }
}
BENCHMARK(TakeBakedGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
