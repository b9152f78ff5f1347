/*
 * Starts the program with a development service attached to the game or the editor. Both hooks
 * given to Launch share CreateDevService; the game initialises the service once its services are
 * ready, the editor at once.
 */
#include <cstdio>

#include "app/dev/dev_service.h"
#include "app/editor/editor_controller.h"
#include "app/root/launch.h"
#include "server/database.h"

namespace Vantor {
namespace {

DevService& CreateDevService(AppProcess& process, const Options& options) {
    DevService& dev = process.Create<IAdObserver, DevService>(process);
    Log::Catch("The automation server could not start", [&] {
        // Random from the system, never from the game's own generator, whose numbers the game shows.
        const int port = dev.Listen(options.automationPort.value(), Server::RandomId());
        fmt::print("Automation server on 127.0.0.1:{}\n", port);
        // Output to a pipe is usually buffered, so without the flush a script waiting for the port
        // could wait on.
        std::fflush(stdout);
    });
    return dev;
}

void AddDevService(AppController& app, const Options& options) {
    AppProcess& process = app.Process();
    DevService& dev = CreateDevService(process, options);
    app.OnServicesReady().Subscribe(process.Life(), [&dev](ICarServices& services) { dev.Init(services); });
}

// The shared_ptr<void> still destroys the editor as an EditorController when its last owner lets
// go.
std::shared_ptr<void> OpenEditor(Runtime& runtime, const Options& options) {
    auto editor = std::make_shared<Editor::EditorController>(runtime, options.launch);
    CreateDevService(editor->Process(), options).Init(editor->Services());
    return editor;
}

}  // namespace
}  // namespace Vantor

int main(int argc, char** argv) {
    return Vantor::Launch(argc, argv,
                          {Vantor::AutomationServer::kDefaultPort, Vantor::AddDevService, Vantor::OpenEditor});
}
