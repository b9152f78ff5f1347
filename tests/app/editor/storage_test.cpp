/*
 * Drives the board editor's storage service against a fake HTTP layer, and the level edits on
 * boards held in memory. In the fixture a service call leaves its request in a queue, the test
 * hands in an answer, and the service's callback runs inside that answer, so no test waits. Rows
 * in the settings supply board positions, and load failures arrive as lines in a shared list. The
 * level edit tests need no fixture: they call one function on a board and check both its outcome
 * and what had to stay untouched.
 */
#include <deque>

#include <gmock/gmock.h>

#include "app/editor/board_editor_service.h"
#include "app/editor/level_edits.h"
#include "shared/storage/json_reader.h"
#include "shared/text.h"

namespace Vantor::Editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps each request until the test answers it.
struct HeldHttp final : Engine::IHttp {
    // Returns without calling back, so a test can look at the service while its request is still
    // pending, as the save under id 12 does below.
    void Send(LifetimeRef, Engine::HttpRequest request, std::function<void(Engine::HttpResponse)> done) override {
        held.push_back({std::move(request), std::move(done)});
    }
    Engine::HttpResponse SendBlocking(Engine::HttpRequest) override { return {}; }

    // Serves the oldest request and gives it back for inspection. The pair leaves the queue before
    // the callback runs, because the callback may send a follow-up that lands in the same queue.
    // At least one request must be held, since front() on an empty deque is undefined.
    Engine::HttpRequest Answer(Engine::HttpResponse response) {
        auto [request, done] = std::move(held.front());
        held.pop_front();
        done(std::move(response));
        return request;
    }

    std::deque<std::pair<Engine::HttpRequest, std::function<void(Engine::HttpResponse)>>> held;
};

// Builds the storage's envelope, in which the record is a string inside JSON: {"moves":9} becomes
// {"data":"{\"moves\":9}"}. Only quotes are escaped, so a record must hold no backslash of its
// own.
std::string Reply(std::string_view record) {
    return R"({"data":")" + ReplaceAll(record, "\"", "\\\"") + "\"}";
}

struct StorageTest : testing::Test {
    StorageTest() {
        auto& boards = EnsureRows(settings.boards);
        // Id 17 has one row and id 21 has two, so its position is ambiguous. Ids 18 and 30 have no
        // row.
        for (const auto& [id, position] : {std::pair{17, 3}, {21, 4}, {21, 5}}) {
            boards.push_back(std::make_shared<Board>());
            boards.back()->id = id;
            boards.back()->position = position;
        }
    }

    // Loads a board and gives the answers in turn; the ids it was called back with.
    std::vector<int> Load(int id, std::vector<Engine::HttpResponse> answers) {
        std::vector<int> loaded;
        service.LoadBoard(id, [&](int board) { loaded.push_back(board); });
        // The callback writes to a local vector, so the answers must cover each request the load
        // sends; one left held would later write to a dead vector. The addresses pile up in urls
        // until a test clears them.
        for (auto& answer : answers) urls.push_back(http.Answer(std::move(answer)).url);
        return loaded;
    }

    // The service comes last because it is built from the members above it and its hooks reach
    // settings and errors through this; being last, it is also destroyed first.
    HeldHttp http;
    Lifetime life;
    Settings settings;
    std::vector<std::string> errors;
    std::vector<std::string> urls;
    BoardEditorService service{http,
                               life,
                               {"http://storage.test/", "key", "designer"},
                               [this]() -> const Settings& { return settings; },
                               [](BoardData& board) { board.conversion = 4; },
                               [](const BoardData& board) {
                                   // What is thrown here comes back as the error text of the save,
                                   // and the request is not sent.
                                   if (board.moves < 0) throw std::invalid_argument("Level: moves below 0");
                               },
                               [this](const std::string& line) { errors.push_back(line); }};
};

TEST_F(StorageTest, AFetchedBoardTakesTheAskedIdAndItsPositionAndAnUnknownOneOpensTheBlankBoard) {
    EXPECT_THAT(Load(17, {{.status = 200, .body = Reply(R"({"Id":5,"moves":9})")}}), ElementsAre(17));
    // The double slash is expected: the base address ends in one and the load path brings its own.
    // A save appends the bare id to the base instead.
    EXPECT_THAT(urls, ElementsAre("http://storage.test//content-data/boards/17"));
    EXPECT_EQ(service.Current()->data.id, 17);
    EXPECT_EQ(service.Current()->data.moves, 9);
    EXPECT_EQ(service.Current()->data.position, "3");
    // Creating a board under the id that is already open hands back the open board, not a second
    // one.
    EXPECT_EQ(service.CreateBoard(17), service.Current());

    // An ambiguous position does not fail the load. The message takes the place of the number, and
    // no error line is written.
    EXPECT_THAT(Load(21, {{.status = 200, .body = Reply("{}")}}), ElementsAre(21));
    EXPECT_EQ(service.Current()->data.position, "Found multiple boards with id: 21");
    // The storage has two ways to say that it does not know a board: status 400, or status 200
    // with the body null. Either one triggers a second request, for board 0, whose content then
    // opens under the asked id 30.
    for (const Engine::HttpResponse& unknown : {Engine::HttpResponse{.status = 400}, {.status = 200, .body = "null"}}) {
        urls.clear();
        EXPECT_THAT(Load(30, {unknown, {.status = 200, .body = Reply(R"({"moves":1})")}}), ElementsAre(30));
        EXPECT_THAT(urls, ElementsAre(testing::EndsWith("/30"), testing::EndsWith("/0")));
        EXPECT_EQ(service.Current()->data.id, 30);
        EXPECT_EQ(service.Current()->data.moves, 1);
    }
    EXPECT_EQ(service.PositionOf(30), "Not found board with id: 30");
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(http.held.size(), 0U);
}

TEST_F(StorageTest, AFailedFetchReportsOneLineAndKeepsTheBoardBeingEdited) {
    Load(17, {{.status = 200, .body = Reply("{}")}});
    // Kept to check after each case that the very same board is still open.
    const auto board = service.Current();
    const struct {
        std::vector<Engine::HttpResponse> answers;
        const char* line;
    } cases[] = {
        {{{.status = 500}}, "Board 18 could not be loaded: HTTP 500"},
        {{{.error = "connection refused"}}, "Board 18 could not be loaded: connection refused"},
        {{{.status = 200, .body = "<html>"}}, "Board 18 could not be loaded: the storage's answer is no board"},
        {{{.status = 200, .body = Reply(R"({"moves":"x"})")}},
         "Board 18 could not be loaded: the storage's answer is no board"},
        {{{.status = 400}, {.status = 500}}, "Board 18 is new, and the blank board 0 could not be loaded"},
    };
    for (const auto& c : cases) {
        errors.clear();
        // An empty list means that the callback never ran: a failed load speaks only through the
        // error line, while a failed save does call back. The last case needs two answers, a 400
        // that leads on to the blank board and a 500 for that one.
        EXPECT_THAT(Load(18, c.answers), testing::IsEmpty()) << c.line;
        EXPECT_THAT(errors, ElementsAre(c.line));
        EXPECT_EQ(service.Current(), board);
    }
}

TEST_F(StorageTest, ARefusedDesignersKeyIsForgottenUntilItIsTypedAgain) {
    Load(17, {{.status = 200, .body = Reply(R"({"moves":9})")}});
    std::vector<SaveResult> results;
    const auto record = [&](const SaveResult& result) { results.push_back(result); };
    // Answers the oldest request as well as reading its header, so it must run exactly once for
    // each save.
    const auto keySent = [&] { return Engine::FindHeader(http.Answer({.status = 200}).headers, kDesignerKeyHeader); };

    service.SaveBoard(record);
    http.Answer({.status = 403, .body = R"({"error":"missing or wrong designer's key"})"});
    service.SaveBoard(record);
    EXPECT_EQ(keySent(), std::nullopt);
    service.SetDesignerKey("typed again");
    service.SaveBoard(record);
    EXPECT_EQ(keySent(), "typed again");
    service.SaveBoard(record);
    http.Answer({.status = 401});  // the game's secret, which is no key of the designer's

    ASSERT_EQ(results.size(), 4U);
    EXPECT_TRUE(results[0].keyRefused);
    EXPECT_EQ(results[0].error, "HTTP 403: missing or wrong designer's key");
    // These are the two saves answered with 200 and the one answered with 401. Only the 403 marked
    // the key as refused.
    for (std::size_t i = 1; i < results.size(); ++i) EXPECT_FALSE(results[i].keyRefused) << i;
    EXPECT_EQ(service.Current()->data.moves, 9);
}

TEST_F(StorageTest, SavesAlwaysCallBackAndASaveAsThatFailsKeepsTheOldId) {
    Load(17, {{.status = 200, .body = Reply(R"({"conversion":1,"moves":9})")}});
    // Set after the load, so that the 4 in the sent body can only come from the preparing hook at
    // save time.
    service.Current()->data.conversion = 1;
    std::vector<SaveResult> results;
    const auto record = [&](const SaveResult& result) { results.push_back(result); };

    service.SaveBoard(record);
    const Engine::HttpRequest sent = http.Answer({.status = 200, .body = R"({"id":"17"})"});
    EXPECT_EQ(sent.url, "http://storage.test/17");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.timeoutSeconds, BoardEditorService::kSaveTimeoutSeconds);
    EXPECT_EQ(Engine::FindHeader(sent.headers, "Authorization"), "key");
    EXPECT_EQ(Engine::FindHeader(sent.headers, kDesignerKeyHeader), "designer");
    // The board travels as a string inside the body's JSON, so it is parsed twice, the reverse of
    // what Reply builds.
    const JsonDocument body = JsonDocument::Parse(sent.body);
    EXPECT_EQ(body.Root()["id"].AsString(), "17");
    EXPECT_EQ(BoardData::Parse(body.Root()["data"].AsString()).conversion, 4);

    // Four failures follow. A null body fails without any text, a timeout is worded from its flag
    // and not from the error string, a bare status stands alone, and an error in the body is added
    // after the status.
    service.SaveBoard(record);
    http.Answer({.status = 200, .body = "null"});
    service.SaveBoard(record);
    http.Answer({.error = "timed out", .timedOut = true});
    service.SaveBoard(record);
    http.Answer({.status = 503});
    service.SaveBoard(record);
    http.Answer({.status = 400, .body = R"({"error":"Level 17: the goal id 5 is unknown"})"});
    // What the game could not start is never sent.
    service.Current()->data.moves = -3;
    // The callback still runs, with the sixth result, although no request goes out.
    service.SaveBoard(record);
    EXPECT_TRUE(http.held.empty());
    service.Current()->data.moves = 9;
    ASSERT_EQ(results.size(), 6U);
    EXPECT_TRUE(results[0].success);
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].error, "");
    EXPECT_EQ(results[2].error, "the storage did not answer within 10 s");
    EXPECT_EQ(results[3].error, "HTTP 503");
    EXPECT_EQ(results[4].error, "HTTP 400: Level 17: the goal id 5 is unknown");
    EXPECT_EQ(results[5].error, "Level: moves below 0");
    EXPECT_FALSE(results[5].success);

    // The new id holds while the request is pending, and the failed answer brings 17 back.
    service.SaveBoardAs(record, 12);
    EXPECT_EQ(service.Current()->data.id, 12);
    EXPECT_EQ(http.Answer({.status = 200, .body = "null"}).url, "http://storage.test/12");
    EXPECT_EQ(service.Current()->data.id, 17);
    // A negative id is accepted too. An empty object counts as success, where null did not.
    service.SaveBoardAs(record, -3);
    http.Answer({.status = 200, .body = "{}"});
    EXPECT_TRUE(results.back().success);
    EXPECT_EQ(results.back().boardId, -3);
    EXPECT_EQ(service.Current()->data.id, -3);
}

// Each goal starts with a count of 1, so the 4 read back for goal 111 must come from the edit.
BoardData Level(std::vector<int> goals, int moves) {
    BoardData board;
    std::vector<TargetData> targets;
    targets.reserve(goals.size());
    for (int goal : goals) targets.push_back({{goal}, 1});
    board.SetTargets(targets);
    board.moves = moves;
    return board;
}

TEST(LevelEdits, GoalsAndMovesAreReadWholeBeforeAnythingIsWritten) {
    // Empty input is judged by its place: empty moves are no number, while an empty goal counts as
    // too small.
    const std::string notNumbers = "must be whole numbers";
    // A goal of 0, or left empty, would be met before the first move.
    const std::string none = "a count of at least 1";
    const struct {
        std::vector<GoalInput> goals;
        const char* moves;
        const std::string& refusal;
    } cases[] = {
        {{{111, "3"}}, "", notNumbers},
        {{{111, "3"}}, "many", notNumbers},
        {{{111, "x"}, {112, "1"}}, "5", notNumbers},
        {{{111, "3"}, {110, "0"}}, "5", none},
        {{{110, ""}}, "5", none},
        {{{110, "-1"}}, "5", none},
    };
    // A valid goal ahead of a bad one must not be stored either, so each case starts from a fresh
    // board and checks both moves and goals.
    for (const auto& c : cases) {
        BoardData board = Level({111, 112}, 9);
        EXPECT_THAT(SaveObjectives(board, c.goals, c.moves).refusal, HasSubstr(c.refusal)) << c.moves;
        EXPECT_EQ(board.moves, 9);
        EXPECT_EQ(board.Targets().size(), 2U);
    }
    BoardData board = Level({111, 112}, 9);
    // The first two goals are stored in the order typed, and the third, 114, is left out. Goal 112
    // was on the board and is not in the input, so it is reported as removed.
    const SavedObjectives saved = SaveObjectives(board, {{113, "1"}, {111, " 4 "}, {114, "2"}}, "12");
    ASSERT_TRUE(saved) << saved.refusal;
    EXPECT_THAT(saved.removed, ElementsAre(112));
    EXPECT_EQ(board.moves, 12);
    ASSERT_EQ(board.Targets().size(), 2U);
    EXPECT_EQ(board.Targets()[0].id, 113);
    EXPECT_EQ(board.Targets()[0].parameter, 1);
    EXPECT_EQ(board.Targets()[1].parameter, 4);
}

TEST(LevelEdits, ADroppedGoalLeavesTheCells) {
    const auto board = EditedBoard::From(BoardData::Parse(R"({"fields":[
        {"position":"0_0","type":3,"objectData":{"objectId":112,"target":2,"color":1}},
        {"position":"1_0","type":1,"objectData":{"objectId":112,"target":2}},
        {"position":"2_0","tileData":{"objectId":112,"target":5}},
        {"position":"3_0","type":3,"objectData":{"objectId":111,"target":2}}]})"));
    // Each cell shows one outcome. The type 3 cell is emptied but keeps its colour, the type 1
    // cell keeps its object and loses only the target, the tile loses its target, and goal 111 was
    // not dropped, so its cell stays.
    ClearTargets(*board, {112});
    const auto& cells = board->fields;
    EXPECT_EQ(cells[0]->type, FieldType::Empty);
    EXPECT_EQ(cells[0]->objectData.color, FieldColor::Blue);
    EXPECT_EQ(cells[1]->objectData.objectId, 112);
    EXPECT_EQ(cells[1]->objectData.target, 0);
    EXPECT_FALSE(cells[2]->IsTileTargetSet());
    EXPECT_EQ(cells[3]->objectData.target, 2);
}

TEST(LevelEdits, CarPoolsKeepPositiveCountsByCarAndRefuseText) {
    CarRandomness pools{.inPool = {{.type = 2, .count = 1}, {.type = 2, .count = 6}, {.type = 9, .count = 1}}};
    // Type 2 is listed twice, with 1 and 6; the answer is 6, not the sum 7.
    EXPECT_EQ(PoolCount(pools.inPool, 2), 6);
    // The first row is valid, yet the text in the second refuses the whole edit and leaves all
    // three entries in place.
    EXPECT_FALSE(SaveCarPools(pools, {{1, "2", "1"}, {2, "many", ""}}));
    EXPECT_EQ(pools.inPool.size(), 3U);
    // The pool is rebuilt from the rows, so type 9 goes as well. Zero, negative and empty counts
    // make no entry: only car 2 stays in the pool, and cars 1 and 3 are there at the start.
    ASSERT_TRUE(SaveCarPools(pools, {{1, "0", "3"}, {2, "6", ""}, {3, "-1", "1"}}));
    ASSERT_EQ(pools.inPool.size(), 1U);
    EXPECT_EQ(pools.inPool[0].type, 2);
    EXPECT_EQ(pools.atStart.size(), 2U);
}

TEST(LevelEdits, TheTutorialIsEditedOnAWholeCopy) {
    BoardTutorial stored{.tutorialTypeName = "Cones", .type = TutorialType::Blocker, .inGameFreeBoostsAmount = 3};
    const BoardTutorial copy = CopyTutorial(stored);
    EXPECT_EQ(copy.tutorialTypeName, "Cones");
    EXPECT_EQ(copy.inGameFreeBoostsAmount, 3);
    EXPECT_EQ(copy.type, TutorialType::Blocker);
    // The stored tutorial has no helper steps set, but the copy holds an empty list, so value()
    // does not throw.
    EXPECT_THAT(copy.helperSteps.value(), testing::IsEmpty());
    EXPECT_EQ(CopyTutorial(std::nullopt).type, TutorialType::NONE);

    const auto board = EditedBoard::From(BoardData::Parse(
        R"({"fields":[{"position":"3_0","arrow":1},{"position":"10_2","arrow":2},{"position":"2_5"}]})"));
    // Only cells with an arrow are listed, sorted as text: "10_2" precedes "3_0" because '1' sorts
    // before '3'.
    EXPECT_THAT(HelperStepPlaces(board->fields), ElementsAre("10_2", "3_0"));
}

}  // namespace
}  // namespace Vantor::Editor
