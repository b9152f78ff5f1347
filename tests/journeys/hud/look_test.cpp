#include <gtest/gtest.h>

#include "app/contracts/game/i_board_view.h"
#include "tests/journeys/hud/hud_game.h"

namespace Vantor {
namespace {

TEST(HudLook, TheBoardLiesClearOfTheBarsOnEveryScreen) {
    const struct {
        int level;
        PixelSize screen;
    } cases[] = {{24, {540, 960}}, {60, {540, 1200}}, {45, {720, 960}}};
    for (const auto& [level, screen] : cases) {
        HudGame game(level, screen);
        const StoredSolution solution = game.StartWithSolution(level);
        for (std::size_t move = 0; move < 4; ++move) game.Move(solution.taps.at(move));
        game.Run(2.5F);
        game.Screenshot(fmt::format("level_{}", level));

        const IPositionProvider& places = game.Game().View().PositionProvider();
        const float half = places.GetFieldSize() / 2;
        const Point last{0, game.Game().Model().Dimension().y - 1};
        EXPECT_LT(places.GetPosition({0, 0}).y + half, game.At("MovesLeft").WorldRect().min.y) << level;
        EXPECT_GT(places.GetPosition(last).y - half, game.At("BottomPanel").WorldRect().max.y) << level;
    }
}

}  // namespace
}  // namespace Vantor
