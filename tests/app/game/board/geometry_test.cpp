/*
 * Checks the arithmetic under the board: cell centres and the way back from a point to its cell,
 * the fit of a board with its kerb into an area, and the choice of frame parts from a cell's
 * neighbours.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/game/board/board_input.h"
#include "app/game/board/ground.h"

namespace Vantor {
namespace {

constexpr Rect kPortrait{{-5, -8}, {4, 8}};

TEST(PositionProvider, CentresTheBoardAndFindsItsCells) {
    const PositionProvider positions(kPortrait, {7, 5});
    EXPECT_FLOAT_EQ(positions.GetTileScale(), 100.0F / 102);
    // The area's centre is (-0.5, 0) and cells lie 1 apart, so the first of 7 columns is 3 to the
    // left and the first of 5 rows is 2 up.
    EXPECT_EQ(positions.GetPosition({0, 0}), Vec2(-3.5F, 2));

    const struct {
        Vec2 world;
        Point cell;
    } cases[] = {
        {{-0.5F, 0}, {3, 2}},   {{-1, 2}, {2, 0}},     {{0, 2}, {4, 0}},  // halves go to the even cell
        {{-4.1F, 2}, {-1, -1}}, {{0, 2.6F}, {-1, -1}}, {{3.2F, -2.7F}, {7, 5}},
    };
    // A point before the first column or row gives {-1, -1} for both coordinates, while one past
    // the far corner keeps its counted cell, {7, 5}. Callers have to check the upper bounds
    // themselves.
    for (const auto& c : cases) EXPECT_EQ(positions.GetGridPosition(c.world), c.cell) << c.world.x << ' ' << c.world.y;
}

TEST(PositionProvider, AFittedBoardFillsTheAreaWithRoomForItsKerb) {
    for (const Rect area : {kPortrait, Rect{{-8, -4}, {8, 4}}}) {
        for (const Point size : {Point{9, 9}, Point{7, 9}, Point{9, 7}, Point{7, 7}}) {
            const PositionProvider positions(PositionProvider::FitWithKerb(area, size), size);
            // The kerb takes 0.22 of a field on each side, so 7 by 9 fields need 7.44 by 9.44.
            const Vec2 used = (Vec2(size.x, size.y) + 2 * 0.22F) * positions.GetFieldSize() / area.Size();
            EXPECT_LT(std::max(used.x, used.y), 1);
            EXPECT_GT(std::max(used.x, used.y), 0.9F);
        }
    }
}

TEST(FrameParser, ShowsThePartsThatTheNeighboursLeaveOpen) {
    using Names = std::set<std::string_view>;
    const struct {
        std::string_view around;  // three rows; '_' is outside
        Names parts;
    } cases[] = {
        {"___ _._ ___",
         {"BottomDark", "CL", "EL", "FL", "BL", "A", "C", "E", "F", "B", "Top", "Bottom", "Left", "Right"}},
        {"._. ... ...", {"Top"}},
        {"... ... _..", {}},
        {"... _.. ...", {"GL", "Left"}},
        {".._ .._ ...", {"C", "D", "Right"}},
        {"... ... __.", {"Bottom", "BottomDark", "I"}},
        {"... ... .__", {"Bottom", "BottomDark", "IL"}},
    };
    for (const auto& c : cases) {
        // Rows are three characters and a space, hence the 4: the middle cell {1, 1} is character
        // 5.
        const auto parts = FrameParser::Parse({1, 1}, [&](Point cell) { return c.around[cell.y * 4 + cell.x] == '_'; });
        EXPECT_EQ(Names(parts.begin(), parts.end()), c.parts) << c.around;
    }
}

}  // namespace
}  // namespace Vantor
