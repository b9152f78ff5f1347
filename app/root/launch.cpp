#include "app/root/launch.h"

#include <cstdio>
#include <exception>

#include <malloc.h>

#include "app/common/model/web_parameters.h"
#include "engine/runtime/runtime.h"
#include "server/http_server.h"
#include "shared/log.h"

namespace Vantor {
namespace {

// The game can do without it, so a server that cannot start only leaves it offline.
std::unique_ptr<Server::HttpServer> StartOwnServer(Options& options) {
    using namespace Server;
    std::unique_ptr<HttpServer> server;
    if (options.offline || !options.launch.serverAddress.empty()) return server;
    Log::Catch("The game's own server could not start", [&] {
        // Nobody else reaches it, so the console's fake league players may be made there.
        const BackendOptions backend{.secret = RandomId(),
                                     .dataFolder = options.desktop.dataFolder / "server",
                                     .leagues = {.fakePlayers = true},
                                     .designerKey = RandomId()};
        server = std::make_unique<HttpServer>(backend, ListenOptions{});
        options.launch.serverAddress = server->Address();
        options.launch.serverSecret = backend.secret;
        options.launch.designerKey = backend.designerKey;
    });
    return server;
}

// The icon is alone in its atlas, so the whole page is the picture.
void SetWindowIcon(IPlatform& platform) {
    Log::Catch("The window's icon could not be set", [&] {
        platform.Window().SetIcon(platform.Images().Decode(platform.Resources().Read("atlases/window_icon_0.png")));
    });
}

}  // namespace

void EngineLoggerDisabler::Initialize() {
    Log::SetUp({});
}

int Launch(int argc, char** argv, const LaunchExtras& extras) try {
    Options options = ParseOptions(argc, argv, extras.automationPort, static_cast<bool>(extras.editor));
    if (options.exitCode) return *options.exitCode;
    EngineLoggerDisabler::Initialize();
    // Left to itself, the allocator raises this threshold to the size of the first large block freed, and keeps the
    // decoded pictures that follow in its heap once they are gone. A fixed one gives each back as it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    const auto platform = OpenDesktop(options.desktop);
    SetWindowIcon(*platform);
    const auto server = StartOwnServer(options);
    Runtime runtime(*platform);
    const auto runFrames = [&] {
        RunMainLoop(platform->Window(), [&] {
            runtime.RunFrame();
            return runtime.SecondsUntilNextFrame();
        });
    };
    if (extras.editor && WebParameters(options.launch.query).IsEditor()) {
        const std::shared_ptr<void> editor = extras.editor(runtime, options);
        runFrames();
        return 0;
    }
    AppController app(runtime, options.launch);
    if (extras.attach) extras.attach(app, options);
    runFrames();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "carpool: %s\n", error.what());
    return 1;
}

}  // namespace Vantor
