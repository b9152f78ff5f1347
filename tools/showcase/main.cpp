#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/desktop/desktop_platform.h"
#include "shared/files.h"
#include "tools/showcase/showcase.h"

int main(int argc, char** argv) try {
    using namespace Engine;

    CLI::App app("Shows every component of the engine on one screen, and prints each press of its big button.");
    std::pair<int, int> size{540, 960};
    app.add_option("--window", size, "The window's size, as WxH")->delimiter('x')->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const TemporaryFolder dataFolder;
    const auto platform = OpenDesktop({"Carpool showcase", dataFolder.Path(), PixelSize(size.first, size.second)});
    Runtime runtime(*platform);
    Showcase showcase(runtime);
    showcase.OnPressed().Subscribe(runtime.SceneLife(), [](int count) {
        fmt::print("Pressed {}\n", count);
        std::fflush(stdout);
    });
    RunMainLoop(platform->Window(), [&] { runtime.RunFrame(); });
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
