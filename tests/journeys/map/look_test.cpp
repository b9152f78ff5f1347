#include <gtest/gtest.h>

#include "tests/journeys/map/map_game.h"

namespace Vantor {
namespace {

// Leaves a picture of every episode in the build folder's screenshots/.
TEST(MapLook, SceneryFillsTheScreenInEveryEpisode) {
    for (const PixelSize screen : {PixelSize{360, 640}, PixelSize{360, 800}}) {
        MapGame game(121, {}, screen);
        for (int episode = 1; episode <= 8; ++episode) {
            game.LookAt(game.PlaceOf(episode * 15 - 7).y);
            const auto& loaded = game.Map().MapManager().Maps();
            const auto [bottom, top] = game.Map().InView();
            const MapInfoProvider& layout = game.Map().Provider();
            EXPECT_LE(layout.GetMapPosition(loaded.begin()->first) - MapInfoProvider::Offset, bottom + 0.001F);
            EXPECT_GE(layout.GetMapPosition(loaded.rbegin()->first) + MapInfoProvider::Offset, top);
            EXPECT_LE(loaded.size(), 5U);
            game.Screenshot(fmt::format("{}_episode{}", screen.y, episode));
        }
        game.LookAt(1000);
        game.Screenshot(fmt::format("{}_end", screen.y));
    }
}

TEST(MapLook, TheGateClosesTheEpisodeAndItsKeyShowsTheChest) {
    MapGame game(18, [](GameState& state) { state.playerProgress.scores[15] = 1'000'000; }, {540, 960});
    game.Screenshot("home");
    game.LookAt(game.PlaceOf(31).y);
    game.Screenshot("gate");
    EXPECT_EQ(game.Text("Map/MapBannerBlock"), "Haystack Farm");
    EXPECT_FALSE(game.OnMap("Clouds").empty());
    for (const Node button : game.OnMap("MapLvlSR")) EXPECT_LE(button.Position().y, game.PlaceOf(30).y);

    game.TapLevel(31);
    game.WaitFor("ChestRewardPopup");
    game.Run(0.5F);
    game.Screenshot("chest");
    EXPECT_EQ(game.Text("ChestRewardPopup/Title"), "Seashell Bay");
    game.Tap("ChestRewardPopup/Continue");
    game.WaitUntilGone("ChestRewardPopup");

    game.Tap("IconKeyWindow_2.0/Button");
    game.Tap("ChestRewardPopup/Continue");
    game.WaitUntilGone("ChestRewardPopup");
    EXPECT_TRUE(game.Services().InputService().IsActive());
}

}  // namespace
}  // namespace Vantor
