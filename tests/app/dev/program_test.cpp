#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/native/sqlite_store.h"
#include "shared/json/json_reader.h"
#include "shared/text.h"
#include "tests/app/dev/automation_client.h"
#include "tests/support/processes.h"

namespace Vantor {
namespace {

using namespace Jastrel::Shared;
using namespace std::chrono_literals;

// The developer build in a real window, driven from outside as a harness would.
struct DevProgram : testing::Test {
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void WaitUntil(const char* what, const std::function<bool()>& condition) const {
        for (const auto giveUp = std::chrono::steady_clock::now() + 3min; !condition();
             std::this_thread::sleep_for(20ms)) {
            if (std::chrono::steady_clock::now() > giveUp) {
                throw std::runtime_error(fmt::format("Gave up waiting for {}. The game said: {}", what, game.Output()));
            }
        }
    }

    int Port() const {
        const std::string_view before = "Automation server on 127.0.0.1:";
        std::string output;
        WaitUntil("the port", [&] {
            output = game.Output();
            return output.find('\n', output.find(before)) != output.npos;
        });
        return std::stoi(output.substr(output.find(before) + before.size()));
    }

    // Fractions of the screen, from the bottom left. A reply takes a frame, so the game has seen the tap on return.
    void Tap(double x, double y) const {
        const std::string words = fmt::format(
            "timeout 120 xdotool search --sync --name ^Carpool$ mousemove --window %1 {:.0f} {:.0f} click 1",
            x * kWidth, (1 - y) * kHeight);
        Testing::Process xdotool(Split(words, ' '));
        if (xdotool.Wait() != 0) throw std::runtime_error(xdotool.Output());
        for (int frame = 0; frame < 20; ++frame) client.Ask("getEnvironment");
    }

    // Empty while the dialog is not up.
    std::string ConsentButton() const {
        const JsonDocument buttons = JsonDocument::Parse(client.Ask("listActiveOnScreen"));
        for (const JsonReader& button : buttons.Root().Items()) {
            if (button["Object name"].AsString() == "PrimaryButton") return button["Object path"].AsString();
        }
        return {};
    }

    void AcceptConsent() const {
        std::string button;
        WaitUntil("the consent dialog", [&] { return !(button = ConsentButton()).empty(); });
        client.Console("DisableTutorial true");
        WaitUntil("the consent dialog to close", [&] {
            const std::string reply = client.Ask("getOnScreenXY@" + button);
            if (!reply.starts_with('[')) return true;
            const auto position = Split(JsonDocument::Parse(reply).Root().Items().at(0)["position"].AsString(), ',');
            Tap(std::stod(position[0]), std::stod(position[1]));
            return false;
        });
    }

    void WaitForRest() const {
        WaitUntil("the board to rest", [&] { return client.Console("getCurrentCar").starts_with("type: "); });
    }

    int MovesLeft() const { return std::stoi(Split(client.Console("getMovesLeft"), ':').at(1)); }

    Testing::VirtualDisplay display;
    Testing::TemporaryFolder data;
    Testing::Process game{{Testing::BuildFolder() / "bin/carpool-dev", "--data-dir", data.Path(), "--mute", "--window",
                           fmt::format("{}x{}", kWidth, kHeight), "--automation-port", "0"}};
    AutomationClient client{Port()};
};

TEST_F(DevProgram, IsPlayedThroughTheSocketAndTheMouse) {
    AcceptConsent();
    WaitUntil("level 6 to start", [&] { return client.Console("startLevel 6").empty(); });
    WaitForRest();
    const int moves = MovesLeft();

    // A tap is lost while the ribbon still brings the car in, and an arrow may be blocked.
    std::size_t tries = 0;
    WaitUntil("a tap to count", [&] {
        const JsonDocument rows = JsonDocument::Parse(client.Ask("getArrows"));
        const std::vector<JsonReader> row = rows.Root()[tries % rows.Root().Size()].Items();
        const JsonReader arrow = row[tries++ % row.size()];
        Tap(arrow["onScreenX"].AsDouble(), arrow["onScreenY"].AsDouble());
        WaitForRest();
        return MovesLeft() != moves;
    });
    EXPECT_EQ(MovesLeft(), moves - 1);
    EXPECT_THAT(client.Ask("getLastError"), testing::HasSubstr("\"No errors\""));
    EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST_F(DevProgram, ClearCacheLeavesNoSettingsAndNoPreferences) {
    WaitUntil("the consent dialog", [&] { return !ConsentButton().empty(); });
    const std::filesystem::path settings = data / "Settings_KestrelRageSettings.bin";
    WriteFile(settings, "cached");
    client.Console("SkipMapEntranceFlow");
    client.Send("consoleCommand@clearCache");
    ASSERT_EQ(game.Wait(), -1);
    EXPECT_FALSE(std::filesystem::exists(settings));
    EXPECT_THAT(Engine::SqliteStore(data.Path()).Keys(), testing::IsEmpty());
}

}  // namespace
}  // namespace Vantor
