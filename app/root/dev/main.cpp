#include <cstdio>

#include "app/dev/dev_service.h"
#include "app/root/launch.h"

namespace Vantor {
namespace {

void AddDevService(AppController& app, const Options& options) {
    AppProcess& process = app.Process();
    DevService& dev = process.Create<IAdObserver, DevService>(process);
    app.OnServicesReady().Subscribe(process.Life(), [&dev](ICarServices& services) { dev.Init(services); });
    Log::Catch("The automation server could not start", [&] {
        fmt::print("Automation server on 127.0.0.1:{}\n", dev.Listen(options.automationPort.value()));
        std::fflush(stdout);
    });
}

}  // namespace
}  // namespace Vantor

int main(int argc, char** argv) {
    return Vantor::Launch(argc, argv, {Vantor::AutomationServer::kDefaultPort, Vantor::AddDevService});
}
