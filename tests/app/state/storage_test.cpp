/*
 * Pins down how records, preferences and scores lie on disk, and what happens when a file is
 * missing, old, damaged or cannot be written. The tests go through the storage services and then
 * look at the raw files or preferences, so a change of format fails here even if it reads back its
 * own output. Files are written by hand to imitate old and damaged ones, and a full disk is
 * simulated through the platform.
 */
#include "app/common/model/game_config.h"
#include "app/state/model/local_records.h"
#include "app/state/storage/car_player_pref_service.h"
#include "app/state/storage/install_version_service.h"
#include "app/state/storage/score_store.h"
#include "app/state/storage/utf16.h"
#include "shared/storage/compression.h"
#include "tests/app/state/state_fixture.h"

namespace Vantor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct Storage : StateFixture {
    ILocalStorageService& Local() { return services->LocalStorageService(); }

    // Steps the driver so that the task can finish, and then takes its result; meant for work that
    // is done within that step.
    template <class T>
    T Await(Task<T> task) {
        driver.Step(2);
        return task.Result();
    }
};

TEST_F(Storage, FilesAreNamedAndEncodedForOutsideTools) {
    ASSERT_TRUE(Local().Save(FakeFriendsSeed{7}, "17"));
    const std::string stream = FromBase64(Files().Read("FakeFriendsSeed_17.bin"));
    // These two bytes open a zlib stream.
    EXPECT_TRUE(stream.starts_with("\x78\xDA"));
    EXPECT_EQ(Decompress(stream), R"({"Seed":7})");
    EXPECT_EQ(Local().Load<FakeFriendsSeed>("17")->seed, 7);

    ASSERT_TRUE(Await(Local().SaveUncompressedAsync<Settings>("{}"s, "")));
    // Uncompressed text is stored as UTF-16 with the low byte first, hence a zero after each
    // brace.
    EXPECT_EQ(FromBase64(Files().Read("Settings_.bin")), "{\0}\0"s);
    EXPECT_NE(Await(Local().LoadUncompressedAsync<Settings>(services->Life(), "")), nullptr);

    Local().Save("é€😀"s, {}, false);
    // Base64 around UTF-16: é is E9 00, € (U+20AC) is AC 20, and the emoji, being above U+FFFF,
    // takes the surrogate pair D83D DE00, stored as 3D D8 00 DE.
    EXPECT_EQ(FromBase64(Files().Read("String.bin")), "\"\0\xE9\0\xAC\x20\x3D\xD8\0\xDE\"\0"s);
    EXPECT_EQ(Local().Load<std::string>({}, false), "é€😀");
}

// Records are mostly ASCII, with any other letter among it; a bad byte must neither be lost nor run past the text.
TEST(Utf16, EveryLetterComesBackAndBrokenTextIsRefusedOrReplaced) {
    // The last text puts its one non-ASCII letter after a long plain run, and the one before it
    // has surrogate pairs on both sides of an ASCII letter.
    for (const std::string& text : {""s, "a"s, "{\"Name\": \"Zoë\"}"s, "€😀x😀"s, std::string(1000, 'q') + "é"}) {
        EXPECT_EQ(FromUtf16(ToUtf16(text)), text) << text;
    }
    // A sequence cut short gives one replacement character however many of its bytes are there: E2
    // 82 becomes a single U+FFFD.
    for (const auto& [utf8, back] : {std::pair{"a\xFF"s, "a\uFFFD"s}, {"\xE2\x82"s, "\uFFFD"s}, {"\xF0"s, "\uFFFD"s}}) {
        EXPECT_EQ(FromUtf16(ToUtf16(utf8)), back);
    }
    // Refused are odd byte counts (1 and 3), a high surrogate at the end, a low one without a high
    // one before it, and a high one followed by the letter A.
    for (const std::string& bytes : {"a"s, "a\0b"s, "\x3D\xD8"s, "\0\xDE"s, "\x3D\xD8\x41\0"s}) {
        EXPECT_THROW(FromUtf16(bytes), EncodingError) << bytes.size();
    }
}

// Reading must not create the file as a side effect, so the check for existence comes after both
// loads.
TEST_F(Storage, AMissingFileStaysMissing) {
    EXPECT_FALSE(Local().Load<PlayedSeeds>());
    EXPECT_EQ(Await(Local().LoadUncompressedAsync<PlayedSeeds>(services->Life(), {})), nullptr);
    EXPECT_FALSE(Local().DoesExist<PlayedSeeds>());
    // The raw provider answers a missing file with a single zero byte instead of failing.
    EXPECT_EQ(Local().Provider().Load("Boards", FileFormat::db), "\0"s);
}

// The record is read from the old file in both rounds. On the full disk the new file cannot be
// written, so the old one must stay; with room again it is replaced and removed.
TEST_F(Storage, AnOldFileGoesOnlyOnceItsSuccessorIsWritten) {
    driver.AllowErrors();
    Files().Write("FakeFriendsSeed.dat", *XorCipher(process.GameConfig().scramblerKey).Encrypt(R"({"Seed":3})"));
    for (const bool full : {true, false}) {
        driver.Platform().SetDiskFull(full);
        EXPECT_TRUE(Local().DoesExist<FakeFriendsSeed>());
        EXPECT_EQ(Local().Load<FakeFriendsSeed>()->seed, 3);
        EXPECT_EQ(Files().Exists("FakeFriendsSeed.dat"), full);
    }
    // The old file is gone by now, so this value comes from its successor.
    EXPECT_EQ(Local().Load<FakeFriendsSeed>()->seed, 3);
}

TEST_F(Storage, ADamagedFileIsReportedAndSetAside) {
    driver.AllowErrors();
    // The texts fail at different stages: one is not base64, one decodes to something that is no
    // compressed stream, and one unpacks to unfinished JSON.
    for (const std::string& text : {"not base64!"s, ToBase64("odd"), ToBase64(Compress("{")), ""s}) {
        for (const bool async : {false, true}) {
            // Errors add up over the loop, so each round checks for exactly one more than before.
            const std::size_t errors = driver.Errors().size();
            Files().Write("PlayedSeeds.bin", text);
            // Evaluates one of the two loads, so a damaged file is met by a single reader and
            // reported once.
            EXPECT_FALSE(async ? Await(Local().LoadUncompressedAsync<PlayedSeeds>(services->Life(), {})) != nullptr
                               : Local().Load<PlayedSeeds>().has_value());
            EXPECT_EQ(Files().Read("PlayedSeeds.bin.damaged"), text);
            EXPECT_FALSE(Local().DoesExist<PlayedSeeds>());
            EXPECT_EQ(driver.Errors().size(), errors + 1);
        }
    }
}

// The three ways to save must return false on a full disk, and the record written earlier, with
// seed 1, must survive the attempt to replace it.
TEST_F(Storage, AFailedSaveSaysSo) {
    driver.AllowErrors();
    Local().Save(FakeFriendsSeed{1});
    driver.Platform().SetDiskFull(true);
    EXPECT_FALSE(Local().Save(FakeFriendsSeed{2}));
    EXPECT_FALSE(Await(Local().SaveUncompressedAsync(std::make_shared<FakeFriendsSeed>(), {})));
    EXPECT_FALSE(Await(Local().Provider().SaveAsync("bytes", "Boards", FileFormat::db)));
    EXPECT_EQ(Local().Load<FakeFriendsSeed>()->seed, 1);
}

TEST_F(Storage, PreferencesKeepPairsAndTreatAnEmptyTextAsAbsent) {
    const std::vector<Point> pairs{{1, 2}, {3, -4}};
    Prefs().SaveVector2IntArray("pairs", pairs);
    // After the leading byte come the numbers pair by pair, as 32-bit integers with the low byte
    // first: 1, 2, 3, and -4 as FC FF FF FF.
    EXPECT_EQ(FromBase64(Prefs().GetString("pairs")), "\5\1\0\0\0\2\0\0\0\3\0\0\0\xFC\xFF\xFF\xFF"s);
    EXPECT_EQ(Prefs().GetVector2IntArray("pairs"), pairs);
    // The second text has the eight bytes of a whole pair but starts with 4 instead of 5, and so
    // must be refused for its first byte.
    for (const std::string& other : {"?!"s, ToBase64("\4abcdefgh"), ""s}) {
        Prefs().SaveString("pairs", other);
        EXPECT_TRUE(Prefs().GetVector2IntArray("pairs").empty());
    }
    EXPECT_EQ(Prefs().GetString("pairs", "x"), "x");
}

TEST_F(Storage, TheInstallationIsRecordedOnce) {
    services->PlayerPrefs().Init();
    EXPECT_THAT(Prefs().GetString("ga_id"), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Removes the generated id, so that the Init below has to set one again and can take the one
    // passed in.
    Prefs().DeleteKey("ga_id");
    CarPlayerPrefService(services->Platform().Store(), services->GameConfig().scramblerKey, services->TimeService(),
                         services->Platform().Random(), "from the device")
        .Init();
    InstallVersionService::Init(services->Life(), {.settings = services->SettingsService(),
                                                   .prefs = services->PlayerPrefs(),
                                                   .build = services->Process().BuildConfig(),
                                                   .abTest = Late<IAbTestService>(*services)});
    // The version is written once content arrives, so the service has to be initialised before
    // this.
    InstallContent("{}");
    EXPECT_THAT(Prefs().GetString("install_version"), testing::MatchesRegex("[0-9.]+:-1"));

    // Differs from what the first run recorded, so a second recording would show.
    Prefs().SaveString("install_version", "1.0.0:4");
    // Moves the clock before the second start; the install date must still be that of the first.
    driver.SkipTime(60);
    Restart();
    services->PlayerPrefs().Init();
    InstallVersionService::Init(services->Life(), {.settings = services->SettingsService(),
                                                   .prefs = services->PlayerPrefs(),
                                                   .build = services->Process().BuildConfig(),
                                                   .abTest = Late<IAbTestService>(*services)});
    InstallContent("{}");
    EXPECT_EQ(Prefs().GetString("install_date"), "1767614400000");
    EXPECT_EQ(Prefs().GetString("install_version"), "1.0.0:4");
    EXPECT_EQ(Prefs().GetString("ga_id"), "from the device");
}

TEST_F(Storage, TheScoreStoreKeepsRowsUntilItIsFull) {
    using namespace ScoreStore;
    const auto store = SqlLiteConnectorFactory::CreateVantStorage(Local().Provider());
    // Executes and then completes the command, and returns it because the data read is kept inside
    // it.
    const auto run = [&](auto command) {
        store->Execute(command);
        command.Complete();
        return command;
    };
    // The store starts without tables, so reading before creating one throws.
    EXPECT_THROW(run(SelectLevelsCommand({})), SqliteError);
    run(CreateLevelsTableCommand());
    run(UpsertLevelCommand({4, DateTime{5000}}));
    EXPECT_EQ(run(SelectLevelsCommand({})).Data().at(4).lastUpdate, DateTime{5000});

    run(CreateScoresToSendTableCommand());
    run(UpsertScoreToSendCommand(4, 900, {}));
    EXPECT_EQ(run(SelectScoreToSendCommand({})).Data().value().score, 900);
    run(DeleteScoreToSendCommand(4, 900, {}));
    EXPECT_FALSE(run(SelectScoreToSendCommand({})).Data());

    run(CreateScoresTableCommand(-5));
    // The negative number and the apostrophe must both get through the SQL unharmed.
    run(UpsertScoreCommand(-5, {"o'brien", 1}));
    // The same name again replaces the row, so the score read at the end is 2.
    run(UpsertScoreCommand(-5, {"o'brien", 2}));
    // Adds a blob of 5 MiB (5 * 1024 * 1024 bytes) to fill the store. The next upsert does not
    // throw, but its row is missing afterwards, while the earlier row remains.
    run(SqlQueryCommand("CREATE TABLE ballast AS SELECT zeroblob(5242880)"));
    run(UpsertScoreCommand(-5, {"dropped", 3}));
    std::vector<ScoreModel> scores;
    run(SelectScoresCommand(-5, [&](const auto& read) { scores = read; }));
    EXPECT_THAT(scores, ElementsAre(testing::FieldsAre("o'brien", 2)));
}

}  // namespace
}  // namespace Vantor
