#include <gtest/gtest.h>

#include "app/contracts/state/i_board_service.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/headless/headless_player.h"
#include "gameplay/setup/notation/level_text.h"
#include "gameplay/tutorial/hardcoded_tutorials.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr int kLevelsInARun = 10;
constexpr int kMapLevels = 120;

class Solutions : public testing::TestWithParam<int> {};

TEST_P(Solutions, TappedOnScreenTheyGoAsWithoutOne) {
    const ContentTables tables(Testing::SourceFolder() / "content");
    const HardcodedTutorials scripts;
    const int garageLevel = tables.Gatekeeper().garageUnlockLevel;
    // A solution counts on having the garage, or on not having it yet.
    PlayingGame game(GetParam() < garageLevel ? garageLevel - 1 : kMapLevels);
    ASSERT_EQ(game.Services().BoardService().MaxPosition(), kMapLevels);

    for (int position = std::max(GetParam(), 1); position < GetParam() + kLevelsInARun; ++position) {
        const auto level = game.Services().BoardService().GetBoard(position);
        if (!level || scripts.Find(level->id)) continue;  // those are won with their tutorials
        SCOPED_TRACE(position);
        const StoredSolution solution = game.StartWithSolution(position);
        HeadlessPlayer blind(*level, CreateHeadlessSettings(*level, tables, solution.seeds));
        BoardControllerBase& board = game.Game().Controller();
        for (const Point arrow : solution.taps) {
            ASSERT_EQ(DrawBoard(board, tables), DrawBoard(blind.Controller(), tables));
            ASSERT_EQ(board.ScoreController().RealScore(), blind.Score());
            game.Move(arrow);
            blind.Tap(arrow);
        }
        EXPECT_EQ(game.Game().Session().Outcome(), true);
    }
}

INSTANTIATE_TEST_SUITE_P(From, Solutions, testing::Range(0, kMapLevels + 1, kLevelsInARun),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Vantor
