/*
 * Drives the rule that ends a level directly through FinishIfShould, without playing moves. A
 * small fixture sets the three things the verdict depends on, which are completed goals, a free
 * arrow and moves left, and writes the board's events into one string. Comparing that string
 * checks both which events came and how often.
 */
#include "gameplay/boosters/moves_left_controller.h"
#include "tests/gameplay/support/plain_rules.h"
#include "tests/gameplay/support/sketched_board.h"

namespace Jastrel::Gameplay {
namespace {

struct Ending {
    Ending(bool goalsComplete, bool freeArrow, int moves) : board(Level(goalsComplete, freeArrow)) {
        board.CreateRules(rules);
        board.MovesLeftController().AddMoves(moves, true);
        board.OnCompleted().Subscribe(board.Life(), [this](bool won) { heard += won ? "won;" : "lost;"; });
        board.OnOutOfMoves().Subscribe(board.Life(), [this] { heard += "out;"; });
    }

    // Without a goal the level is complete; one blue car to match keeps it open.
    static Sketch Level(bool goalsComplete, bool freeArrow) {
        Sketch sketch{freeArrow ? ">R >" : ">R ."};
        if (!goalsComplete) {
            GameTarget blue;
            blue.type = TargetType::Blue;
            blue.parameter = 1;
            sketch.settings.targets.Add(1, blue);
        }
        return sketch;
    }

    PlainRules rules;
    SketchedBoard board;
    std::string heard;
};

// Completed goals win even with no moves left. Otherwise a board without a free arrow is lost,
// even with 3 moves in hand, and running out of moves is reported only if an arrow could still be
// used.
TEST(EndRule, DecidesOnceHoweverOftenItRuns) {
    const struct {
        bool goalsComplete;
        bool freeArrow;
        int moves;
        const char* heard;
    } cases[] = {
        {true, false, 0, "won;"}, {true, true, 3, "won;"},    {false, true, 1, ""},
        {false, true, 0, "out;"}, {false, false, 3, "lost;"}, {false, false, 0, "lost;"},
    };
    for (const auto& c : cases) {
        Ending game(c.goalsComplete, c.freeArrow, c.moves);
        game.board.FinishIfShould();
        game.board.FinishIfShould();
        EXPECT_EQ(game.heard, c.heard);
    }
}

TEST(EndRule, RunsOutOfMovesAgainOnlyAfterMovesWereAdded) {
    Ending game(false, true, 0);
    MovesLeftController& moves = game.board.MovesLeftController();
    game.board.FinishIfShould();
    // Announcing the count without changing it must not arm the event again, so the log still
    // holds one "out;".
    moves.InvokeMoveCountChanged(true);
    game.board.FinishIfShould();
    EXPECT_EQ(game.heard, "out;");

    moves.AddMoves(1, true);
    // One move added and spent brings the count back to 0, but the addition in between makes this
    // a new shortage.
    moves.Decrease();
    game.board.FinishIfShould();
    EXPECT_EQ(game.heard, "out;out;");
}

TEST(EndRule, AHandlerMayDestroyTheBoard) {
    Ending game(true, true, 1);
    int destroyed = 0;
    game.board.At({0, 0}).OnDestroy().Subscribe(game.board.Life(), [&](FieldModel&) { ++destroyed; });
    // The board is torn down from inside its own completed event, while FinishIfShould is still
    // running. That call must return normally, and the second Destroy below must not destroy the
    // fields again.
    game.board.OnCompleted().Subscribe(game.board.Life(), [&](bool) { game.board.Destroy(); });

    game.board.FinishIfShould();
    game.board.Destroy();

    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(game.board.Life().Alive());
}

}  // namespace
}  // namespace Jastrel::Gameplay
