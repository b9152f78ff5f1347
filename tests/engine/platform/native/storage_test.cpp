/*
 * Checks that preferences and files last on a real disk, by writing through one object and reading
 * back through another. A value set in a store reaches prefs.sqlite with a commit, at a frame's
 * end or when the store is destroyed, and a copy of it goes to prefs.backup. The tests of damage
 * let go of the writing store, spoil its files and open a fresh SqliteStore on the same folder,
 * since opening is what sets damaged files aside and restores from the copy. The file tests at the
 * end cover permissions, leftover drafts and paths that lead out of the folder.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/headless/headless_platform.h"
#include "tests/support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Store, AFrameCommitsWhatChanged) {
    HeadlessPlatform platform;
    const auto folder = platform.Files().FullPath("");
    // The length is given because a constructor that takes only the pointer would stop at the zero
    // byte and keep two of the five bytes.
    const std::string awkward("a'\0\xff\"", 5);
    platform.Store().SetString("'; DROP TABLE prefs", awkward);
    platform.Store().SetInt("coins", -7);
    platform.Store().SetFloat("gone", 0.1f);
    // A second store sees only what is on the disk, so the value must still be pending here and
    // present after EndFrame.
    EXPECT_FALSE(SqliteStore(folder).Has("coins"));
    platform.EndFrame();
    EXPECT_EQ(SqliteStore(folder).GetFloat("gone"), 0.1f);
    platform.Store().Remove("gone");
    platform.EndFrame();

    const SqliteStore reopened(folder);
    EXPECT_THAT(reopened.Keys(), ElementsAre("'; DROP TABLE prefs", "coins"));
    EXPECT_EQ(reopened.GetString("'; DROP TABLE prefs"), awkward);
    // Text that is no number yields the caller's default, here 3.
    EXPECT_EQ(reopened.GetInt("'; DROP TABLE prefs", 3), 3);
    EXPECT_EQ(reopened.GetInt("coins"), -7);
}

TEST(Store, AFailedCommitIsLoggedOnceAndMadeUpFor) {
    Testing::LogCapture log;
    HeadlessPlatform platform;
    platform.SetDiskFull(true);
    platform.Store().SetInt("coins", 5);
    platform.EndFrame();
    // The second frame fails as the first did, but adds no error to the log.
    platform.EndFrame();
    EXPECT_EQ(log.errors.size(), 1u);

    platform.SetDiskFull(false);
    // Nothing is set again after the failures: the 5 must have stayed pending for this frame to
    // write it.
    platform.EndFrame();
    EXPECT_EQ(SqliteStore(platform.Files().FullPath("")).GetInt("coins"), 5);
}

TEST(Store, ADamagedFileIsSetAside) {
    Testing::LogCapture log;
    const TemporaryFolder folder;
    const std::string rubbish(4096, 'x');
    WriteFile(folder / "prefs.sqlite", rubbish);
    // There is no Commit: the value has to be on the disk once this temporary store is destroyed,
    // at the end of the statement.
    SqliteStore(folder.Path()).SetInt("coins", 1);

    EXPECT_EQ(SqliteStore(folder.Path()).GetInt("coins"), 1);
    EXPECT_EQ(ReadFile(folder / "prefs.damaged"), rubbish);
    EXPECT_EQ(log.warnings.size(), 1u);
}

// What could not be read is kept for whoever repairs it: a later damage does not replace it, and only the oldest of a
// few goes, the copy of the preferences and the store alike.
TEST(Store, EachDamagedCopySetAsideIsKeptUntilAFewNewerAre) {
    const Testing::LogCapture log;
    const TemporaryFolder folder;
    SqliteStore(folder.Path()).SetInt("coins", 1);
    for (const char* damage : {"first", "second", "third", "fourth"}) {
        WriteFile(folder / "prefs.backup", damage);
        WriteFile(folder / "prefs.sqlite", std::string(4096, damage[0]));
        // Opening sets both spoiled files aside, and the new value writes fresh ones for the next
        // round to spoil.
        SqliteStore(folder.Path()).SetInt("coins", 1);
    }
    // The newest copy has no number and older ones move up: after four rounds "fourth" is plain,
    // "third" is .1, "second" is .2 and "first" is gone. The store's file was filled with the
    // first letter of each word, hence "tttt" for "third".
    for (const auto& [name, kept] : {std::pair("prefs.backup.damaged", "fourth"),
                                     {"prefs.backup.damaged.1", "third"},
                                     {"prefs.backup.damaged.2", "second"},
                                     {"prefs.damaged", "ffff"},
                                     {"prefs.damaged.1", "tttt"},
                                     {"prefs.damaged.2", "ssss"}}) {
        EXPECT_THAT(ReadFile(folder / name), testing::StartsWith(kept)) << name;
    }
    EXPECT_FALSE(exists(folder / "prefs.backup.damaged.3"));
    EXPECT_FALSE(exists(folder / "prefs.damaged.3"));
}

TEST(Store, ADamagedStoreIsRestoredFromItsLastGoodCopyAndOtherwiseLost) {
    // Inverts the bytes at 100, 197, 294 and so on. SQLite's file header takes up the first 100
    // bytes, so it stays intact and the file still looks like a database.
    const auto flip = [](std::string bytes) {
        for (std::size_t at = 100; at < bytes.size(); at += 97) bytes[at] = static_cast<char>(~bytes[at]);
        return bytes;
    };
    const struct {
        const char* damage;
        std::function<std::string(std::string)> spoil;
    } cases[] = {
        {"halved", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"flipped bytes", flip},
        {"random", [](const std::string& bytes) { return std::string(bytes.size(), '\x5a'); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"an index that has lost its keys",
         [](std::string bytes) {
             // SQLite keeps the page size at offset 16, high byte first: 0x10 0x00 gives 4096. The
             // casts keep a byte above 0x7f from being extended as a negative number.
             const std::size_t page =
                 static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
             // Starts at the second page, because on the first one the file header comes before
             // the page's own.
             for (std::size_t at = page; at < bytes.size(); at += page) {
                 if (bytes[at] != '\x0a') continue;  // the leaf of an index
                 // Empty: no cells, and so no content before the page's end.
                 bytes.replace(at + 1, 7, std::string(7, '\0'));
                 // The start of the content, high byte first: 0x10 0x00 for a page of 4096. Left
                 // at zero it would mean 65536 to SQLite. The page is thus well formed, and only a
                 // comparison with its table shows that keys are missing.
                 bytes[at + 5] = static_cast<char>(page >> 8);
                 bytes[at + 6] = static_cast<char>(page & 0xff);
                 break;
             }
             return bytes;
         }},
        {"of a later format",
         [](std::string bytes) {
             // The low byte of SQLite's schema format number, which is defined from 1 to 4.
             bytes[47] = 5;
             return bytes;
         }},
    };
    // Long enough to spread over many pages of a usual size; with one byte in 97 inverted, about
    // 309 of its bytes are hit.
    const std::string state(30'000, 's');
    for (const auto& c : cases) {
        for (const bool copyDamaged : {false, true}) {
            SCOPED_TRACE(std::string(c.damage) + (copyDamaged ? ", and its copy" : ""));
            Testing::LogCapture log;
            const TemporaryFolder folder;
            {
                // The inner scope closes the store before its files are overwritten.
                SqliteStore store(folder.Path());
                store.SetString("gs", state);
                store.SetInt("coins", 7);
                store.Commit();
            }
            WriteFile(folder / "prefs.sqlite", c.spoil(ReadFile(folder / "prefs.sqlite")));
            if (copyDamaged) WriteFile(folder / "prefs.backup", flip(ReadFile(folder / "prefs.backup")));

            SqliteStore reopened(folder.Path());
            // Only when the copy is spoiled too are the values lost: the store then starts empty,
            // so coins falls back to 0, and one error is logged. A restoration from the copy logs
            // no error.
            EXPECT_EQ(reopened.TakeLost(), copyDamaged);
            EXPECT_EQ(reopened.GetInt("coins"), copyDamaged ? 0 : 7);
            EXPECT_EQ(reopened.GetString("gs") == state, !copyDamaged);
            EXPECT_EQ(log.errors.size(), copyDamaged ? 1u : 0u);
            EXPECT_TRUE(exists(folder / "prefs.damaged"));
        }
    }
}

TEST(Store, AFolderInPlaceOfTheStoreIsSetAsideAndRestored) {
    const TemporaryFolder folder;
    SqliteStore(folder.Path()).SetInt("coins", 7);
    std::filesystem::remove(folder / "prefs.sqlite");
    // The inner folder makes this one non-empty, so that it cannot be removed as a plain file
    // would be; it has to be moved with what it holds.
    std::filesystem::create_directories(folder / "prefs.sqlite/inside");
    const Testing::LogCapture log;
    SqliteStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("coins"), 7);
    EXPECT_FALSE(reopened.TakeLost());
    EXPECT_TRUE(is_directory(folder / "prefs.damaged/inside"));
}

// Such a file is a readable database, but not one that the store wrote: reading it, or writing to it, failed.
TEST(Store, ADatabaseOfAnotherShapeIsSetAsideAndRestored) {
    // Each shape fails differently. Columns without a type keep 3 as an integer, a view can be
    // read but refuses an insert, and a renamed column breaks any query that names value.
    const struct {
        const char* shape;
        std::vector<const char*> statements;
    } cases[] = {
        {"values that are not text",
         {"ALTER TABLE prefs RENAME TO old", "CREATE TABLE prefs (key, value)",
          "INSERT INTO prefs VALUES ('coins', 3)"}},
        {"a view", {"ALTER TABLE prefs RENAME TO old", "CREATE VIEW prefs AS SELECT * FROM old"}},
        {"other columns", {"ALTER TABLE prefs RENAME COLUMN value TO amount"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const Testing::LogCapture log;
        const TemporaryFolder folder;
        SqliteStore(folder.Path()).SetInt("coins", 7);
        {
            SqliteDatabase database(folder / "prefs.sqlite", SqliteDatabase::Access::ReadWrite);
            for (const char* statement : c.statements) database.Execute(statement);
        }
        SqliteStore reopened(folder.Path());
        // 7 comes from the copy; the first shape holds 3 in its place.
        EXPECT_EQ(reopened.GetInt("coins"), 7);
        EXPECT_TRUE(exists(folder / "prefs.damaged"));
        // Writing is tried as well, since a view left in place would pass the read above and fail
        // only here.
        reopened.SetInt("coins", 8);
        EXPECT_NO_THROW(reopened.Commit());
    }
}

// Other values are committed, and copied, before a reader comes to the damaged one: the copy keeps its own value of
// that one until the value is read whole or written anew.
TEST(Store, TheLastGoodCopyKeepsAValueThatTheStoreLaterCannotRead) {
    const TemporaryFolder folder;
    {
        SqliteStore store(folder.Path());
        store.SetString("gs", "good");
        store.SetString("name", "Ann");
        store.Commit();
    }
    {
        SqliteDatabase database(folder / "prefs.sqlite", SqliteDatabase::Access::ReadWrite);
        // Written past the store, so the database stays sound and opening finds nothing to
        // restore; only prefs.backup still has the old values.
        database.Execute("UPDATE prefs SET value = 'scribbled' WHERE key = 'gs'");
        database.Execute("UPDATE prefs SET value = 'Bob' WHERE key = 'name'");
    }
    {
        SqliteStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetString("gs"), "scribbled");
        EXPECT_EQ(reopened.FindLastGood("gs"), "good");
        EXPECT_EQ(reopened.FindLastGood("coins"), std::nullopt);
        EXPECT_FALSE(reopened.TakeLost());
        reopened.SetInt("coins", 3);
        reopened.CommitIfChanged();
        EXPECT_EQ(reopened.FindLastGood("gs"), "good");
        // The commit of coins renewed the copy, yet neither value changed behind the store's back
        // went into it.
        EXPECT_EQ(reopened.FindLastGood("name"), "Ann");
        // Vouching declares the present value good. It counts as a change by itself, for the next
        // CommitIfChanged copies "Bob" although nothing was set.
        reopened.Vouch("name");
        reopened.CommitIfChanged();
        EXPECT_EQ(reopened.FindLastGood("name"), "Bob");
    }
    // A fresh store gives the same answers, so the value held back for gs is in the copy on the
    // disk and not just in memory.
    const SqliteStore again(folder.Path());
    EXPECT_EQ(again.FindLastGood("gs"), "good");
    EXPECT_EQ(again.FindLastGood("name"), "Bob");
    EXPECT_EQ(again.FindLastGood("coins"), "3");
}

// Every copy is renamed over the last, which a folder refuses: set aside, it no longer keeps the copy from the disk.
TEST(Store, AFolderInPlaceOfTheLastGoodCopyIsSetAside) {
    const Testing::LogCapture log;
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "prefs.backup/inside");
    SqliteStore(folder.Path()).SetInt("coins", 7777);
    EXPECT_TRUE(is_directory(folder / "prefs.backup.damaged/inside"));
    EXPECT_THAT(log.errors, testing::IsEmpty());

    // With the store's own file spoiled, 7777 can come only from the copy, which shows that one
    // was written after the folder was moved away.
    WriteFile(folder / "prefs.sqlite", std::string(4096, 'x'));
    SqliteStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("coins"), 7777);
    EXPECT_FALSE(reopened.TakeLost());
}

// A copy that cannot be written is said once for each run of failing frames, so that the player is told once.
TEST(Store, ACopyThatCannotBeWrittenIsSaidOnceUntilOneIsWrittenAgain) {
    const Testing::LogCapture log;
    const TemporaryFolder folder;
    SqliteStore store(folder.Path());
    // A file cannot be renamed over a folder, so every later copy fails. The folder is put there
    // while the store is open, because opening would set it aside.
    const auto folderInTheWay = [&folder] {
        std::filesystem::remove(folder / "prefs.backup");
        std::filesystem::create_directories(folder / "prefs.backup/inside");
    };
    const auto frame = [&store](int coins) {
        store.SetInt("coins", coins);
        store.CommitIfChanged();
        return store.TakeCopyFailed();
    };
    EXPECT_FALSE(frame(1));
    folderInTheWay();
    EXPECT_TRUE(frame(2));
    // This copy fails too, but belongs to the run of failures already reported by frame(2).
    EXPECT_FALSE(frame(3));
    EXPECT_THAT(log.errors, testing::Not(testing::IsEmpty()));

    std::filesystem::remove_all(folder / "prefs.backup");
    EXPECT_FALSE(frame(4));
    EXPECT_EQ(SqliteStore(folder.Path()).FindLastGood("coins"), "4");
    folderInTheWay();
    // The copy written by frame(4) ended the first run, so this failure is reported anew.
    EXPECT_TRUE(frame(5));
}

TEST(Store, TheFramesEndKeepsOneCopyOfItsCommitsAndEmptyingTheStoreReachesItAtOnce) {
    HeadlessPlatform platform;
    const auto folder = platform.Files().FullPath("");
    const auto copied = [&] { return ReadFile(folder / "prefs.backup"); };
    platform.Store().SetInt("coins", 1);
    platform.EndFrame();
    const std::string first = copied();
    for (int coins = 2; coins <= 4; ++coins) {
        platform.Store().SetInt("coins", coins);
        platform.Store().Commit();
        // The last good value follows each commit at once, although the file beside the store is
        // still the one from the first frame.
        EXPECT_EQ(platform.Store().FindLastGood("coins"), std::to_string(coins));
    }
    EXPECT_EQ(copied(), first);
    platform.EndFrame();
    EXPECT_NE(copied(), first);

    platform.Store().Clear();
    platform.Store().Commit();
    // As if the game ended here, without its frame's end: an empty store beside a full copy would be restored.
    EXPECT_THAT(SqliteStore(folder).Keys(), testing::IsEmpty());
}

TEST(Files, ThePlayersFolderAndFilesAreForTheOwnerAlone) {
    namespace fs = std::filesystem;
    const TemporaryFolder parent;
    const fs::path data = parent / "data";
    fs::create_directories(data);
    // The folder exists beforehand and is open to all, so the platform must narrow its permissions
    // and not merely create it with the right ones.
    fs::permissions(data, fs::perms::all);
    HeadlessPlatform platform({.dataFolder = data});
    platform.Files().Write("Boards.db", "boards");
    platform.Files().Write("cache/a", "one");
    platform.Store().SetString("device_token", "secret");
    platform.EndFrame();

    for (const char* path : {"", "cache"})
        EXPECT_EQ(fs::status(data / path).permissions(), fs::perms::owner_all) << path;
    for (const char* path : {"Boards.db", "cache/a", "prefs.sqlite"}) {
        EXPECT_EQ(fs::status(data / path).permissions(), fs::perms::owner_read | fs::perms::owner_write) << path;
    }
    // A DiskFiles made directly does not narrow anything: with a usual umask of 022, others may
    // read the file.
    DiskFiles(parent / "shared").Write("a", "one");
    EXPECT_EQ(fs::status(parent / "shared/a").permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST(Files, DraftsThatAnEndedWriterLeftAreRemovedAtStart) {
    const TemporaryFolder folder;
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child keeps its process id and would still seem to be
    // running.
    waitpid(ended, nullptr, 0);
    // A draft's name carries its writer's process id, as in Boards.db.4242-1.tmp. The first two
    // belong to the ended child; the third belongs to this running process and notes.tmp names no
    // process, so both must stay.
    const std::vector<std::string> paths = {fmt::format("Boards.db.{}-1.tmp", ended),
                                            fmt::format("cache/a.{}-12.tmp", ended),
                                            fmt::format("Boards.db.{}-1.tmp", getpid()), "notes.tmp", "Boards.db"};
    for (const std::string& path : paths) WriteFile(folder / path, "x");

    HeadlessPlatform platform({.dataFolder = folder.Path()});
    const std::vector<std::string> left = platform.Files().List("");
    // A superset, as the platform may add files of its own to the folder.
    EXPECT_THAT(left, testing::IsSupersetOf(std::vector<std::string>{"Boards.db", paths[2], "notes.tmp"}));
    EXPECT_THAT(left, testing::Not(testing::Contains(paths[0])));
    EXPECT_THAT(left, testing::Not(testing::Contains(paths[1])));
}

TEST(Files, StayInsideTheirFolder) {
    const TemporaryFolder folder;
    DiskFiles files(folder / "inside");
    files.Write("cache/b/2", "two");
    files.Write("cache/a", "one");
    // Listing goes into subfolders and is sorted by path, whatever the order of writing.
    EXPECT_THAT(files.List("cache"), ElementsAre("cache/a", "cache/b/2"));
    files.Remove("cache/b");
    EXPECT_THAT(files.List(""), ElementsAre("cache/a"));

    // Three ways out: straight up, up after first going down, and an absolute path, which replaces
    // the folder when joined to it.
    for (const std::string& path : {std::string("../out"), std::string("cache/../../out"), (folder / "out").string()}) {
        EXPECT_THROW(files.Write(path, ""), std::invalid_argument) << path;
    }
    // This path names the folder itself, whose removal would take everything with it.
    EXPECT_THROW(files.Remove("./"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
