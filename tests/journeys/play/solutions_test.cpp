/*
 * Plays the stored solutions on the real screen and, move for move, in a headless game with the
 * same seeds, to show that both follow the same rules. The map levels are split into runs of ten,
 * one test each; boards without a place on the map follow in a single test.
 */
#include <gtest/gtest.h>

#include "app/content/model/settings.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/notation/level_text.h"
#include "gameplay/tutorial/hardcoded_tutorials.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr int kLevelsInARun = 10;
constexpr int kMapLevels = 120;

// Board and score are compared before each tap, so a difference shows at the first move that
// caused it. The seeds have to be set before the level starts, since they apply to the next game.
void PlayBesideAHeadlessTwin(PlayingGame& game, const std::shared_ptr<Board>& level, const StoredSolution& solution,
                             const ContentTables& tables) {
    game.Play().UseSeedsForNextGame(solution.seeds);
    BoardControllerBase& board = game.StartLevel(level).Session().Controller();
    HeadlessPlayer blind(*level, CreateHeadlessSettings(*level, tables, solution.seeds));
    for (const Point arrow : solution.taps) {
        ASSERT_EQ(DrawBoard(board, tables), DrawBoard(blind.Controller(), tables));
        ASSERT_EQ(board.ScoreController().RealScore(), blind.Score());
        game.Move(arrow);
        blind.Tap(arrow);
    }
    EXPECT_EQ(game.Game().Session().Outcome(), true);
}

class Solutions : public testing::TestWithParam<int> {};

TEST_P(Solutions, TappedOnScreenTheyGoAsWithoutOne) {
    const ContentTables tables(Testing::SourceFolder() / "content");
    const HardcodedTutorials scripts;
    const int garageLevel = tables.Gatekeeper().garageUnlockLevel;
    // A solution counts on having the garage, or on not having it yet.
    PlayingGame game(GetParam() < garageLevel ? garageLevel - 1 : kMapLevels);
    // Ties the constant to the content: with more levels on the map, the last ones would otherwise
    // go unplayed.
    ASSERT_EQ(game.ApplicationServices().BoardService().MaxPosition(), kMapLevels);

    // Positions begin at 1, so the run from 0 covers 1 to 9 and the next one 10 to 19. The run
    // from 120 goes past the last level, where no board is found.
    for (int position = std::max(GetParam(), 1); position < GetParam() + kLevelsInARun; ++position) {
        const auto level = game.ApplicationServices().BoardService().GetBoard(position);
        if (!level || scripts.Find(level->id)) continue;  // those are won with their tutorials
        SCOPED_TRACE(position);
        PlayBesideAHeadlessTwin(game, level, StoredSolution::Of(position), tables);
    }
}

// The end of the range is exclusive; the added 1 brings in the run that starts at 120.
INSTANTIATE_TEST_SUITE_P(From, Solutions, testing::Range(0, kMapLevels + 1, kLevelsInARun),
                         testing::PrintToStringParamName());

TEST(EventSolutions, TappedOnScreenTheyGoAsWithoutOne) {
    const ContentTables tables(Testing::SourceFolder() / "content");
    PlayingGame game(kMapLevels);
    int played = 0;
    for (const auto& header : RowsOf(game.ApplicationServices().SettingsService().Content().boards)) {
        if (header->position > 0) continue;
        SCOPED_TRACE(header->id);
        // No event runs, so the board is played in the place of a map level.
        const auto level = std::make_shared<Board>(*header);
        // Changes the copy, not the shared content. The solution is looked up by id, as these
        // boards have no position of their own.
        level->position = kMapLevels / 2;
        PlayBesideAHeadlessTwin(game, level, StoredSolution::Of(header->id), tables);
        ++played;
    }
    // Without this, content that lists no such board would pass unnoticed.
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace Vantor
