/*
 * Resizes the window of a running game and compares it with a second game that was started at the
 * final size. The map and a level's board are each checked at several window shapes, by where the
 * same places appear on the screen. Small distances are allowed, so the layouts need to agree only
 * to within a pixel or two.
 */
#include <gtest/gtest.h>

#include "gameplay/field/board_model.h"
#include "tests/journeys/hud/hud_game.h"
#include "tests/journeys/map/map_game.h"

namespace Vantor {
namespace {

constexpr PixelSize kStart{720, 960};
constexpr PixelSize kSizes[] = {{540, 960}, {900, 700}, {300, 960}};

std::string Name(PixelSize size) {
    return fmt::format("{}x{}", size.x, size.y);
}

// A window that is resized while the game runs is laid out again, as a game started at that size would be.
TEST(Resize, TheMapShowsASegmentsWidthAndItsLevelsWhereAGameStartedAtThatSizeDoes) {
    for (const PixelSize size : kSizes) {
        SCOPED_TRACE(Name(size));
        MapGame fresh(24, {}, size);
        MapGame game(24, {}, kStart);
        game.Platform().Window().Resize(size);
        game.Run(0.5F);
        // Puts both cameras at the same height; otherwise scrolling, not layout, could explain a
        // difference.
        game.LookAt(fresh.GetRuntime().GetCamera().GetNode().Position().y);
        game.Screenshot("resized_" + Name(size));
        EXPECT_FLOAT_EQ(game.GetRuntime().GetCamera().ViewSize().x, MapInfoProvider::kMapSize);
        for (const int level : {23, 24, 25}) {
            const Vec2 shown = game.GetRuntime().GetCamera().WorldToScreen(game.PlaceOf(level));
            const Vec2 expected = fresh.GetRuntime().GetCamera().WorldToScreen(fresh.PlaceOf(level));
            EXPECT_LT(glm::distance(shown, expected), 1) << level;
        }
        EXPECT_FALSE(game.OnMap("Map").empty());
    }
}

TEST(Resize, ALevelsBoardStandsBetweenTheBarsWhereAGameStartedAtThatSizeHasIt) {
    for (const PixelSize size : kSizes) {
        SCOPED_TRACE(Name(size));
        HudGame fresh(24, size);
        fresh.StartLevel(24);
        HudGame game(24, kStart);
        const StoredSolution solution = game.StartWithSolution(24);
        game.Platform().Window().Resize(size);
        game.Run(0.5F);
        game.Screenshot("resized_" + Name(size));
        // The first and the last cell are opposite corners, so a wrong offset shows as well as a
        // wrong scale.
        const Point last = game.Game().Model().Dimension() - Point{1, 1};
        for (const Point cell : {Point{0, 0}, last}) {
            EXPECT_LT(glm::distance(game.ScreenPointOfCell(cell), fresh.ScreenPointOfCell(cell)), 2)
                << cell.x << "," << cell.y;
        }
        // Agreeing positions do not prove that input follows the new layout, so a real tap has to
        // make a move.
        const std::string before = game.Moves();
        game.Move(solution.taps.at(0));
        EXPECT_NE(game.Moves(), before) << "a tap reaches the arrow that it is on";
    }
}

}  // namespace
}  // namespace Vantor
