#include <cstdio>
#include <exception>

#include "app/root/app_controller.h"
#include "app/root/options.h"
#include "engine/runtime/runtime.h"
#include "server/http_server.h"
#include "shared/log.h"

namespace {

// The game can do without it, so a server that cannot start only leaves it offline.
std::unique_ptr<Vantor::Server::HttpServer> StartOwnServer(Vantor::Options& options) {
    using namespace Vantor::Server;
    std::unique_ptr<HttpServer> server;
    if (options.offline || !options.launch.serverAddress.empty()) return server;
    Log::Catch("The game's own server could not start", [&] {
        const BackendOptions backend{.secret = RandomId(), .dataFolder = options.desktop.dataFolder / "server"};
        server = std::make_unique<HttpServer>(backend, ListenOptions{});
        options.launch.serverAddress = server->Address();
        options.launch.serverSecret = backend.secret;
    });
    return server;
}

// The icon is alone in its atlas, so the whole page is the picture.
void SetWindowIcon(Engine::IPlatform& platform) {
    Jastrel::Shared::Log::Catch("The window's icon could not be set", [&] {
        platform.Window().SetIcon(platform.Images().Decode(platform.Resources().Read("atlases/window_icon_0.png")));
    });
}

}  // namespace

int main(int argc, char** argv) try {
    Vantor::Options options = Vantor::ParseOptions(argc, argv);
    if (options.exitCode) return *options.exitCode;

    const auto platform = Engine::OpenDesktop(options.desktop);
    SetWindowIcon(*platform);
    const auto server = StartOwnServer(options);
    Engine::Runtime runtime(*platform);
    const Vantor::AppController app(runtime, options.launch);
    Engine::RunMainLoop(platform->Window(), [&] { runtime.RunFrame(); });
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "carpool: %s\n", error.what());
    return 1;
}
