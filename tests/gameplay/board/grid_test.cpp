/*
 * Builds boards from sketches and checks their cells: the size, which cells count as outside,
 * which levels are refused, and how fields leave the grid. The last test drives one board through
 * a chain of changes and compares everything its event dispatcher forwarded with a single ordered
 * list.
 */
#include <gmock/gmock.h>

#include "gameplay/field/gameplay_prefab_utils.h"
#include "tests/gameplay/support/sketched_board.h"

namespace Jastrel::Gameplay {
namespace {

using testing::ElementsAre;

TEST(Grid, ReachesToTheFurthestCellAndBlocksThoseLeftOut) {
    // The size comes from the furthest cell: the last row is five wide and there are three rows,
    // so (5, 3). The shorter rows leave cells such as (1, 1) undrawn, and these are neither empty
    // nor inside.
    const SketchedBoard board({".", "_", "_ _ _ _ ."});
    EXPECT_EQ(board.Model().Dimension(), (Point{5, 3}));
    EXPECT_TRUE(board.IsTileEmpty({4, 2}));
    for (const Point cell : {Point{1, 1}, Point{-1, 0}, Point{5, 2}, Point{0, 3}}) {
        EXPECT_FALSE(board.IsTileEmpty(cell));
        EXPECT_TRUE(board.IsTileOutsideBoard(cell));
    }
    // An undrawn cell still has a tile, and a barrier on it brings it inside the board.
    board.GetTile(1, 1)->SetBarrier(2);
    EXPECT_FALSE(board.IsTileOutsideBoard({1, 1}));
    EXPECT_EQ(SketchedBoard(Sketch({})).Model().Dimension(), (Point{0, 0}));
}

TEST(Grid, AnImpossibleCellFailsTheBuildAndIsNamed) {
    // The message must name the cell as x_y. The second case uses the largest int, where counting
    // a size as y + 1 would overflow, so the position has to be refused before that.
    const std::pair<const char*, void (*)(FieldData&)> cases[] = {
        {"-1_0", [](FieldData& cell) { cell.SetPosition({-1, 0}); }},
        {"0_2147483647", [](FieldData& cell) { cell.SetPosition({0, 2147483647}); }},
        // NOLINTBEGIN(clang-analyzer-optin.core.EnumCastOutOfRange): what a damaged level could hold
        {"1_0", [](FieldData& cell) { cell.arrow = static_cast<Direction>(5); }},
        {"1_0", [](FieldData& cell) { cell.sign = static_cast<Direction>(-1); }},
        // NOLINTEND(clang-analyzer-optin.core.EnumCastOutOfRange)
        {"1_0", [](FieldData& cell) { cell.objectData.barrier = 3; }},
        {"1_0", [](FieldData& cell) { cell.objectData.status = {"sleep"}; }},
    };
    for (const auto& [name, spoil] : cases) {
        Sketch sketch{". R"};
        spoil(sketch.At({1, 0}));
        EXPECT_THAT([&] { SketchedBoard board(sketch); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(name)));
    }
}

// The hole on 4,3 touches the bottom edge and passes this on through 4,2 and 4,1 to 3,1. The hole
// on 1,1 meets the one on 0,0 only at a corner, so it stays an inner hole.
TEST(Grid, OnlyHolesThatConnectToTheOutsideAreOutOfBounds) {
    const SketchedBoard board({
        "_ . . . . .",
        ". _ . _ _ .",
        ". . . . _ .",
        ". . . . _ .",
    });
    const auto outside = [&](Point cell) { return board.BoundsModule().IsOutOfBounds(cell); };
    EXPECT_EQ(Cells(board.Finder().FindFieldsByPredicate(outside)), "0,0 3,1 4,1 4,2 4,3");
    EXPECT_TRUE(outside({6, 0}));
}

TEST(Grid, DestroyingAFieldLeavesAnotherOnItsCellAlone) {
    SketchedBoard board({"R G"});
    FieldModel& leaving = board.At({0, 0});
    FieldModel& staying = board.At({1, 0});
    // Taken off the grid first, the red field can be given the green one's position without moving
    // it. Destroying red must then compare the field and not just the cell, and a second call must
    // do nothing.
    board.HolderModule().RemoveFieldOnGrid(leaving);
    leaving.ReplacePosition({1, 0});

    board.DestroyField(leaving);
    board.DestroyField(leaving);

    EXPECT_EQ(board.GetField(1, 0), &staying);
    EXPECT_THAT(board.Model().GameFields(), ElementsAre(&staying));
}

TEST(Grid, BlockingAllArrowsOutlastsEnablingOne) {
    BlockedModule arrows;
    arrows.EnableOnly({1, 0});
    EXPECT_FALSE(arrows.IsBlocked({1, 0}));
    EXPECT_TRUE(arrows.IsBlocked({2, 0}));
    arrows.BlockAll();
    arrows.EnableOnly({2, 0});
    EXPECT_TRUE(arrows.IsBlocked({2, 0}));
    arrows.EnableAll();
    EXPECT_FALSE(arrows.IsBlocked({1, 0}));
}

TEST(FieldEvents, ForwardRealChangesUntilTheFieldOrTheBoardIsDestroyed) {
    Sketch sketch{"Rb G ."};
    sketch.At({0, 0}).objectData.block = 2;
    sketch.AddGoal(7, TargetType::Snow);
    SketchedBoard board(sketch);
    FieldModel& red = board.At({0, 0});
    FieldModel& green = board.At({1, 0});
    std::vector<std::string> heard;
    Lifetime listener;
    FieldEventDispatcher& events = board.FieldEvents();
    events.SubscribeToTiles(board.Model());
    events.FieldMoved().Subscribe(listener, [&](FieldModel&, Point, Point to) { heard.push_back(Cells({to})); });
    events.FieldDestroyed().Subscribe(listener, [&](FieldModel&) { heard.emplace_back("destroyed"); });
    events.FieldTypeChanged().Subscribe(listener,
                                        [&](FieldModel&, FieldId, FieldId to) { heard.push_back(EnumName(to)); });
    events.FieldStatusChanged().Subscribe(listener, [&](FieldModel&, CarStateTypes state, int from, int to) {
        heard.push_back(fmt::format("{} {} {}", EnumName(state), from, to));
    });
    events.TileStateChanged().Subscribe(listener, [&](TileModel&, TileFeatureType, int from, int to) {
        heard.push_back(fmt::format("tile {} {}", from, to));
    });

    // Moving to the cell it already stands on is no change, so only the next move is heard.
    green.ReplacePosition({1, 0});
    green.ReplacePosition({2, 0});
    red.DecreaseBlock();
    red.RemoveState(CarStateTypes::BLOCKED);
    // Recolouring the plain car and swapping its asset are both silent; the change is heard once
    // the joker takes a colour.
    red.SetColor(FieldColor::Blue);
    board.ModelCreator().OverrideAsset(red, GameplayPrefabUtils::kJoker);
    red.SetColor(FieldColor::Orange);
    // No goal has the id 8, so this is not forwarded, but its value stays and the next change
    // reads 4 to 1.
    board.GetTile(2, 0)->SetTarget(8, 4);
    board.GetTile(2, 0)->SetTarget(7, 1);
    board.DestroyField(red);
    // A destroyed field and a destroyed board can still be changed, but nothing is forwarded any
    // more.
    red.ReplacePosition({5, 5});
    board.Destroy();
    green.ReplacePosition({6, 6});
    board.GetTile(2, 0)->SetTarget(7, 2);

    EXPECT_THAT(heard, ElementsAre("2,0", "BLOCKED 2 1", "BLOCKED 1 0", "JokerOrange", "tile 4 1", "destroyed"));
}

}  // namespace
}  // namespace Jastrel::Gameplay
