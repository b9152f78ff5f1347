#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/desktop/sdl_window.h"
#include "engine/platform/native/image_codec.h"
#include "shared/storage/files.h"
#include "tools/showcase/showcase.h"

namespace {

// Four by four pixels each, in rows across the window, so that the pixels they paint cost next to nothing.
void AddSmallQuads(Engine::Drawing& drawing, int count) {
    using namespace Engine;
    const int perRow = std::max(drawing.Size().x / 6, 1);
    for (int quad = 0; quad < count; ++quad) {
        const Vec2 corner(quad % perRow * 6, drawing.Size().y - 6 - (quad / perRow % (drawing.Size().y / 6)) * 6);
        drawing.Add(Quad::Of({corner, corner + Vec2(4)}, Affine(), TextureId::None, {{0, 0}, {1, 1}}, Color()));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace Engine;

    CLI::App app("Shows every component of the engine on one screen, and prints each press of its big button.");
    std::pair<int, int> size{540, 960};
    app.add_option("--window", size, "The window's size, as WxH")->delimiter('x')->check(CLI::PositiveNumber);
    bool empty = false;
    app.add_flag("--empty", empty, "Only clear the window: what a window costs before the game draws in it");
    int quads = 0;
    app.add_option("--quads", quads, "With --empty, also paint this many small plain quads: what so many cost at least")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    if (empty) {
        SdlWindow window("Carpool showcase", PixelSize(size.first, size.second));
        const ImageCodec codec;
        GlPainter painter(window, codec);
        Drawing drawing;
        RunMainLoop(window, [&] {
            window.PollEvents();
            for (const InputEvent& event : window.Events()) {
                if (event.type == InputEvent::Type::Quit) window.Close();
            }
            drawing.Begin(window.Size(), Color::Hex(0x3a7bd5));
            AddSmallQuads(drawing, quads);
            painter.Present(drawing, true);
            return 0.0;
        });
        return 0;
    }

    const TemporaryFolder dataFolder;
    const auto platform = OpenDesktop({"Carpool showcase", dataFolder.Path(), PixelSize(size.first, size.second)});
    Runtime runtime(*platform);
    Showcase showcase(runtime);
    showcase.OnPressed().Subscribe(runtime.SceneLife(), [](int count) {
        fmt::print("Pressed {}\n", count);
        std::fflush(stdout);
    });
    RunMainLoop(platform->Window(), [&] {
        runtime.RunFrame();
        return runtime.SecondsUntilNextFrame();
    });
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
