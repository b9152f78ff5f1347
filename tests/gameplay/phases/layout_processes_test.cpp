/*
 * Builds boards from rows of characters, applies a seed to them and checks which colours and
 * directions the random cars receive. A layout seed spells out the cars one by one, while a number
 * seed starts a repeatable draw from the pools. The outcome is read back as a string of car IDs or
 * as the direction of one car.
 */
#include "gameplay/phases/layout_processes.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/level/field_data.h"
#include "gameplay/rules/board_controller_base.h"
#include "tests/gameplay/support/sketched_board.h"

namespace Jastrel::Gameplay {
namespace {

// '?' is a car of random colour and direction, '1' to '6' a fixed car, '.' an empty cell and ' ' no cell.
std::unique_ptr<BoardControllerBase> MakeBoard(const std::vector<std::string>& rows) {
    BoardData contents;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char mark = rows[y][x];
            if (mark == ' ') {
                continue;
            }
            FieldData& cell = contents.fields.emplace_back();
            cell.SetPosition({x, y});
            cell.type = mark == '.' ? FieldType::Empty : FieldType::Car;
            if (mark == '?') {
                cell.objectData.status = {"RANDOM_COLOR", "RANDOM_DIRECTION"};
            } else if (mark != '.') {
                // The digit is the ID itself, so '5' gives car 5. A random car sets none and shows
                // as 0 in CarIds until a seed is applied.
                cell.objectData.objectId = mark - '0';
            }
        }
    }
    auto board = std::make_unique<BoardControllerBase>(BoardModel(contents), GameSettings(), 0, NoClock());
    for (const FieldData& cell : contents.fields) {
        if (cell.type != FieldType::Empty) {
            board->AddFieldInvisible(cell);
        }
    }
    return board;
}

std::vector<CarRandom> Pool(std::initializer_list<std::pair<int, int>> idsAndCounts) {
    std::vector<CarRandom> pool;
    for (const auto& [id, count] : idsAndCounts) {
        pool.push_back({.type = id, .count = count});
    }
    return pool;
}

std::string CarIds(const BoardControllerBase& board) {
    std::string ids;
    for (const FieldModel* car : board.Model().GameFields()) {
        ids += std::to_string(car->Id());
    }
    return ids;
}

TEST(Layout, ALayoutSeedSpellsOutTheRandomCarsOrChangesNothing) {
    const auto board = MakeBoard({"?5?"});
    // The first pair, 12, is valid and only the 9 in the second is not. Both cars must still be
    // unchanged afterwards, so a seed has to be checked in full before a car is touched.
    EXPECT_THROW(ApplyBoardSeed(*board, {}, "1239"), std::invalid_argument);
    EXPECT_EQ(CarIds(*board), "050");

    ApplyBoardSeed(*board, {}, "1234");
    // The pairs 12 and 34 go to the two random cars; the fixed 5 between them uses up no pair.
    EXPECT_EQ(CarIds(*board), "153");
    EXPECT_EQ(board->GetField(0, 0)->Direction(), Direction::DOWN);
    EXPECT_EQ(board->GetField(2, 0)->Direction(), Direction::UP);
    EXPECT_EQ(board->GetField(2, 0)->Color(), FieldColor::Orange);
    EXPECT_EQ(board->GetField(2, 0)->Asset(), "orangeCar/orangeCar.prefab");
}

TEST(Layout, ColoursComeFromTheFirstPoolThatMakesNoMatch) {
    // In the second row a count of 0 sets no limit, hence 444. In the next one a third 4 in line
    // would make a match, so 5 steps in once and 4 returns. In the fourth both pools offer just 1,
    // which would complete the run, so a colour outside them is taken.
    const struct {
        const char* row;
        std::vector<CarRandom> atStart;
        std::vector<CarRandom> inPool;
        const char* expected;
    } cases[] = {
        {"?.?.?", Pool({{4, 1}}), Pool({{5, 1}}), "455"},  // the start pool runs out, the regular one does not
        {"?.?.?", Pool({{4, 0}}), Pool({{5, 1}}), "444"},
        {"????", Pool({{4, 9}}), Pool({{5, 1}}), "4454"},
        {"11?", Pool({{1, 1}}), Pool({{1, 1}}), "112"},
        // Seed 0 draws the key 368 first, which shuffles 1 to 6 into 6, 5, 1, 4, 2, 3.
        {"66?", Pool({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}), {}, "665"},
    };
    for (const auto& c : cases) {
        const auto board = MakeBoard({c.row});
        // One character is too short for a layout, so this is a number seed and the draws repeat
        // from run to run.
        ApplyBoardSeed(*board, {.inPool = c.inPool, .atStart = c.atStart}, "0");
        EXPECT_EQ(CarIds(*board), c.expected) << c.row;
    }
}

TEST(Layout, ARandomCarFacesWhatStopsIt) {
    // With no car or hole beside it, the car in the middle turns left, while the one on the left
    // edge turns up and not out of the board.
    const struct {
        std::vector<std::string> rows;
        Point car;
        Direction expected;
    } cases[] = {
        {{"...", ".?.", ".1."}, {1, 1}, Direction::DOWN},
        {{". .", ".?1", "..."}, {1, 1}, Direction::RIGHT},  // a car is better than the outline
        {{". .", ".? ", "..."}, {1, 1}, Direction::RIGHT},  // the outline is tried left, right, up, down
        {{"...", ".?.", "..."}, {1, 1}, Direction::LEFT},
        {{"...", "?..", "..."}, {0, 1}, Direction::UP},
        {{".1.", "2?3", ".4."}, {1, 1}, Direction::UP},  // seed 0 draws the third of four
    };
    for (const auto& c : cases) {
        const auto board = MakeBoard(c.rows);
        ApplyBoardSeed(*board, {}, "0");
        EXPECT_EQ(board->GetField(c.car)->Direction(), c.expected) << testing::PrintToString(c.rows);
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay
