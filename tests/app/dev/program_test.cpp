/*
 * Drives the developer build in a real window on a virtual display, sending commands through its
 * automation socket and taps through the mouse. The fixture gives each test a fresh data folder
 * and a program running on it. One test plays until a tap costs a move, the other clears the cache
 * and looks into the folder once the process has ended.
 */
#include <gmock/gmock.h>

#include "engine/platform/native/sqlite_store.h"
#include "shared/storage/json_reader.h"
#include "shared/text.h"
#include "tests/app/dev/dev_program.h"
#include "tests/support/processes.h"

namespace Vantor {
namespace {

using namespace Jastrel::Shared;

// The developer build in a real window, driven from outside as a harness would.
struct DevProgramTest : testing::Test {
    // The order matters: the program is built last from the folder and destroyed first, while its
    // display still stands. The two references below point into it, so they must follow it.
    Testing::VirtualDisplay display;
    Testing::TemporaryFolder data;
    DevProgram program{data.Path()};
    const AutomationClient& client = program.client;
    Testing::Process& game = program.game;
};

TEST_F(DevProgramTest, IsPlayedThroughTheSocketAndTheMouse) {
    program.AcceptConsent();
    program.WaitUntil("level 6 to start", [&] { return client.Console("startLevel 6").empty(); });
    program.WaitForRest();
    const int moves = program.MovesLeft();

    // A tap is lost while the ribbon still brings the car in, and an arrow may be blocked.
    std::size_t tries = 0;
    // One counter picks both the row and the arrow in it, each by remainder, so repeated tries
    // move over the board. With 3 rows of 4 arrows, the fourth try (3) takes row 0, arrow 3.
    program.WaitUntil("a tap to count", [&] {
        const JsonDocument rows = JsonDocument::Parse(client.Ask("getArrows"));
        const std::vector<JsonReader> row = rows.Root()[tries % rows.Root().Size()].Items();
        const JsonReader arrow = row[tries++ % row.size()];
        program.Tap(arrow["onScreenX"].AsDouble(), arrow["onScreenY"].AsDouble());
        program.WaitForRest();
        return program.MovesLeft() != moves;
    });
    EXPECT_EQ(program.MovesLeft(), moves - 1);
    EXPECT_THAT(client.Ask("getLastError"), testing::HasSubstr("\"No errors\""));
    EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST_F(DevProgramTest, ClearCacheLeavesNoSettingsAndNoPreferences) {
    program.WaitUntil("the consent dialog", [&] { return !program.ConsentButton().empty(); });
    const std::filesystem::path settings = data / "Settings_KestrelRageSettings.bin";
    WriteFile(settings, "cached");
    // This setting is kept with the preferences, so the store has something to lose before the
    // check for no keys.
    client.Console("SkipMapEntranceFlow");
    client.Send("consoleCommand@clearCache");
    ASSERT_EQ(game.Wait(), -1);
    EXPECT_FALSE(std::filesystem::exists(settings));
    EXPECT_THAT(Engine::SqliteStore(data.Path()).Keys(), testing::IsEmpty());
}

}  // namespace
}  // namespace Vantor
