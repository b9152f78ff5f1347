/*
 * Damages the store and its spare copy on a device's disk and checks what the next start makes of
 * them. A first game saves and is closed by its scope, the test spoils prefs.sqlite, prefs.backup
 * or both, and a second game on the same device either restores the state or shows SavesLostPopup.
 * A copy that cannot be written leads to SavesAtRiskPopup instead. Both notices are due once, also
 * across restarts within the process.
 */
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_restartable.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// Inverts one byte in 97, from offset 100 on: 100, 197, 294 and so forth. The length stays the
// same, and so do the first 100 bytes, which in an SQLite file are the header, so the file still
// looks like a database. Input of 100 bytes or fewer comes back unchanged.
std::string Flipped(std::string bytes) {
    for (std::size_t at = 100; at < bytes.size(); at += 97) bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

// What was saved is back after the damage, or else the player is told that it is gone.
TEST(StartupSaves, ADamagedStoreIsRestoredFromItsLastGoodCopyOrThePlayerIsTold) {
    // Turns a function on bytes into an action on a file, so that these cases share one type with
    // those that edit through SQL.
    const auto rewrite = [](std::function<std::string(const std::string&)> spoil) {
        return [spoil](const fs::path& file) { WriteFile(file, spoil(ReadFile(file))); };
    };
    const struct {
        const char* damage;
        std::function<void(const fs::path&)> spoil;
    } cases[] = {
        {"halved", rewrite([](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); })},
        {"flipped bytes", rewrite(Flipped)},
        {"random", rewrite([](const std::string& bytes) { return std::string(bytes.size(), '\x5a'); })},
        {"empty", rewrite([](const std::string&) { return std::string(); })},
        {"a scribbled state",
         [](const fs::path& file) {
             // The database stays valid and just the state under its key becomes unreadable. The
             // connection is a temporary that closes with this statement, before the game opens
             // the file.
             SqliteDatabase(file, SqliteDatabase::Access::ReadWrite)
                 .Execute("UPDATE prefs SET value = 'scribbled' WHERE key = 'gs'");
         }},
        // The file is whole, and the game commits other values before it reads this one.
        {"two bytes of the state",
         [](const fs::path& file) {
             // SQL counts characters from 1: the first 100 are kept, Zz replaces numbers 101 and
             // 102, and the rest follows from 103, so the length does not change.
             SqliteDatabase(file, SqliteDatabase::Access::ReadWrite)
                 .Execute(
                     "UPDATE prefs SET value = substr(value, 1, 100) || 'Zz' || substr(value, 103) WHERE key = 'gs'");
         }},
    };
    for (const auto& c : cases) {
        // With its copy intact, a damaged store must give back the 1234 coins without a popup or a
        // logged error. With the copy damaged too, the player is told, the coins are gone and
        // errors are logged.
        for (const bool copyDamaged : {false, true}) {
            SCOPED_TRACE(std::string(c.damage) + (copyDamaged ? ", and its copy" : ""));
            const Device device;
            {
                // The save has to be finished and the game closed before the files are touched,
                // hence the scope.
                RunningGame first(device);
                Load(first).GameStateService().GameState().stats.coins = 1234;
                first.ApplicationServices().GameStateService().Save();
            }
            c.spoil(device.folder / "prefs.sqlite");
            if (copyDamaged)
                WriteFile(device.folder / "prefs.backup", Flipped(ReadFile(device.folder / "prefs.backup")));

            const Testing::LogCapture log;  // the store opens before the game watches the log
            RunningGame game(device);
            game.AllowErrors();
            // A value that the start writes before the state is read is committed, and copied, at the first frame's
            // end.
            game.Platform().Store().SetString("written_at_start", "1");
            if (copyDamaged) {
                game.WaitFor("SavesLostPopup", kLoadingFrameLimit);
                EXPECT_TRUE(game.IsShown("LoaderScreen")) << "no level has started under it";
                game.Tap("SavesLostPopup/OkButton");
            }
            const GameState& state = Load(game).GameStateService().GameState();
            EXPECT_EQ(state.stats.coins == 1234, !copyDamaged);
            EXPECT_FALSE(game.IsShown("SavesLostPopup"));
            EXPECT_EQ(log.errors.empty(), !copyDamaged);
        }
    }
}

// The start moves the folder to prefs.backup.damaged, with its contents, which frees the name for
// a real copy. The second half proves that this copy was written: the store is damaged, and 7777
// can come back from nowhere else.
TEST(StartupSaves, AFolderInPlaceOfTheLastGoodCopyIsSetAsideAndTheNextDamageRestored) {
    const Device device;
    fs::create_directories(device.folder / "prefs.backup/inside");
    {
        const Testing::LogCapture log;
        RunningGame first(device);
        Load(first).GameStateService().GameState().stats.coins = 7777;
        first.ApplicationServices().GameStateService().Save();
    }
    EXPECT_TRUE(is_directory(device.folder / "prefs.backup.damaged/inside"));
    WriteFile(device.folder / "prefs.sqlite", Flipped(ReadFile(device.folder / "prefs.sqlite")));

    const Testing::LogCapture log;
    RunningGame game(device);
    EXPECT_EQ(Load(game).GameStateService().GameState().stats.coins, 7777);
    EXPECT_FALSE(game.IsShown("SavesLostPopup"));
}

// A folder that appears in the copy's place after the start is not set aside, and every copy then fails.
TEST(StartupSaves, APlayerIsToldOnceThatTheSpareCopyCannotBeWritten) {
    const Device device;
    const Testing::LogCapture log;
    RunningGame game(device);
    game.AllowErrors();
    // Made after the game has opened its store, so the clearing at the start has already passed.
    // The inner folder keeps it from being empty, so it cannot simply be replaced by a file.
    fs::create_directories(device.folder / "prefs.backup/inside");
    game.Platform().Store().SetString("written_at_start", "1");
    game.WaitFor("SavesAtRiskPopup", kLoadingFrameLimit);
    EXPECT_TRUE(game.IsShown("LoaderScreen")) << "no level has started under it";
    game.Tap("SavesAtRiskPopup/OkButton");
    Load(game);
    EXPECT_FALSE(log.errors.empty());

    // The folder is still in the way after the restart and copies go on failing, yet the notice
    // must not return.
    game.Services().RestartService().RestartGame();
    game.Step(2);
    Load(game);
    EXPECT_FALSE(game.IsShown("SavesAtRiskPopup")) << "after a restart";
}

// A copy that stops being written in play is told at the next visit to the map, once.
TEST(StartupSaves, ACopyThatFailsInPlayIsToldBackOnTheMap) {
    constexpr int kLevel = 33;  // whose win unlocks nothing
    PlayingGame game(kLevel);
    game.AllowErrors();
    const fs::path copy = game.Options().dataFolder / "prefs.backup";
    // The file has to go first: a folder cannot be created beneath a path that is a file.
    fs::remove(copy);
    fs::create_directories(copy / "inside");
    // Winning saves the state, and with it the copy fails in the middle of play. The notice is
    // awaited after the won popup is closed, back on the map.
    game.WinFromTheMap(kLevel);
    game.Tap("LevelWonPopup/Close");
    game.WaitFor("SavesAtRiskPopup/OkButton");
    game.Tap("SavesAtRiskPopup/OkButton");
    game.WaitUntilGone("SavesAtRiskPopup");

    // The first win moved the player on, so this one plays level 34. Its copies fail too, but the
    // player already knows.
    game.WinFromTheMap(kLevel + 1);
    game.Tap("LevelWonPopup/Close");
    game.Run(5);
    EXPECT_FALSE(game.IsShown("SavesAtRiskPopup")) << "the copies that fail after it are not told again";
}

// Empty files are taken for lost saves, not for a new player, as the first launch left real ones
// there. With both emptied, nothing is left to restore from.
TEST(StartupSaves, APlayerIsToldOfLostSavesOnceWhateverRestartsFollow) {
    const Device device;
    {
        RunningGame first(device);
        Load(first);
    }
    WriteFile(device.folder / "prefs.sqlite", "");
    WriteFile(device.folder / "prefs.backup", "");

    const Testing::LogCapture log;
    RunningGame game(device);
    game.AllowErrors();
    game.WaitFor("SavesLostPopup", kLoadingFrameLimit);
    game.Tap("SavesLostPopup/OkButton");
    Load(game);
    // The restarts stay in one process and follow the answered notice; the second also covers
    // whatever the first one left behind.
    for (int restart = 0; restart < 2; ++restart) {
        game.Services().RestartService().RestartGame();
        game.Step(2);
        Load(game);
        EXPECT_FALSE(game.IsShown("SavesLostPopup")) << "after restart " << restart;
    }
}

}  // namespace
}  // namespace Vantor
