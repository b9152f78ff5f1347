/*
 * Builds a playable board from level text and gives tests short ways to tap it and read it. The
 * constructor parses the text, makes sure there is a goal, fixes the seeds and hands the result to
 * HeadlessPlayer. Reading goes through the drawn notation: At, Row and Rows cut up the same
 * picture of the whole board. Tap checks through FindDisorder that the model is consistent once
 * the move is over.
 */
#include "tests/gameplay/support/played_board.h"

#include <gtest/gtest.h>

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/notation/cell_text.h"
#include "gameplay/setup/notation/level_text.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

Board LevelWithAGoal(std::string_view text) {
    Board level = ParseLevelText(text, GameTables());
    auto& goals = level.boardData->Targets();
    // Added only when the list is empty, so goals that the text brings with it stay as they are.
    if (goals.empty()) goals.push_back({{GoalIdOf(TargetType::Ambulance, GameTables())}, 1});
    return level;
}

GameSettings AdjustedSettings(const Board& level, const PlayedBoard::Adjust& adjust) {
    GameSettings settings = CreateHeadlessSettings(level, GameTables(), ParseSeeds(level, "1,1"));
    // Runs after the settings are complete, so a test can override them. By default there is no
    // function to call.
    if (adjust) adjust(settings);
    return settings;
}

std::vector<std::string> CellsOfRow(const BoardControllerBase& board, int y) {
    std::vector<std::string> cells = Split(Split(DrawBoard(board, GameTables()), '\n').at(y), ' ');
    // Splitting at single spaces leaves empty strings where the drawing has several in a row.
    // Without them the index in the list is the column.
    std::erase(cells, "");
    return cells;
}

}  // namespace

const ContentTables& GameTables() {
    // Loaded at the first call and then shared by the tests of the process.
    static const ContentTables tables(FindContentFolder());
    return tables;
}

// SetUp returns the sinks it replaces, and the destructor puts them back.
FailOnLoggedErrors::FailOnLoggedErrors()
    : previous_(Log::SetUp({.error = [](std::string_view message) { ADD_FAILURE() << "Logged: " << message; }})) {}

PlayedBoard::PlayedBoard(std::string_view text, const Adjust& adjust) : PlayedBoard(LevelWithAGoal(text), adjust) {}

// FailOnLoggedErrors is the first base, so it listens before the player is built and until after
// it is destroyed. The log is kept for tests that read the session's events.
PlayedBoard::PlayedBoard(const Board& level, const Adjust& adjust)
    : HeadlessPlayer(level, AdjustedSettings(level, adjust), {.keepLog = true}) {}

void PlayedBoard::Tap(Point cell) {
    EXPECT_TRUE(HeadlessPlayer::Tap(cell)) << "The tap on " << cell.ToString() << " was refused: " << Rows();
    EXPECT_EQ(FindDisorder(Controller()), "") << Rows();
}

void PlayedBoard::Boost(BoostType type, Point cell) {
    Session().Boost().SelectBoost(type);
    Tap(cell);
}

std::string PlayedBoard::At(Point cell) const {
    return CellsOfRow(Controller(), cell.y).at(cell.x);
}

std::string PlayedBoard::Row(int y) const {
    return Join(CellsOfRow(Controller(), y), " ");
}

std::string PlayedBoard::Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < Controller().Model().Dimension().y; ++y) rows.push_back(Row(y));
    return Join(rows, " / ");
}

ProgressModel PlayedBoard::Goal(TargetType type) const {
    return Controller().TargetController().Strategies()[GoalIdOf(type, GameTables())]->Progress();
}

int PlayedBoard::Scored(ScoreType type) const {
    const IScoreController& score = Controller().ScoreController();
    const auto points = score.CollectedScore().find(type);
    // Guards the division below. A kind worth 100 with 300 points collected counts as 3, and one
    // that has never scored as 0.
    if (score.GetPoints(type) == 0) throw std::invalid_argument(EnumName(type) + " has no fixed points");
    return points == score.CollectedScore().end() ? 0 : points->second / score.GetPoints(type);
}

// Gives the first problem found. Both directions are needed: the first loop finds a listed field
// that its tile has lost, the second a field still on a tile after it left the list or moved away.
std::string FindDisorder(const BoardControllerBase& board) {
    if (!board.Locker().IsUnlocked()) return "The lock is not at 0";
    const FieldList& fields = board.Model().GameFields();
    for (FieldModel* field : fields) {
        if (board.GetField(field->Position()) != field) return "Listed, but not on the grid: " + field->ToString();
    }
    for (const auto& tile : board.Model().GameTiles()) {
        FieldModel* field = tile->Model();
        // A tile without a field is simply empty and passes.
        if (field && (field->Position() != tile->Position() || !List::Contains(fields, field))) {
            return "On the grid, but gone or elsewhere: " + tile->ToString();
        }
    }
    return "";
}

}  // namespace Jastrel::Gameplay
