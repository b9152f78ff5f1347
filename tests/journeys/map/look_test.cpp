#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/map/contracts/i_key_icon.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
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
            EXPECT_LE(layout.GetMapPosition(loaded.begin()->first) - MapInfoProvider::kOffset, bottom + 0.001F);
            EXPECT_GE(layout.GetMapPosition(loaded.rbegin()->first) + MapInfoProvider::kOffset, top);
            EXPECT_LE(loaded.size(), 5U);
            game.Screenshot(fmt::format("{}_episode{}", screen.y, episode));
        }
        game.LookAt(0);
        game.Screenshot(fmt::format("{}_start", screen.y));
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

TEST(MapLook, TheKeyFliesIntoItsIconAndCallsBackEvenIfItIsCutShort) {
    MapGame game(31);
    EpisodeKey& key = game.Map().EpisodesController().Key();
    std::vector<Vec2> landings;
    const Node object = game.Map().MapParent().Search("Icon_Key").Parent().Parent();
    key.Animate([&] { landings.emplace_back(object.Position()); });
    game.Run(2);
    ASSERT_EQ(landings.size(), 1U);
    EXPECT_NEAR(glm::distance(landings[0], game.Views().Elements().KeyIcon().Position()), 0, 0.01F);
    EXPECT_FALSE(object.ActiveSelf());

    key.Animate([&] { landings.emplace_back(); });
    game.Map().EpisodesController().Destroy();
    game.Run(2);
    EXPECT_EQ(landings.size(), 2U);
}

}  // namespace
}  // namespace Vantor
