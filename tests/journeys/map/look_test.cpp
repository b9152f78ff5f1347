#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/liveops/model/live_ops_progress.h"
#include "app/map/contracts/i_key_icon.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "tests/journeys/liveops/demo_content.h"
#include "tests/journeys/map/map_game.h"
#include "tests/journeys/support/finish.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/popup_cover.h"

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

/// The map with every event running and its icon in a column beside the road.
void ShowEveryEvent(MapGame& game) {
    // The demo content from the launch on, as a player who chose it in the console has it, so that the events that a
    // new player's first rush holds back run too.
    game.ApplicationServices().PlayerPrefs().SaveBool(kDemoContentKey, true);
    game.Services().RestartService().RestartGame();
    game.Step(2);
    game.SetEventPopupsAside();
    Load(game);
    // In a race, whose icon stands in the left column whatever the season's clock says.
    StarRaceProgress& race = game.State().starRaceProgress;
    race.state = TimedContestState::Compete;
    race.currentPlayerPosition = 4;
    ToTheMapOfEveryEvent(game);
}

/// Each episode's landmark on the loaded segments, as the garage of the first with its wrench on the sign.
std::vector<Node> Landmarks(MapGame& game) {
    std::vector<Node> landmarks;
    for (const Ref<SpriteRenderer>& scenery : game.Map().MapParent().GetAllInChildren<SpriteRenderer>()) {
        if (scenery->GetNode().ActiveInHierarchy() && scenery->GetSprite().Name().ends_with("/Landmark"))
            landmarks.push_back(scenery->GetNode());
    }
    return landmarks;
}

/// Runs `look` on the map of a player at the road's widest bends, before the wheel and the garage, and far enough on
/// that every event runs and shows its icon, in `language` on a short and a tall screen.
void OnEveryEventsMap(const char* language,
                      const std::function<void(MapGame&, const char* language, int height, int level)>& look) {
    for (const int height : {1000, 800}) {
        for (const int level : {4, 12, 19, 27, 61}) {
            SCOPED_TRACE(fmt::format("{} at level {} on 450 x {}", language, level, height));
            MapGame game(SavedPlayer(level, {}), Speaking(language), {450, height});
            ShowEveryEvent(game);
            look(game, language, height, level);
        }
    }
}

// Wherever the map brings a player, the icons leave the levels that can be tapped (the player's and those won before
// it) and the badges of the garage and the wheel, which open further on, in sight: at the road's widest bends, before
// the wheel and the garage, in every language and on a short and a tall screen. One language a test, since each starts
// many games.
class MapIconsAtRest : public testing::TestWithParam<const char*> {};

TEST_P(MapIconsAtRest, LeaveThePlayersLevelsAndTheRoadsBadgesInSight) {
    OnEveryEventsMap(GetParam(), [](MapGame& game, const char* language, int height, int level) {
        std::vector<Node> inSight;
        bool players = false;
        for (const Node button : game.OnMap("MapLvlSR")) {
            for (int played = 1; played <= level; ++played) {
                if (glm::distance(Vec2(button.Position()), game.PlaceOf(played)) >= 0.01F) continue;
                inSight.push_back(button);
                players = players || played == level;
            }
        }
        ASSERT_TRUE(players) << "the player's level has a button";
        for (const char* badge : {"MapLvl_Booster", "MapLvl_DailySpin"}) {
            for (const Node shown : game.OnMap(badge)) inSight.push_back(shown);
        }
        ExpectMapIconsClear(game, inSight, Landmarks(game), fmt::format("{}_{}_{}", language, height, level));
        // Each icon's title and time keep their letters off the edges of the plate and the pill that they stand on.
        const std::vector<Engine::DrawList::Painted> painted = Engine::DrawList(game.GetScene()).Paint();
        for (const Ref<Label>& label : game.Views().CarView().ContainersParent().GetAllInChildren<Label>()) {
            if (label->GetNode().ActiveInHierarchy() && !label->Text().empty())
                ExpectOnItsPlate(
                    game, painted, *label,
                    fmt::format("{}_{}_{} {} \"{}\"", language, height, level, label->GetNode().Path(), label->Text()));
        }
        if (std::string_view(language) == "en" && level == 4) game.Screenshot(fmt::format("icons_{}", height));
        if (std::string_view(language) == "en" && level == 61)
            game.Screenshot(fmt::format("icons_{}_in_a_race", height));
    });
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, MapIconsAtRest, testing::ValuesIn(kEveryLanguage),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The map keeps its place where the player last tapped a level while won levels that go on to the next move the player
// up the road, so the player's level may stand anywhere above its resting place: it is looked at level with the head,
// the middle and the foot of each icon there (the foot of the win streak's pup is its time), and the icons leave it and
// the road's badges in sight as the picture shows them. One language a test, since each takes many pictures.
class MapIconsAboveTheRest : public testing::TestWithParam<const char*> {};

TEST_P(MapIconsAboveTheRest, LeaveThePlayersLevelInSight) {
    OnEveryEventsMap(GetParam(), [](MapGame& game, const char* language, int height, int level) {
        const Camera& camera = game.GetRuntime().GetCamera();
        const float resting = camera.WorldToScreen(game.PlaceOf(level)).y;
        const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
        std::set<int> rows;  // screen heights, in pixels from the bottom
        for (const Node column :
             {game.Views().CarView().LeftIconContainer(), game.Views().CarView().RightIconContainer()}) {
            for (const Node icon : column.Children()) {
                std::optional<Rect> drawn;
                for (const DrawList::Painted& part : painted) {
                    if (part.area.Empty() || !part.node.IsWithin(icon)) continue;
                    drawn = drawn ? Rect{glm::min(drawn->min, part.area.min), glm::max(drawn->max, part.area.max)}
                                  : part.area;
                }
                if (!drawn) continue;
                for (const float row : {drawn->min.y, drawn->Center().y, drawn->max.y}) {
                    if (row > resting) rows.insert(static_cast<int>(row));
                }
            }
        }
        // From the camera at rest, how far it moves to bring the player's level to each row.
        std::vector<std::pair<int, float>> moves;
        for (const int row : rows) {
            const float shownAt = camera.ScreenToWorld(Vec2(0, static_cast<float>(row))).y;
            moves.emplace_back(row, game.Map().CameraY() + game.PlaceOf(level).y - shownAt);
        }
        for (const auto& [row, cameraY] : moves) {
            game.LookAt(cameraY);
            game.GetRuntime().BuildDrawing();
            std::vector<Node> players;
            for (const Node button : game.OnMap("MapLvlSR")) {
                if (glm::distance(Vec2(button.Position()), game.PlaceOf(level)) < 0.01F) players.push_back(button);
            }
            ASSERT_EQ(players.size(), 1U) << "the player's level has a button " << row << " px up";
            for (const char* badge : {"MapLvl_Booster", "MapLvl_DailySpin"}) {
                for (const Node shown : game.OnMap(badge)) players.push_back(shown);
            }
            ExpectMapIconsClear(
                game, players, {},
                fmt::format("{}_{}_{} with the level {} px up the screen", language, height, level, row), true);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, MapIconsAboveTheRest, testing::ValuesIn(kEveryLanguage),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The player's car stands above the player's level, and the badges of the wheel and the garage hang beside the levels
// that open them: from the levels before, the car leaves each badge and its padlock in sight, on a short and a tall
// screen.
TEST(MapLook, ThePlayersCarLeavesTheRoadsBadgesInSight) {
    for (const int height : {800, 1000}) {
        for (const int level : {11, 12, 18, 19}) {
            SCOPED_TRACE(fmt::format("level {} on 450 x {}", level, height));
            MapGame game(SavedPlayer(level, {}), {}, {450, height});
            game.ShowMap();
            const std::vector<Node> cars = game.OnMap("MapPlayer");
            ASSERT_EQ(cars.size(), 1U) << "the player's car";
            std::vector<Node> badges = game.OnMap("MapLvl_Booster");
            const std::vector<Node> wheels = game.OnMap("MapLvl_DailySpin");
            ASSERT_EQ(wheels.size(), level <= 12 ? 1U : 0U) << "the wheel";
            badges.insert(badges.end(), wheels.begin(), wheels.end());
            ASSERT_FALSE(badges.empty()) << "the road's badges";
            ExpectClearOf(game, cars.front(), badges, fmt::format("the car at level {} on 450 x {}", level, height));
            if (level == 12 && height == 800) game.Screenshot("car_before_the_wheel");
        }
    }
}

// The large landmarks of the later episodes, the pyramid and the big wheel among them, stay out of the columns' width,
// which follows the icons' titles, on a short and a tall screen.
TEST(MapLook, EveryEpisodesLandmarkStaysOutOfTheIconColumns) {
    for (const char* language : {"en", "de", "pl", "ru", "ja", "ko"}) {
        for (const int height : {1000, 800}) {
            SCOPED_TRACE(fmt::format("{} on 450 x {}", language, height));
            MapGame game(SavedPlayer(120, {}), Speaking(language), {450, height});
            ShowEveryEvent(game);
            std::set<std::string> seen;
            for (int episode = 1; episode <= 8; ++episode) {
                game.LookAt(game.PlaceOf(episode * 15 - 7).y);
                for (const Node landmark : Landmarks(game)) {
                    const std::string sprite(landmark.Require<SpriteRenderer>()->GetSprite().Name());
                    if (!seen.insert(sprite).second) continue;
                    game.LookAt(landmark.Position().y);
                    ExpectMapIconsClear(game, {}, Landmarks(game), fmt::format("{}_{}_{}", language, height, sprite));
                }
            }
            EXPECT_EQ(seen.size(), 8U) << "every episode has its landmark";
        }
    }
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
