#include <gtest/gtest.h>

#include "tests/gameplay/support/played_board.h"

namespace Jastrel::Gameplay {
namespace {

// Poles, a fountain, a tarpaulin, a roller and a train each leave something pending in the course of this move.
constexpr char kBusyBoard[] = R"(next: R
    >             .        R          R  antenna1
    B+tarp        .        fountain1  .  #
    roller>       cone2    smog       #  R
    train>+rail-  rail-    rail-      #  #)";

TEST(PlayedGame, CanBeLeftAtAnyMomentOfAMove) {
    for (int frames = 0;; ++frames) {
        PlayedBoard board(kBusyBoard);
        GameSession& session = board.Session();
        session.OnInput(InputState::Hit, {0, 0});
        session.OnInput(InputState::Release, {0, 0});
        for (int frame = 0; frame < frames; ++frame) session.RunNextBusyFrame();
        if (session.IsAtRest()) {
            EXPECT_EQ(board.Result(), GameResult::Won) << board.Rows();
            return;
        }
        session.Destroy();
        const int score = board.Score();
        for (int frame = 0; frame < 100; ++frame) session.Update(0.1F);
        EXPECT_EQ(board.Score(), score);
        EXPECT_FALSE(session.Outcome());
    }
}

}  // namespace

}  // namespace Jastrel::Gameplay
