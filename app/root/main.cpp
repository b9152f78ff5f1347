#include <cstdio>
#include <exception>

#include "app/root/app_controller.h"
#include "app/root/options.h"
#include "engine/runtime/runtime.h"

int main(int argc, char** argv) try {
    const Vantor::Options options = Vantor::ParseOptions(argc, argv);
    if (options.exitCode) return *options.exitCode;

    const auto platform = Engine::OpenDesktop(options.desktop);
    Engine::Runtime runtime(*platform);
    const Vantor::AppController app(runtime, options.launch);
    Engine::RunMainLoop(platform->Window(), [&] { runtime.RunFrame(); });
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "carpool: %s\n", error.what());
    return 1;
}
