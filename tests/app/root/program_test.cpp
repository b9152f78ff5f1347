#include <gmock/gmock.h>

#include "shared/storage/sqlite.h"
#include "tests/support/processes.h"

namespace Testing {
namespace {

using testing::HasSubstr;

const std::string kProgram = BuildFolder() / "bin/carpool";

TEST(Program, AnswersInWordsAndAnExitCodeWhenItDoesNotPlay) {
    const TemporaryFolder data;
    const struct {
        const char* option;
        int exitCode;
        const char* output;
    } cases[] = {
        {"--help", 0, ".*--data-dir DIR.*"},          {"--version", 0, "Carpool [0-9.]+\n"},
        {"--window=540", 2, "--window: expected.*"},  {"--window=0x0", 2, "--window: expected.*"},
        {"--mute", 1, "carpool: No display[^\n]*\n"},
    };
    for (const auto& c : cases) {
        Process game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", kProgram, "--data-dir",
                      data.Path(), c.option});
        EXPECT_EQ(game.Wait(), c.exitCode) << c.option;
        EXPECT_THAT(game.Output(), testing::MatchesRegex(c.output));
    }
}

TEST(Program, RunsWithoutAnAudioDeviceAndKeepsItsDataFolderToItself) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    Process first({"env", "SDL_AUDIODRIVER=none", kProgram, "--data-dir", data.Path()});
    ASSERT_EQ(Process({"timeout", "60", "xdotool", "search", "--sync", "--name", "^Carpool$"}).Wait(), 0);

    Process second({"timeout", "60", kProgram, "--data-dir", data.Path()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("Another instance"));
    EXPECT_EQ(first.Terminate(), 0) << first.Output();
}

// Another program holds the store, so that the game can neither read it nor set it aside. A player who started the
// game from a menu reads no terminal: it is said in a window.
TEST(Program, SaysInAWindowThatItsSavedGameCannotBeRead) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    Jastrel::Shared::SqliteDatabase holder(data / "prefs.sqlite", Jastrel::Shared::SqliteDatabase::Access::ReadWrite);
    holder.Execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    holder.Execute("BEGIN EXCLUSIVE");
    Process game({"env", "SDL_AUDIODRIVER=none", kProgram, "--data-dir", data.Path()});
    // A message box is no managed window, which xdotool does not find.
    EXPECT_EQ(Process({"timeout", "60", "sh", "-c",
                       "until xwininfo -root -tree | grep -q '\"Carpool cannot start\"'; do sleep 0.2; done"})
                  .Wait(),
              0);
    game.Kill();
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.damaged"));
}

}  // namespace
}  // namespace Testing
