/*
 * Plays whole games through the session and the headless player, from parsing a level to its
 * outcome. The tests cover when taps are taken, the order of events at the end of a move, teardown
 * in mid-move, the calls made to the presentation, the seeds and the errors raised for damaged
 * levels. Most use a played board that runs a tap to its end; those that look inside a move send
 * raw input and advance the time themselves.
 */
#include <gmock/gmock.h>

#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/create_settings.h"
#include "gameplay/setup/level_error.h"
#include "gameplay/setup/level_file.h"
#include "gameplay/setup/notation/level_text.h"
#include "shared/storage/files.h"
#include "tests/gameplay/support/played_board.h"

namespace Jastrel::Gameplay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Sends a tap without advancing the time, so the move it starts is still running on return.
void PressAndRelease(GameSession& game, Point cell) {
    game.OnInput(InputState::Hit, cell);
    game.OnInput(InputState::Release, cell);
}

// The goal counts as reached although the snow lands after the cars have left, so the verdict has
// to wait for it. A lone arrow with no free cell loses whether 9 moves or 1 remain. In the last
// case the sent car makes a run of five, whose reward keeps the game going with its single move
// spent.
TEST(PlayedEndRule, WaitsForTheGoalsAndFiresOnce) {
    const struct {
        const char* board;
        GameResult result;
        const char* raised;
    } cases[] = {
        {"moves: 1 \n > . R+snow R #", GameResult::Won, "won "},  // the snow is still flying when the cars are gone
        {"moves: 1 \n > . R #", GameResult::OutOfMoves, "out "},
        {"moves: 9 \n > R #", GameResult::Lost, "lost "},
        {"moves: 1 \n > R #", GameResult::Lost, "lost "},
        {"moves: 1 \n > . R R R R #", GameResult::Playing, ""},  // a run of five earns moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        PlayedBoard board(c.board);
        const Lifetime lifetime;
        std::string raised;
        board.Controller().OnCompleted().Subscribe(lifetime, [&](bool won) { raised += won ? "won " : "lost "; });
        board.Controller().OnOutOfMoves().Subscribe(lifetime, [&] { raised += "out "; });
        board.Tap({0, 0});
        EXPECT_EQ(board.Result(), c.result);
        EXPECT_EQ(raised, c.raised);
        // Besides the result, input must be closed as soon as the game is no longer being played.
        EXPECT_EQ(board.Session().AcceptsTaps(), c.result == GameResult::Playing);
    }
}

// The verdict falls after OnMoveFinished and before OnAfterMoveFinished, and by then the move no
// longer counts as in progress; otherwise the log would read "after-busy".
TEST(PlayedEndRule, ComesBetweenTheTwoEndsOfAMove) {
    PlayedBoard board("moves: 1 \n > . R #");
    const Lifetime lifetime;
    std::string raised;
    IMoveController& moves = board.Controller().MoveController();
    moves.OnMoveFinished().Subscribe(lifetime, [&] { raised += "finished "; });
    moves.OnAfterMoveFinished().Subscribe(lifetime, [&] { raised += moves.InProgress() ? "after-busy " : "after "; });
    board.Controller().OnOutOfMoves().Subscribe(lifetime, [&] { raised += "out "; });
    board.Tap({0, 0});
    EXPECT_EQ(raised, "finished out after ");
}

TEST(PlayedEndRule, AddedMovesLetTheGameGoOn) {
    PlayedBoard board("moves: 1 \n > . . R wreck");
    board.Tap({0, 0});
    // Calls the base class directly to see the refusal: with no moves left the tap returns false.
    // Once a move is added, the next car completes the run of three and wins.
    EXPECT_FALSE(board.HeadlessPlayer::Tap({0, 0}));
    board.Controller().MovesLeftController().AddMoves(1, true);
    board.Tap({0, 0});
    EXPECT_EQ(board.Result(), GameResult::Won);
}

// Both presses on the second lane fall into the first lane's move, one at its start and one after
// half a second, and neither may cost a move. After one second in total the board takes taps
// again.
TEST(GameSession, TakesNoTapWhileAMoveRunsAndGivesInputBackWithinASecond) {
    PlayedBoard board("> . . . . . . R R \n > . . . . . . . G");
    PressAndRelease(board.Session(), {0, 0});
    PressAndRelease(board.Session(), {0, 1});
    board.Session().Update(0.5F);
    PressAndRelease(board.Session(), {0, 1});
    board.Session().Update(0.5F);
    EXPECT_TRUE(board.Session().AcceptsTaps());
    EXPECT_EQ(board.MovesLeft(), 19);
}

// Each pass builds the same board, lets one frame more go by and destroys it there. The board
// mixes snow, a train, a roller and smog so that many kinds of pending work get interrupted.
TEST(GameSession, MayBeDestroyedInAnyFrameOfAMove) {
    for (int frames = 0;; ++frames) {
        PlayedBoard board("next: R \n > . R+snow R+rail| wreck \n roller> G smog train^+rail| #");
        PressAndRelease(board.Session(), {0, 0});
        for (int frame = 0; frame < frames; ++frame) board.Session().RunNextBusyFrame();
        // The loop's only normal exit: once the move has run to its end, there is no later frame
        // to try. It stands before Destroy because the checks below are about an unfinished move.
        if (board.Session().IsAtRest()) break;
        board.Session().Destroy();
        const int score = board.Score();
        // Ten seconds are enough for leftover work to show up; none of it may score, set an
        // outcome or bring fields back.
        board.Session().Update(10);
        EXPECT_EQ(board.Score(), score);
        EXPECT_FALSE(board.Session().Outcome());
        EXPECT_THAT(board.Controller().Model().GameFields(), testing::IsEmpty());
    }
}

// Records the calls as words in the order they come. The bin is shown before the three cars of the
// run, the flight to the goal follows them, and the next car is announced once at the start and
// again after the move.
TEST(GameSession, TellsThePresentationWhatToShowInOrder) {
    struct Recorder : GamePresentation {
        void ShowNextCar(const Car&) override { calls.emplace_back("next"); }
        void ShowCarSent(const Car&, Point, float) override { calls.emplace_back("sent"); }
        void ShowField(FieldModel&) override { calls.emplace_back("field"); }
        void ShowMove(FieldModel&, const FieldMove& move) override {
            calls.push_back(fmt::format("move to {}", move.destination.x));
        }
        void ShowHit(FieldModel&, HitKind kind, HitContext, float) override {
            calls.emplace_back(kind == HitKind::Car ? "car" : "bin");
        }
        void ShowGoalFlight(Point, int, float) override { calls.emplace_back("flight"); }
        std::vector<std::string> calls;
    } shown;
    const Board level = ParseLevelText("> . R R bin", GameTables());
    GameSession game(level, CreateHeadlessSettings(level, GameTables(), {"1"}), shown);
    // These stages run in this order, and taps count only after OpenForTaps: the press made before
    // it leaves no trace, as the single "sent" shows.
    game.CreateFields();
    game.CreateRules();
    game.Init();
    game.Start();
    PressAndRelease(game, {0, 0});  // too early
    game.OpenForTaps();
    PressAndRelease(game, {0, 0});
    game.Update(5);
    EXPECT_THAT(shown.calls,
                ElementsAre("next", "sent", "field", "move to 1", "bin", "car", "car", "car", "flight", "next"));
}

// Wagons are laid backwards from the engine and face along the track towards it. In the second
// board they go round both corners, so one faces up and the next right, and the car G on the
// following tile leaves no room for a third.
TEST(GameSession, LaysWagonsOnTheFreeRailOnly) {
    EXPECT_EQ(PlayedBoard("goals: train 1 \n > R+rail- train<+rail- rail- rail-").Row(0),
              "> R+rail- train<+rail- wagon<+rail- rail-");
    EXPECT_EQ(PlayedBoard("> R+tramway- tram<+tramway- tramway7 \n _ _ G+tramway- tramwayJ").Rows(),
              "> R+tramway- tram<+tramway- wagon^+tramway7 / _ _ G+tramway- wagon>+tramwayJ");
}

// "ab" cannot be read as a seed, so the board is laid out as if the car seed 45 had been written
// there. The comparison with 46 shows that the seed really changes the layout, without which the
// first check would prove nothing.
TEST(GameSession, AnUnreadableShortBoardSeedGivesWayToTheCarSeed) {
    const auto layout = [](GameSeedsModel seeds) {
        return PlayedBoard("cars: R G B Y \n > ? ? ? ? ? ? #", [&](GameSettings& s) { s.seeds = seeds; }).Rows();
    };
    EXPECT_EQ(layout({"ab", 45}), layout({"45", 45}));
    EXPECT_NE(layout({"ab", 45}), layout({"46", 45}));
}

// One of four moves goes to the tap, so three cars remain to score in the rush hour. With an empty
// board as the goal, none do.
TEST(HeadlessPlayer, TheRushHourScoresTheMovesLeftExceptOnAnEmptyBoardLevel) {
    for (const auto& [text, cars] : {std::pair{"moves: 4 \n > . R R bin", 3}, {"goals: empty \n > . R R #", 0}}) {
        PlayedBoard board(text);
        board.Tap({0, 0});
        board.PlayRushHour();
        EXPECT_EQ(board.Scored(ScoreType::RUSH_HOUR), cars);
    }
}

TEST(HeadlessPlayer, ReportsABoardThatNeverComesToRest) {
    const auto namesTheTap =
        ThrowsMessage<LevelError>(AllOf(HasSubstr("Level 7"), HasSubstr("0_0"), HasSubstr("rest")));
    // The four signs send the car round in a ring for ever, so the move cannot end. The base class
    // Tap is called directly to get its exception.
    PlayedBoard roundabout("level: 7 \n > sign> signv \n R sign^ sign<");
    EXPECT_THAT([&] { roundabout.HeadlessPlayer::Tap({0, 0}); }, namesTheTap);

    PlayedBoard stuck("level: 7 \n > . R");
    PressAndRelease(stuck.Session(), {0, 0});
    // A lock that is raised and not released keeps the board busy without anything moving, and the
    // message must still name the tap that came before it.
    stuck.Controller().Locker().Increase("never lowered");
    EXPECT_THAT([&] { stuck.Settle(); }, namesTheTap);
}

// Each case damages one thing in a good level, or passes a bad seed, and expects an error that
// names the level and the culprit. In the level text cell 0_0 is the arrow, 1_0 the random car and
// 2_0 the bin.
TEST(HeadlessPlayer, NamesTheLevelAndTheCellOfBadData) {
    const struct {
        void (*spoil)(Board&);
        const char* seed;
        const char* named;
    } cases[] = {
        {[](Board& b) { b.boardData->Targets()[0].id = 999; }, "1,1", "goal id 999"},
        {[](Board& b) { b.boardData->fields[2].objectData.objectId = 999; }, "1,1", "Cell 2_0"},
        {[](Board& b) { b.boardData->fields[1].objectData.objectId = 9; }, "1,1", "Cell 1_0"},
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): what a damaged level could hold
        {[](Board& b) { b.boardData->fields[0].arrow = Direction{7}; }, "1,1", "Cell 0_0"},
        {[](Board& b) { b.boardData->fields[1].objectData.status = {"DIZZY"}; }, "1,1", "Cell 1_0"},
        {[](Board& b) { b.boardData->fields[2].SetPosition({1, 0}); }, "1,1", "Cell 1_0"},
        {[](Board& b) { b.boardData->fields[1].SetPositionString("here"); }, "1,1", "here"},
        {[](Board& b) { b.boardData->randomness.inPool[0].count = 2'000'000'000; }, "1,1", "count of cars"},
        {[](Board& b) { b.starPointsX = -2'147'483'647; }, "1,1", "stars"},
        {[](Board& b) { b.starPointsY = 9000; }, "1,1", "stars"},
        {[](Board&) {}, "x,1", "x,1"},
        {[](Board&) {}, "1", "seed"},
        {[](Board&) {}, "9999,1", "9999"},
    };
    for (const auto& c : cases) {
        Board level = ParseLevelText("level: 7 \n cars: R \n > ? bin", GameTables());
        c.spoil(level);
        EXPECT_THAT(
            [&] { HeadlessPlayer(level, CreateHeadlessSettings(level, GameTables(), ParseSeeds(level, c.seed))); },
            ThrowsMessage<LevelError>(AllOf(HasSubstr("Level 7"), HasSubstr(c.named))));
    }
}

// A designer opens a level of the content in the editor and saves it as it stands: the storage must take it back, its
// game built for each of its seeds.
TEST(StoredLevel, EveryLevelOfTheContentIsTakenAsItStands) {
    int levels = 0;
    for (const auto& file : std::filesystem::directory_iterator(FindContentFolder() / "levels")) {
        if (file.path().extension() != ".json") continue;
        const Board level = ParseLevelFile(ReadFile(file.path()), file.path().filename().string());
        // Writes the parsed level out again and checks that text, so whatever gets lost or changed
        // between reading and writing shows up too.
        EXPECT_NO_THROW(CheckStoredLevel(level.id, level.boardData->ToString(), GameTables())) << file.path();
        ++levels;
    }
    // Keeps the test from passing when the folder holds few or no levels, since the loop would
    // then have checked next to nothing.
    EXPECT_GT(levels, 100);
}

}  // namespace
}  // namespace Jastrel::Gameplay
