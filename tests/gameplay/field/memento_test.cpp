/*
 * Takes snapshots of single fields and of a whole board, and checks what they record, how they
 * compare and whether a field can be recreated from one. Sketches become live boards, and fields
 * are read from these together with the goals in the board's settings. The last test needs no
 * board and walks the field kinds themselves.
 */
#include <gtest/gtest.h>

#include "gameplay/field/board_memento.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "tests/gameplay/support/sketched_board.h"

namespace Jastrel::Gameplay {
namespace {

// The goals go along with the field because a target cell holds just a goal ID: 40 becomes
// Tire(40) below through the goal registered under 40.
FieldMemento Snapshot(const SketchedBoard& board, const FieldModel& field) {
    return BoardMemento::BuildFieldMemento(field, board.Settings().targets);
}

TEST(Memento, KeepsTheCounterOfItsKindAndRebuildsTheSameField) {
    constexpr int kTires = 40;
    const struct {
        FieldType type;
        FieldObjectData object;
        const char* asset;
        const char* text;
        int flags;
        // The snapshot has a single counter, filled from block, stake, obstacle or target, which
        // gives 2, 3, 4 and 2 in the rows below.
        int hitPoints;
    } cases[] = {
        {FieldType::Car,
         {.objectId = 4, .status = {"SLEEP", "TARPAULIN"}, .tarpaulin = FieldColor::Blue},
         "",
         "CarRed(-1) at 1:0",
         9,
         0},
        {FieldType::Car,
         {.objectId = 2, .status = {"BLOCKED", "RANDOM_DIRECTION"}, .block = 2},
         "",
         "CarGreen(-1) at 1:0",
         2,
         2},
        {FieldType::Blocker, {.color = FieldColor::Orange, .stake = 3}, "", "RoadConeOrange(0) at 1:0", 0, 3},
        {FieldType::Blocker, {.objectId = 7, .obstacle = 4}, GameplayPrefabUtils::kSilo, "Silo(7) at 1:0", 0, 4},
        {FieldType::Blocker, {.pole = PoleState::kAntennaOn}, "", "AntennaOn(0) at 1:0", 0, 0},
        {FieldType::Target, {.objectId = kTires, .target = 2}, "", "Tire(40) at 1:0", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Sketch sketch{". ."};
        sketch.AddGoal(kTires, TargetType::Tire);
        FieldData& cell = sketch.At({1, 0});
        cell.type = c.type;
        cell.objectData = c.object;
        cell.asset = c.asset;
        SketchedBoard board(sketch);

        const FieldMemento memento = Snapshot(board, board.At({1, 0}));
        EXPECT_EQ(memento.ToString(), c.text);
        EXPECT_EQ(memento.statusFlags, c.flags);
        EXPECT_EQ(memento.hitPoints, c.hitPoints);

        // The original goes first, so the second snapshot can only describe the field rebuilt from
        // the first one.
        board.DestroyField(board.At({1, 0}));
        EXPECT_TRUE(Snapshot(board, board.AddFieldAndView(memento)) == memento);
    }
}

TEST(Memento, RefusesAStateThatHasNoFlag) {
    SketchedBoard board(Sketch{"R"});
    // A state without a flag has to fail, since a snapshot that dropped it would rebuild a
    // different field.
    board.At({0, 0}).AddState(CarStateTypes::POLICE_LIGHT);
    EXPECT_THROW(Snapshot(board, board.At({0, 0})), std::out_of_range);
}

TEST(Memento, EqualityAndHashLeaveOnlyTheParentOut) {
    const FieldMemento car{.fieldId = FieldId::CarRed, .position = {3, 4}};
    FieldMemento other = car;
    other.parentPosition = {1, 1};
    EXPECT_TRUE(other == car);
    EXPECT_EQ(other.GetHashCode(), car.GetHashCode());

    other.hitPoints = 1;
    EXPECT_FALSE(other == car);
    EXPECT_EQ(other.GetHashCode(), car.GetHashCode() ^ 1);
}

TEST(Memento, ABoardLeavesOutItsHolesButNotItsBarriers) {
    Sketch sketch{"_ > .", "B . R"};
    SketchedBoard board(sketch);
    board.GetTile(1, 1)->SetBarrier(kBarrierSign);

    const auto memento = BoardMemento::FromBoardModel(board.Model(), board.Settings().targets);
    EXPECT_EQ(memento.dimension, (Point{3, 2}));
    // Tiles are indexed column first: tiles[1][0] is the arrow at x 1, y 0, and the hole at 0:0
    // stays an empty optional. The two fields are the cars of the second row; empty cells add
    // none.
    EXPECT_FALSE(memento.tiles[0][0]);
    EXPECT_EQ(memento.tiles[1][0].value().arrow, Direction::RIGHT);
    EXPECT_EQ(memento.tiles[1][1].value().objectData.barrier, kBarrierSign);
    ASSERT_EQ(memento.fields.size(), 2U);
    EXPECT_EQ(memento.fields[1].ToString(), "CarRed(-1) at 2:1");
}

TEST(FieldId, EachColouredKindIsNamedAfterItsColour) {
    int coloured = 0;
    for (int value = 0; value <= static_cast<int>(FieldId::InvisibleBlocker); ++value) {
        const auto kind = static_cast<FieldId>(value);
        if (const FieldColor color = FieldIdUtils::GetColor(kind); color != FieldColor::None) {
            EXPECT_NE(EnumName(kind).find(EnumName(color)), std::string::npos) << EnumName(kind);
            ++coloured;
        }
    }
    // The exact count keeps the loop from passing when GetColor returns None for a kind that has a
    // colour. A new coloured kind changes it.
    EXPECT_EQ(coloured, 30);
}

}  // namespace

}  // namespace Jastrel::Gameplay
