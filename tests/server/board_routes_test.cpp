/*
 * Runs a Backend in process and checks how it reads, saves and serves boards and whom it lets
 * write them. The fixture bakes a storage tree with one board into a temporary folder, and the
 * tests send requests through Handle, then compare replies, the packed database and the version
 * file. Saves pass from a request into what the server keeps and come back out through both the
 * board route and the storage route. Tests reopen the backend over the same folder and database to
 * change its options or to check what outlives it, and move a clock of their own instead of
 * waiting.
 */
#include <gmock/gmock.h>

#include "server/backend.h"
#include "server/routes.h"
#include "shared/storage/compression.h"
#include "shared/storage/json_writer.h"
#include "shared/storage/sqlite.h"
#include "shared/text.h"
#include "tests/server/databases.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using namespace Server;
namespace fs = std::filesystem;

// Names the folder on disk as well as the part of the request path after /storage/, so the two
// have to stay equal.
constexpr char kStored[] = "live/1.0";
constexpr char kDesignerKey[] = "the-designers-own-key";

// Goal 111 must stay among the Targets that the fixture writes into the settings, since a board
// with an unknown goal id is refused.
constexpr char kGoal[] = R"({"Id":111,"parameter":2})";
// An arrow, and the lane that its cars drive into.
constexpr char kCells[] = R"([{"position":"0_0","arrow":3},{"position":"1_0"},{"position":"2_0"},{"position":"3_0"}])";
constexpr char kQueue[] = R"({"InPool":[{"type":1,"count":4}]})";

// Board `id` as the game can start it: the one goal that the stored settings know, a lane and a queue of cars.
std::string Level(int id, int moves, const std::string& goal = kGoal, const std::string& cells = kCells,
                  const std::string& pools = kQueue) {
    // Doubled braces are fmt's way to write one brace. The brackets around the goal come from this
    // format, while cells and pools bring their own, and pools go in before cells although the
    // parameters stand the other way round.
    return fmt::format(R"({{"Id":{},"conversion":4,"moves":{},"targets":[{}],"randomness":{},"fields":{}}})", id, moves,
                       goal, pools, cells);
}

// A baked storage with board 5 alone, and the editor's requests to a server over it, on each backend.
struct BoardRoutesTest : testing::TestWithParam<std::string> {
    // Members are initialised before this body runs, so the default backend is already open when
    // the baked files appear. Tests that use it rely on the files being found after that.
    BoardRoutesTest() {
        const fs::path file = folder / "Boards.db";
        {
            // The inner block destroys the connection before the file is read and packed, so that
            // what gets packed is a finished database.
            SqliteDatabase boards(file, SqliteDatabase::Access::ReadWrite);
            boards.Execute("CREATE TABLE boards (id INTEGER PRIMARY KEY, data TEXT NOT NULL)");
            boards.Execute("INSERT INTO boards VALUES (5, ?)", {Level(5, 5)});
        }
        const fs::path stored = folder / "baked/storage" / kStored;
        WriteFile(stored / "boards.bin", Compress(ReadFile(file)));
        // Tests compare this text exactly: while it comes back unchanged, no save has touched the
        // tree, and any new fingerprint shows that one has.
        WriteFile(stored / "versions.json", R"({"version":1,"fingerprint":"abc"})");
        WriteFile(stored / "settings_en_-1.bin",
                  Compress(R"({"Targets":[{"Id":111,"name":"Parking"},{"Id":112,"name":"Clear","type":"Empty"}],)"
                           R"("Blocker":[],"Points":[]})"));
    }

    // The defaults make a fully authorised request, so a test changes just the part it is about.
    // Leaving out the address keeps a request apart from the wrong keys that tests send from
    // 10.0.0.2.
    Reply Ask(const std::string& method, const std::string& path, std::string body = "",
              const std::string& secret = "secret", const std::string& designerKey = kDesignerKey,
              const std::string& address = "10.0.0.1") {
        return backend->Handle(
            {method, path, {{"Authorization", secret}, {kDesignerKeyHeader, designerKey}}, std::move(body), address});
    }

    // The board travels as a text inside JSON, not as a nested object, so its quotes are escaped:
    // a board that begins {"Id":5 becomes "{\"Id\":5 in the reply.
    static std::string Answer(const std::string& data) {
        return JsonWriter().BeginObject().Key("data").String(data).EndObject().Text();
    }

    // The id is written as a text even where it is a number, so Saving("5", data) begins
    // {"id":"5".
    static std::string Saving(const std::string& id, const std::string& data) {
        return JsonWriter().BeginObject().Key("id").String(id).Key("data").String(data).EndObject().Text();
    }

    // Every backend opened here shares the folder and the database, so what one has kept is there
    // for the next. In an assignment to the backend member the new one is built before the old one
    // is destroyed. The clock reads the fixture's field at each call, so a change to it takes
    // effect at once.
    std::unique_ptr<Backend> Open(bool refuseSaves, std::string designerKey = kDesignerKey) {
        return std::make_unique<Backend>(BackendOptions{.secret = "secret",
                                                        .dataFolder = folder / "data",
                                                        .bakedFolder = folder / "baked",
                                                        .database = database.Url(),
                                                        .refuseBoardSaves = refuseSaves,
                                                        .designerKey = std::move(designerKey),
                                                        .clock = [this] { return now; }});
    }

    // Unpacks a served boards file and lists its rows by id, lowest first, so a negative id comes
    // before 5. Each call overwrites the same served.db, which works because the connection ends
    // with the call.
    std::vector<std::pair<std::int64_t, std::string>> BoardsIn(const std::string& packed) {
        WriteFile(folder / "served.db", Decompress(packed));
        SqliteDatabase served(folder / "served.db", SqliteDatabase::Access::ReadOnly);
        std::vector<std::pair<std::int64_t, std::string>> boards;
        for (const auto& row : served.Query("SELECT id, data FROM boards ORDER BY id")) {
            boards.emplace_back(row.Integer(0), row.Text(1));
        }
        return boards;
    }

    Testing::TemporaryFolder folder;
    Testing::TestDatabase database{GetParam()};
    // Tests move this forward by hand, so a wait passes without any real delay.
    std::int64_t now = 1'000'000;
    // Has to stay the last member: Open uses the folder and the database, which are initialised in
    // order of declaration, and the backend is destroyed before them.
    std::unique_ptr<Backend> backend = Open(false);
};

TEST_P(BoardRoutesTest, ReadsBakedBoardsAndBoardZeroAndRefusesTheRest) {
    EXPECT_EQ(Ask("GET", "/content-data/boards/5").body, Answer(Level(5, 5)));
    // The editor's fetch address begins with the base address's own slash.
    EXPECT_EQ(Ask("GET", "//content-data/boards/5").status, 200);
    // Board 0 is not in the baked database, yet it is answered with an empty object as its text,
    // while the equally absent board 6 is an error.
    EXPECT_EQ(Ask("GET", "/content-data/boards/0").body, R"({"data":"{}"})");
    EXPECT_EQ(Ask("GET", "/content-data/boards/6").status, 400);
    // An id has to be a whole decimal number and nothing else: trailing letters, an encoded space,
    // a fraction, hexadecimal and a lone sign are refused, and so is 99999999999, which is past
    // the range of 32 bits.
    for (const char* id : {"5a", "%205", "5.0", "0x5", "-", "99999999999"}) {
        EXPECT_EQ(Ask("GET", std::string("/content-data/boards/") + id).status, 400) << id;
        // The body repeats the id of the path, so the refusal does not come from a mismatch
        // between the two.
        EXPECT_EQ(Ask("POST", std::string("/content-data/boards/") + id, Saving(id, Level(5, 9))).status, 400) << id;
    }
    for (const std::string& secret : {std::string(), std::string("secret "), std::string("other")}) {
        EXPECT_EQ(Ask("GET", "/content-data/boards/5", "", secret).status, 401) << secret;
        // The designers' key is right here, so 401 shows that it does not make up for a wrong
        // secret.
        EXPECT_EQ(Ask("POST", "/5", Saving("5", Level(5, 9)), secret).status, 401) << secret;
    }
}

TEST_P(BoardRoutesTest, ASavedBoardIsReadBackAndServedToTheGameWithANewFingerprint) {
    const std::string versions = Ask("GET", std::string("/storage/") + kStored + "/versions.json").body;
    EXPECT_EQ(Ask("POST", "/5", Saving("5", Level(5, 9))).body, R"({"id":"5"})");
    // Saves go through either path, the bare id or the one that boards are read from, and a
    // negative id is valid.
    EXPECT_EQ(Ask("POST", "/content-data/boards/-3", Saving("-3", Level(-3, 2))).status, 200);
    EXPECT_EQ(Ask("GET", "/content-data/boards/5").body, Answer(Level(5, 9)));
    EXPECT_EQ(Ask("GET", "/content-data/boards/-3").body, Answer(Level(-3, 2)));

    // What the game downloads at its next start holds the saved board in place of the baked one.
    const auto served = BoardsIn(Ask("GET", std::string("/storage/") + kStored + "/boards.bin").body);
    // Two rows, -3 and 5: the saved board 5 took the place of the baked one, and -3 was added.
    ASSERT_EQ(served.size(), 2U);
    EXPECT_EQ(served[0].first, -3);
    EXPECT_EQ(served[1].second, Level(5, 9));
    const std::string changed = Ask("GET", std::string("/storage/") + kStored + "/versions.json").body;
    EXPECT_NE(changed, versions);
    EXPECT_THAT(changed, testing::HasSubstr(R"("version":1)"));
    // The built-in tree is the build's own, and stays as it was baked.
    EXPECT_EQ(BoardsIn(ReadFile(folder / "baked/storage" / kStored / "boards.bin")).size(), 1U);
}

TEST_P(BoardRoutesTest, BoardsThatTheGameCannotStartAreRefusedWithTheReason) {
    // The cases cut exact pieces out of this text. Unchanged, it is a board that saves with 200,
    // so a replacement that no longer matches Level's format makes its case fail instead of
    // passing unnoticed.
    const std::string level = Level(5, 9);
    const struct {
        std::string data;
        // Looked for in the raw reply body, where quotes are escaped, which is why some reasons
        // contain \" and not a plain quote.
        const char* reason;
    } cases[] = {
        {Level(5, 9, R"({"Id":111,"parameter":-2})"), "goes from 1 to 9999"},
        // Met before the first move.
        {Level(5, 9, R"({"Id":111,"parameter":0})"), "a goal's amount is 0, but goes from 1 to 9999"},
        {Level(5, -3), "the number of moves is -3"},
        {Level(5, 9, R"({"Id":999,"parameter":2})"), "the goal id 999 is unknown"},
        {Level(5, 9, kGoal, "[]"), "no cells"},
        {Level(5, 9, kGoal, R"([{"position":"1_0"},{"position":"0_0"},{"position":"1_0"}])"),
         "Cell 1_0: it is listed twice"},
        // What the editor's field tool leaves when it has taken every cell away.
        {Level(5, 9, kGoal, R"([{"position":"0_0","arrow":3},{"position":"1_1","arrow":4}])"), "no cell for a car"},
        // The first car to drive through would win these: an empty lane, and a lane whose only cell holds a blocker.
        {Level(5, 9, R"({"Id":112,"parameter":1})", R"([{"position":"0_0","arrow":3},{"position":"1_0"}])"),
         "no car stands on the board at the start"},
        {Level(5, 9, R"({"Id":112,"parameter":1})", R"([{"position":"0_0","arrow":3},{"position":"1_1","type":2}])"),
         "no car stands on the board at the start"},
        {Level(5, 9, kGoal, kCells, R"({"InPool":[],"AtStart":[]})"), "pool holds no car"},
        {Level(5, 9, kGoal, kCells, R"({"InPool":[{"type":1,"count":0}]})"), "pool holds no car"},
        {Level(6, 9), "its contents are those of board 6"},
        {ReplaceAll(level, R"("Id":5,)", ""), "its contents are those of board 0"},
        // Values of another JSON type than the record writes, which the game's reading would take.
        {ReplaceAll(level, R"("moves":9)", R"("moves":"14")"), R"(moves: expected an integer, found \"14\")"},
        {ReplaceAll(level, R"("Id":5)", R"("Id":"5")"), R"(Id: expected an integer, found \"5\")"},
        {ReplaceAll(level, R"("count":4)", R"("count":4.0)"), "count: expected an integer, found 4.0"},
        {ReplaceAll(level, R"("0_0")", "0"), "position: expected a text, found 0"},
        {ReplaceAll(level, R"("arrow":3)", R"("arrow":"3")"), R"(arrow: expected an integer, found \"3\")"},
        {ReplaceAll(level, R"("1_0")", R"("1_0_1")"), R"(Cell \"1_0_1\": a position is written x_y)"},
        {ReplaceAll(level, R"("conversion":4)", R"("conversion":-1)"), "its contents are of format -1"},
        {ReplaceAll(level, R"("conversion":4,)", ""), "its contents are of format 0"},
        // What only building the game finds, as a level start builds it.
        {ReplaceAll(level, R"({"position":"2_0"})", R"({"position":"2_0","type":3,"objectData":{"objectId":99999}})"),
         "no goal with id 99999"},
        {ReplaceAll(level, R"({"position":"2_0"})",
                    R"({"position":"2_0","type":1,"objectData":{"objectId":4,"status":["BOGUS"]}})"),
         R"(\"BOGUS\" is not a status)"},
        {ReplaceAll(level, R"("targets":[{"Id":111,"parameter":2}])", R"("targets":[])"),
         "the game is over before it starts"},
        {ReplaceAll(level, R"("moves":9)", R"("moves":null)"), "the game is over before it starts"},
        {ReplaceAll(level, R"("moves":9)", R"("moves":0)"), "the game is over before it starts"},
        {ReplaceAll(level, R"("fields":[)", R"("fields":[{"position":"1_0","objectData":{"status":[3]}},)"),
         "status[0]: expected a text, found 3"},
        {"{not json", "data"},
        {R"({"moves":"many"})", "moves"},
    };
    for (const auto& c : cases) {
        const Reply reply = Ask("POST", "/5", Saving("5", c.data));
        EXPECT_EQ(reply.status, 400) << c.data;
        EXPECT_THAT(reply.body, testing::HasSubstr(c.reason)) << c.data;
    }
    // Here the envelope is at fault and not the board: an id other than that of the path, no data,
    // and an array in place of an object.
    for (const std::string& body : {Saving("6", Level(6, 9)), std::string(R"({"id":"5"})"), std::string("[]")}) {
        EXPECT_EQ(Ask("POST", "/5", body).status, 400) << body;
    }
    // None of the refusals above may leave a trace, neither in the board nor in the fingerprint.
    EXPECT_EQ(Ask("GET", "/content-data/boards/5").body, Answer(Level(5, 5)));
    EXPECT_EQ(Ask("GET", std::string("/storage/") + kStored + "/versions.json").body,
              R"({"version":1,"fingerprint":"abc"})");
}

TEST_P(BoardRoutesTest, OnlyTheDesignersKeyWritesBoardsAndRefusedSavesKeepNothing) {
    // Every game holds the secret: it reads boards, and writes none.
    for (const std::string& key : {std::string(), std::string("secret"), kDesignerKey + std::string(" ")}) {
        // The secret is right, so the answer is 403 and not 401. The last key differs from the
        // real one by a trailing space alone, so keys are compared without trimming.
        EXPECT_EQ(Ask("POST", "/5", Saving("5", Level(5, 9)), "secret", key, "10.0.0.2").status, 403) << key;
    }
    // With no key configured, an empty key in the request equals the configured one, and must
    // still not open the way to writing.
    backend = Open(false, "");
    EXPECT_EQ(Ask("POST", "/5", Saving("5", Level(5, 9)), "secret", "").status, 403);
    backend = Open(true);
    // A server that refuses saves answers null even to the right key, and the reads below show
    // that nothing was kept.
    EXPECT_EQ(Ask("POST", "/5", Saving("5", Level(5, 9))).body, "null");
    EXPECT_EQ(Ask("GET", "/content-data/boards/5").body, Answer(Level(5, 5)));
    EXPECT_EQ(Ask("GET", std::string("/storage/") + kStored + "/versions.json").body,
              R"({"version":1,"fingerprint":"abc"})");
}

// Every game holds the secret, and so may guess at the designers' key: it is slowed down as a guesser of passwords is.
TEST_P(BoardRoutesTest, WrongDesignersKeysSlowDownTheirAddress) {
    const auto save = [&](const std::string& key, const char* address) {
        return Ask("POST", "/5", Saving("5", Level(5, 9)), "secret", key, address).status;
    };
    // Three wrong keys are each answered as wrong; the wait begins after the third, so the next
    // request gets 429.
    for (int guess = 0; guess < 3; ++guess) EXPECT_EQ(save(fmt::format("guess-{}", guess), "10.0.0.2"), 403);
    // Waits add up on the clock. During a wait even the right key gets 429. After 2 a guess is
    // judged again and fails, which lengthens the wait: 1 later is too early, 3 more is enough.
    // After 8 more the right key is accepted and clears the count, so the guess straight after it
    // gets 403 and not 429.
    const struct {
        std::int64_t wait;
        const char* key;
        int status;
    } steps[] = {{0, "guess", 429}, {0, kDesignerKey, 429}, {2, "guess", 403}, {1, "guess", 429},
                 {3, "guess", 403}, {8, kDesignerKey, 200}, {0, "guess", 403}};
    for (const auto& step : steps) {
        now += step.wait;
        EXPECT_EQ(save(step.key, "10.0.0.2"), step.status) << now << " " << step.key;
    }
    EXPECT_EQ(save(kDesignerKey, "10.0.0.3"), 200) << "another address";

    // Guesses from many addresses, a few from each, slow every address down once they are very many.
    for (int address = 0; address < 100; ++address) {
        EXPECT_EQ(save("guess", fmt::format("10.1.{}.{}", address / 200, address % 200).c_str()), 403) << address;
    }
    // This address has sent nothing before, and its key is right.
    EXPECT_EQ(save(kDesignerKey, "10.0.0.4"), 429) << "past the ceiling of all addresses";
    now += 2;
    EXPECT_EQ(save(kDesignerKey, "10.0.0.4"), 200);
    EXPECT_EQ(save("guess", "10.0.0.5"), 403) << "the designers' key ends the wait";
}

// A tree of the server's own, which a web server serves beside it, holds the saved boards in its files.
TEST_P(BoardRoutesTest, ASavedBoardIsWrittenIntoTheServersOwnTreeOnce) {
    fs::create_directories(folder / "data");
    fs::copy(folder / "baked/storage", folder / "data/storage", fs::copy_options::recursive);
    // The fixture's backend was opened before this tree existed, so a new one is opened over it.
    backend = Open(false);
    const fs::path stored = folder / "data/storage" / kStored;
    EXPECT_EQ(Ask("POST", "/5", Saving("5", Level(5, 9))).status, 200);
    EXPECT_THAT(BoardsIn(ReadFile(stored / "boards.bin")), testing::ElementsAre(testing::Pair(5, Level(5, 9))));
    const std::string versions = ReadFile(stored / "versions.json");
    EXPECT_NE(versions, R"({"version":1,"fingerprint":"abc"})");
    EXPECT_EQ(Ask("GET", std::string("/storage/") + kStored + "/versions.json").body, versions);
    EXPECT_EQ(Ask("GET", std::string("/storage/") + kStored + "/boards.bin").body, ReadFile(stored / "boards.bin"));

    // A start, or a save of what the tree holds already, changes nothing; a tree baked again gets the boards back.
    backend = Open(false);
    EXPECT_EQ(Ask("POST", "/5", Saving("5", Level(5, 9))).status, 200);
    EXPECT_EQ(ReadFile(stored / "versions.json"), versions);
    // Puts the baked board 5 and the fingerprint abc back over the saved ones, so the board
    // expected below has to come from what the server keeps outside these files.
    fs::copy(folder / "baked/storage", folder / "data/storage",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    backend = Open(false);
    EXPECT_THAT(BoardsIn(ReadFile(stored / "boards.bin")), testing::ElementsAre(testing::Pair(5, Level(5, 9))));
    // The same boards over the same baked tree give the same fingerprint again, however often the
    // files are written.
    EXPECT_EQ(ReadFile(stored / "versions.json"), versions);
}

// Runs each test once for every entry of kServerBackends; the entry reaches the fixture through
// GetParam and chooses the database.
INSTANTIATE_TEST_SUITE_P(Backend, BoardRoutesTest, Testing::kServerBackends, Testing::BackendName);

}  // namespace
}  // namespace Vantor
