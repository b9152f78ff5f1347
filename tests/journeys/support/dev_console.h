#pragma once

#include <string>
#include <string_view>

#include "app/common/contracts/i_car_services.h"
#include "app/dev/dev_service.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// The console of the development build, as a tester uses it to tell the simulated store and ad network how to answer:
/// the backquote key opens it, a typed line runs, and the same key closes it again. For a test target that links
/// app/dev.
class DevConsole {
public:
    explicit DevConsole(RunningGame& game) : game_(game) {
        AppProcess& process = game.App().Process();
        DevService& dev = process.Create<DevService>(process);
        dev.Init(game.Services());
        game.App().OnServicesReady().Subscribe(process.Life(), [&dev](ICarServices& services) { dev.Init(services); });
    }

    /// Runs the line, and gives the console's answer: its last line, without its colour.
    std::string Send(std::string_view line) {
        game_.Press(Key::Backquote);
        game_.WaitFor(kInput);
        game_.Type(std::string(line));
        game_.Press(Key::Enter);
        game_.Step();
        const std::string output = game_.Text(kOutput);
        game_.Press(Key::Backquote);
        game_.WaitUntilGone(kInput);
        std::string last = output.substr(output.rfind('\n') + 1);
        if (last.starts_with("<color=")) last = last.substr(last.find('>') + 1);
        return last.substr(0, last.rfind("</color>"));
    }

private:
    static constexpr char kInput[] = "DevConsole/Panel/Input";
    static constexpr char kOutput[] = "DevConsole/Panel/Output/Content";

    RunningGame& game_;
};

}  // namespace Vantor
