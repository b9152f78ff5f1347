/*
 * Checks how templates become nodes and how those nodes are pooled, replaced by downloads or
 * destroyed, and then how paths are put together for fields and goals. Most tests go through the
 * prefab service, where Get or GetActive hands out a node and Return takes it back, and the prefab
 * type passed to Get decides what a return does. The path tests need no fixture, since the path
 * factory works from the game settings alone.
 */
#include "app/assets/asset_path_factory.h"
#include "app/assets/background_renderer.h"
#include "app/assets/contracts/i_map_factory_service.h"
#include "app/assets/resources_service.h"
#include "app/assets/sprite_service.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/field/field_model.h"
#include "gameplay/level/game_settings.h"
#include "tests/app/assets/asset_fixture.h"
#include "tests/app/support/test_state.h"

namespace Vantor {
namespace {

struct Prefabs : AssetFixture {
    Prefabs() {
        // Two templates share their last name and differ in folder and tag, which shows whether
        // the pool tells them apart by the whole path.
        AddTemplate("A/Thing", R"({"tag": "a"})");
        AddTemplate("B/Thing", R"({"tag": "b"})");
        AddTemplate("Panel", R"({"size": [10, 10]})");
    }

    PrefabService& prefabs = services.PrefabService();
    Node parent = driver.GetScene().Create("Parent");
};

TEST_F(Prefabs, APooledInstanceComesBackOnceAndOnlyForItsOwnTemplate) {
    const Node thing = prefabs.GetActive(kPooledPrefab, "A/Thing.prefab", parent);
    thing.SetName("Renamed");
    thing.SetRotation(30);
    prefabs.Return(thing);
    // The second return must be ignored, or the same node would be counted twice and could later
    // be handed to two users.
    prefabs.Return(thing);
    EXPECT_EQ(thing.Parent().Name(), "Pool");
    EXPECT_EQ(prefabs.GetPrefabPoolString(), "[A/Thing] 1\n");

    // A/Thing is waiting in the pool at this point and must not be handed out for B/Thing.
    EXPECT_EQ(prefabs.Get(kPooledPrefab, "B/Thing").Tag(), "b");
    EXPECT_EQ(prefabs.Get(kPooledPrefab, "A/Thing", parent), thing);
    // Unlike GetActive, Get leaves the node inactive. The rotation of 30 given earlier is gone as
    // well.
    EXPECT_FALSE(thing.ActiveSelf());
    EXPECT_EQ(thing.Rotation(), 0);
    EXPECT_EQ(thing.Parent(), parent);
    // The pool was emptied by the call before, so a new node is made.
    EXPECT_NE(prefabs.Get(kPooledPrefab, "A/Thing"), thing);
}

TEST_F(Prefabs, AUiInstanceWaitsUnderItsParentAndGoesWithIt) {
    constexpr PrefabType kPanel{.prefab = "Panel", .poolable = true};
    const Node panel = prefabs.Get(kPanel, parent);
    prefabs.Return(panel);
    // The panel has a size and waits under its own parent, not under the "Pool" node as other
    // instances do.
    EXPECT_EQ(panel.Parent(), parent);

    parent.Destroy();
    // Destroying the parent destroys the waiting panel too, and the pool must not go on counting
    // it.
    EXPECT_EQ(prefabs.GetPoolCount("Panel"), 0);
    prefabs.PreCache(kPanel);
    EXPECT_EQ(prefabs.GetPoolCount("Panel"), 1);
}

TEST_F(Prefabs, OthersAreDestroyedAndUnknownNamesFail) {
    const Node thing = prefabs.Get(kPlainPrefab, "A/Thing");
    prefabs.Return(thing);
    // The handle itself turns false once its node has been destroyed.
    EXPECT_FALSE(thing);
    EXPECT_EQ(ErrorOf([&] { prefabs.Get(kPooledPrefab, "Nothing"); }), "Prefab not found: Nothing");
    EXPECT_EQ(ErrorOf([&] { prefabs.LoadFromResources("Nothing"); }), "No such reference: Nothing");
}

TEST_F(Prefabs, ADownloadReplacesTheDefaultGraphicOnceItArrives) {
    // The type's own template is shown for as long as no download of the requested name exists.
    constexpr PrefabType kSkinned{.prefab = "A/Thing", .poolable = true, .dynamic = DefaultGraphicType::Promo};
    const Node standIn = prefabs.Get(kSkinned, "Winter");
    EXPECT_EQ(standIn.Tag(), "a");
    prefabs.Return(standIn);

    downloads.templates["Winter"] = "B/Thing";
    // The default instance is waiting in the pool, but Winter must now come from its download.
    // Summer has none and takes that instance.
    EXPECT_EQ(prefabs.Get(kSkinned, "Winter").Tag(), "b");
    EXPECT_EQ(prefabs.Get(kSkinned, "Summer"), standIn);
    // A type that is not dynamic does not look among the downloads.
    EXPECT_ANY_THROW(prefabs.Get(kPooledPrefab, "Winter"));
}

TEST_F(Prefabs, ATypeWithoutATemplateTakesItsDefaultGraphicFromTheSettings) {
    AddStateWithNewPlayer(services, [](Settings& settings) {
        const auto promo = std::make_shared<DefaultGraphic>();
        // Both endings are cut off again when the paths are looked up.
        promo->prefab = "B/Thing.prefab";
        promo->icon = "UI/Coin.png";
        settings.defaultGraphic = Rows<DefaultGraphic>{promo};
    });
    EXPECT_EQ(prefabs.Get({.dynamic = DefaultGraphicType::Promo}, "Winter").Tag(), "b");
    EXPECT_EQ(services.SpriteFactoryService().Get("Winter", DefaultGraphicType::Promo).Name(), "UI/Coin");
    // The settings hold a single row, for Promo, so this kind has no default to fall back on.
    EXPECT_ANY_THROW(prefabs.Get({.dynamic = DefaultGraphicType::RewardRush}));
}

TEST_F(Prefabs, MapSegmentsRepeat) {
    IMapFactoryService& segments = services.MapFactoryService();
    EXPECT_NE(segments.Buttons(0), segments.Buttons(1));
    // Index 25 gives the same segment as index 1, so the series has repeated after 24. A negative
    // index is refused rather than wrapped.
    EXPECT_EQ(segments.Buttons(25), segments.Buttons(1));
    EXPECT_ANY_THROW(segments.Buttons(-1));
}

TEST_F(Prefabs, TheBackgroundChangesLayerOnlyWhileItExists) {
    BackgroundRenderer& background = services.RendererBackground();
    // No background exists yet, and the call must pass without effect. The same goes for the last
    // call, after the container was destroyed.
    background.SetSortingLayer(SortingLayer::Tutorial);
    const Node container = background.CreateBackgroundObject();
    const auto tile = container.AddChild("Tile").Add<SpriteRenderer>();
    // The layer reaches renderers that were added below the container after it was created.
    background.SetSortingLayer(SortingLayer::Tutorial);
    EXPECT_EQ(tile->Layer(), SortingLayer::Tutorial);
    container.Destroy();
    background.SetSortingLayer(SortingLayer::Default);
}

TEST_F(Prefabs, ResourcesNeedNoEnding) {
    // The name alone finds config/build.json, without folder or ending. For an unknown name Load
    // returns something empty, while LoadBytes throws.
    EXPECT_EQ(services.Resources().LoadBytes("build"), driver.Platform().Resources().Read("config/build.json"));
    EXPECT_FALSE(services.Resources().Load("Nothing"));
    EXPECT_ANY_THROW(services.Resources().LoadBytes("Nothing"));
}

TEST(AssetPaths, AFieldsTemplateFollowsItsKind) {
    const GameSettings settings;
    const Lifetime board;
    // Builds a field with just the given traits and returns the path of its template, or lets the
    // factory's error through.
    const auto pathOf = [&](FieldType type, FieldColor color, int cones = 0, int pole = 0) {
        FieldData data;
        data.SetPosition({0, 0});
        data.type = type;
        data.objectData.color = color;
        data.objectData.stake = cones;
        data.objectData.pole = pole;
        return AssetPathFactory(settings).GetFieldAssetPath(FieldModel(board, data));
    };
    EXPECT_EQ(pathOf(FieldType::Blocker, FieldColor::Red, 3), "cone/Red/ConeRed3.prefab");
    // With no colour and no cones, the state of the pole chooses the template.
    EXPECT_EQ(pathOf(FieldType::Blocker, FieldColor::None, 0, PoleState::kTrafficLightOff),
              "sygnaling/sygnaling.prefab");
    // A target has no template of its own and gives an empty path, whereas an arrow is an error.
    EXPECT_EQ(pathOf(FieldType::Target, FieldColor::None), "");
    EXPECT_EQ(ErrorOf([&] { pathOf(FieldType::Arrow, FieldColor::None); }), "can't find skin for field type Arrow");
}

TEST(AssetPaths, StagesAreClampedAndFollowTheGoalsSkin) {
    GameSettings settings;
    GameTarget skinned;
    skinned.view.firstFrameSprite = "boat/Boat";
    // Only goal 7 has a skin, so goal 1 in the cases below shows the default art.
    settings.targets.Add(7, skinned);
    const AssetPathFactory paths(settings);
    // Stages stop at both ends: -1 gives the wreck without a number, 5 gives Wreck3, and 9 gives
    // TowTruck2. The skin replaces only the stem, so stage 2 of goal 7 is Boat2.
    const std::pair<std::string, const char*> cases[] = {
        {paths.GetWreckageSprite(-1, 1), "wreck/Wreck"},
        {paths.GetWreckageSprite(5, 1), "wreck/Wreck3"},
        {paths.GetWreckageSprite(2, 7), "boat/Boat2"},
        {paths.GetBatteryCarSprite(1, Direction::UP, 1), "TowTruck/TowTruck1Up"},
        {paths.GetBatteryCarAssetPath(9, 1), "TowTruck/TowTruck2.prefab"},
        {paths.GetTireSprite(0, 1), "tire/Tire"},
        {paths.GetJokerColoredAssetPath(FieldColor::Red), "jokerRed/jokerRed.prefab"},
        {paths.GetTowTruckAssetPath(Direction::LEFT, FieldColor::Green), "Sprayer/SprayerGreen/SprayerGreen"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

}  // namespace
}  // namespace Vantor
