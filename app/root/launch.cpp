#include "app/root/launch.h"

#include <cstdio>
#include <exception>
#include <future>
#include <memory>

#include <malloc.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/web_parameters.h"
#include "engine/runtime/runtime.h"
#include "server/http_server.h"
#include "shared/log.h"

namespace Vantor {
namespace {

// The game alone asks its own server, a few requests at a time: a thread each is all it needs, where a shared server
// keeps dozens for its clients.
constexpr int kOwnServerThreads = 4;

// The game can do without it, so a server that cannot start only leaves it offline. It opens its database on a thread
// of its own while the game reads what it draws with, and the game waits for it only when it needs its address.
class OwnServer {
public:
    explicit OwnServer(const Options& options) {
        if (options.offline || !options.launch.serverAddress.empty()) return;
        backend_ = {.secret = Server::RandomId(),
                    .dataFolder = options.desktop.dataFolder / "server",
                    .leagues = {.fakePlayers = true},
                    .designerKey = Server::RandomId(),
                    .metricsNeedSecret = true};
        opening_ = std::async(std::launch::async, [backend = backend_] {
            std::unique_ptr<Server::HttpServer> server;
            Log::Catch("The game's own server could not start", [&] {
                server = std::make_unique<Server::HttpServer>(
                    backend, Server::ListenOptions{.limits = {.threads = kOwnServerThreads}});
            });
            return server;
        });
    }

    /// Waits until it listens, and tells the game where.
    void Tell(Options& options) {
        if (!opening_.valid()) return;
        server_ = opening_.get();
        if (!server_) return;
        options.launch.serverAddress = server_->Address();
        options.launch.serverSecret = backend_.secret;
        options.launch.designerKey = backend_.designerKey;
    }

private:
    Server::BackendOptions backend_;
    std::future<std::unique_ptr<Server::HttpServer>> opening_;
    std::unique_ptr<Server::HttpServer> server_;
};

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

    const auto platform = OpenDesktop(options.desktop);  // which holds the data folder: no other game uses it now
    OwnServer server(options);
    SetWindowIcon(*platform);
    Runtime runtime(*platform);
    server.Tell(options);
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
