/*
 * Checks how the sprite service turns paths, types and car templates into sprites. The fixture's
 * downloads play the part of fetched art, and the captured log shows whether a lookup had to
 * settle for the empty type's sprite.
 */
#include "app/assets/sprite_service.h"
#include "tests/app/assets/asset_fixture.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

struct Sprites : AssetFixture {
    SpriteService& sprites = services.SpriteFactoryService();
    Testing::LogCapture log;
};

TEST_F(Sprites, APathIsANameThenADownloadThenBuiltIn) {
    const Sprite coin = sprites.Get("UI/Coin");
    const Sprite star = sprites.Get("UI/Star");
    // Every download is the star, so getting a coin or a star tells which source answered.
    // IconCoin is found by name before its download, and UI/Heart in its download before the
    // built-in sprite.
    downloads.sprites = {{"IconCoin", star}, {"UI/Heart", star}, {"Remote", star}};
    EXPECT_EQ(sprites.Get("IconCoin"), coin);
    EXPECT_EQ(sprites.Get("UI/Heart"), star);
    EXPECT_EQ(sprites.Get("Nothing", "UI/Coin"), coin);
    EXPECT_FALSE(sprites.DoesContain("Nothing"));
    EXPECT_TRUE(log.warnings.empty());

    // A download does not serve as the fallback, so this ends in a warning.
    EXPECT_EQ(sprites.Get("Nothing", "Remote"), sprites.Get(UiType::None));
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Can't find sprite of path: Nothing"});
}

TEST_F(Sprites, EverySpriteThatTheServiceNamesIsDrawn) {
    for (const UiType type : EnumValues<UiType>()) EXPECT_NO_THROW(sprites.Get(type)) << EnumName(type);
    for (const RewardType type : EnumValues<RewardType>()) {
        EXPECT_EQ(static_cast<bool>(sprites.GetRewardIcon(type)), type != RewardType::NONE) << EnumName(type);
    }
    // These calls have no check of their own; the empty list of warnings below covers them.
    for (int tile = 0; tile <= 4; ++tile) {
        sprites.GetRailsSprite(tile);
        sprites.GetRallySprite(tile);
        sprites.GetRaceSprite(tile);
    }
    EXPECT_EQ(sprites.GetPoliceGlowSprites().size(), 11U);
    EXPECT_EQ(log.warnings, std::vector<std::string>{});
}

TEST_F(Sprites, CarsAreKnownByTheirTemplates) {
    EXPECT_EQ(sprites.GetCarInFrameSprite("VioletCar/x"), sprites.Get(UiType::Merc_rzu));
    EXPECT_EQ(sprites.GetCarFrameSprite("VioletCar/x"), sprites.Get(UiType::Joker));
    EXPECT_EQ(ErrorOf([&] { sprites.GetCarInFrameSprite("Bus"); }), "Prefab name not found: bus");
    EXPECT_EQ(sprites.GetSpriteByDirection(Direction::DOWN, "redCar/redCar.prefab"), "redCar/redCarDown");
    // Facing right adds nothing to the name, while facing down adds "Down".
    EXPECT_EQ(sprites.GetSpriteByDirection(Direction::RIGHT, "redCar/redCar.prefab"), "redCar/redCar");
}

}  // namespace
}  // namespace Vantor
