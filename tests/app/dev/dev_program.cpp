/*
 * Runs the game as a child process and drives it through two channels: requests to its automation
 * server, and mouse and keyboard events sent by xdotool. Construction starts the process, waits
 * for its port to be printed, reads the token and connects; the later calls use that connection.
 * Button taps ask the server for a position and then click there. Waiting is polling through
 * WaitUntil, whose error carries the game's output.
 */
#include "tests/app/dev/dev_program.h"

#include <thread>

#include <fmt/format.h>

#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "shared/text.h"

namespace Vantor {

using namespace Jastrel::Shared;
using namespace std::chrono_literals;

std::vector<std::string> DevProgram::Command(const std::filesystem::path& data, std::vector<std::string> options) {
    // Port 0 lets the system choose a free port, which Port() then reads from the output.
    std::vector<std::string> command{
        Testing::BuildFolder() / "bin/carpool-dev", "--data-dir",        data, "--mute", "--window",
        fmt::format("{}x{}", kWidth, kHeight),      "--automation-port", "0"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

// The process must be running before Connect reads its output, which holds only while game is
// declared before client.
DevProgram::DevProgram(const std::filesystem::path& data, std::vector<std::string> options)
    : game(Command(data, std::move(options))), client(Connect(data)) {}

AutomationClient DevProgram::Connect(const std::filesystem::path& data) const {
    const int port = Port();  // printed once the token is written
    return AutomationClient(port, std::string(Trim(ReadFile(data / "automation.token"))));
}

void DevProgram::WaitUntil(const char* what, const std::function<bool()>& condition) const {
    // The condition is tested before the clock, so a success after the deadline still counts.
    for (const auto giveUp = std::chrono::steady_clock::now() + 3min; !condition(); std::this_thread::sleep_for(20ms)) {
        if (std::chrono::steady_clock::now() > giveUp) {
            throw std::runtime_error(fmt::format("Gave up waiting for {}. The game said: {}", what, game.Output()));
        }
    }
}

int DevProgram::Port() const {
    const std::string_view before = "Automation server on 127.0.0.1:";
    std::string output;
    // Waiting for the newline after the prefix keeps a half-printed number from being parsed.
    // While the prefix is missing, the search starts at npos and fails as well.
    WaitUntil("the port", [&] {
        output = game.Output();
        return output.find('\n', output.find(before)) != output.npos;
    });
    return std::stoi(output.substr(output.find(before) + before.size()));
}

void DevProgram::Tap(double x, double y) const {
    // The y axis is flipped because window coordinates start at the top: (0.5, 0.25) becomes pixel
    // 180, 480.
    const std::string words =
        fmt::format("timeout 20 xdotool search --sync --name ^Carpool$ mousemove --window %1 {:.0f} {:.0f} click 1",
                    x * kWidth, (1 - y) * kHeight);
    Testing::Process xdotool(Split(words, ' '));
    if (xdotool.Wait() != 0) throw std::runtime_error(xdotool.Output());
    for (int frame = 0; frame < 20; ++frame) client.Ask("getEnvironment");
}

std::string DevProgram::OnScreen(std::string_view name, std::string_view within) const {
    const JsonDocument buttons = JsonDocument::Parse(client.Ask("listActiveOnScreen"));
    for (const JsonReader& button : buttons.Root().Items()) {
        const std::string path = button["Object path"].AsString();
        if (button["Object name"].AsString() == name && Contains(path, within)) return path;
    }
    return {};
}

void DevProgram::TapUntilGone(std::string_view name, std::string_view within) const {
    std::string path;
    const std::string what = fmt::format("{} in {}", name, within);
    WaitUntil(what.c_str(), [&] { return !(path = OnScreen(name, within)).empty(); });
    // The path found above is kept, and each poll clicks it again until the server stops giving a
    // position for it.
    WaitUntil(what.c_str(), [&] { return !TapButton(path); });
}

void DevProgram::Type(const std::string& text) const {
    // The arguments are listed one by one rather than split at spaces, so the text itself may
    // contain spaces.
    Testing::Process xdotool({"timeout", "20", "xdotool", "search", "--sync", "--name", "^Carpool$", "windowfocus",
                              "--sync", "%1", "type", "--delay", "40", text});
    if (xdotool.Wait() != 0) throw std::runtime_error(xdotool.Output());
    for (int frame = 0; frame < 20; ++frame) client.Ask("getEnvironment");
}

void DevProgram::Wheel(double x, double y, int clicks) const {
    const std::string words = fmt::format(
        "timeout 20 xdotool search --sync --name ^Carpool$ mousemove --window %1 {:.0f} {:.0f} click --repeat {} 5",
        x * kWidth, (1 - y) * kHeight, clicks);
    Testing::Process xdotool(Split(words, ' '));
    if (xdotool.Wait() != 0) throw std::runtime_error(xdotool.Output());
    for (int frame = 0; frame < 20; ++frame) client.Ask("getEnvironment");
}

bool DevProgram::TapButton(const std::string& path) const {
    const std::string reply = client.Ask("getOnScreenXY@" + path);
    if (!reply.starts_with('[')) return false;
    const auto position = Split(JsonDocument::Parse(reply).Root().Items().at(0)["position"].AsString(), ',');
    Tap(std::stod(position[0]), std::stod(position[1]));
    return true;
}

void DevProgram::AcceptConsent() const {
    std::string button;
    WaitUntil("the consent dialog", [&] { return !(button = ConsentButton()).empty(); });
    client.Console("DisableTutorial true");
    WaitUntil("the consent dialog to close", [&] { return !TapButton(button); });
}

void DevProgram::WaitForRest() const {
    WaitUntil("the board to rest", [&] { return client.Console("getCurrentCar").starts_with("type: "); });
}

int DevProgram::MovesLeft() const {
    // For "moves: 12" the part after the colon is " 12", and stoi skips the space. A reply without
    // a colon makes at(1) throw.
    return std::stoi(Split(client.Console("getMovesLeft"), ':').at(1));
}

}  // namespace Vantor
