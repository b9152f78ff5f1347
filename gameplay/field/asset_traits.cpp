#include "gameplay/field/asset_traits.h"

#include <utility>

#include "gameplay/field/gameplay_prefab_utils.h"
#include "shared/text.h"

namespace Jastrel::Gameplay {
namespace {

namespace Prefabs = GameplayPrefabUtils;

constexpr std::pair<std::string_view, BoostType> kBoosters[] = {
    {Prefabs::JOKER, BoostType::JOKER},
    {Prefabs::CLOWN, BoostType::CLOWN},
    {Prefabs::POLICE_CAR, BoostType::POLICE},
    {Prefabs::TOWTRUCK, BoostType::TOWTRUCK},
};

// These match whatever the letter case; the boosters, the barrier and the tow truck do not.
constexpr std::pair<std::string_view, bool AssetTraits::*> kKinds[] = {
    {Prefabs::FOUNTAIN_VERTICAL, &AssetTraits::fountainV},
    {Prefabs::FOUNTAIN_HORIZONTAL, &AssetTraits::fountainH},
    {Prefabs::SILO, &AssetTraits::silo},
    {Prefabs::SMOG, &AssetTraits::smog},
    {Prefabs::FLOWER_POT, &AssetTraits::flowerPot},
    {Prefabs::TRAIN_WAGON, &AssetTraits::wagon},
    {Prefabs::TRAM_WAGON, &AssetTraits::wagon},
    {Prefabs::JOKER, &AssetTraits::joker},
    {Prefabs::WRECK, &AssetTraits::bollard},
    {Prefabs::TIRE, &AssetTraits::bollard},
    {Prefabs::BALLOON, &AssetTraits::bollard},
    {Prefabs::LAWN, &AssetTraits::lawn},
    {Prefabs::SMALL_PLANE, &AssetTraits::smallPlane},
    {Prefabs::BIG_PLANE, &AssetTraits::bigPlane},
    {Prefabs::HELI, &AssetTraits::chopper},
};

bool IsColorTargetPath(std::string_view asset, FieldColor color) {
    constexpr std::string_view kFolder = "ColorTargets/";
    return EqualsIgnoringCase(asset.substr(0, kFolder.size()), kFolder) &&
           EqualsIgnoringCase(asset.substr(kFolder.size()), EnumName(color) + ".prefab");
}

}  // namespace

AssetTraits AssetTraits::Of(std::string_view asset, FieldColor color) {
    AssetTraits traits;
    for (const auto& [path, boostType] : kBoosters) {
        if (asset == path) {
            traits.boostType = boostType;
        }
    }
    for (const auto& [path, flag] : kKinds) {
        if (EqualsIgnoringCase(asset, path)) {
            traits.*flag = true;
        }
    }
    traits.colorTarget = IsColorTargetPath(asset, color);
    traits.barrier = asset.starts_with(Prefabs::GAME_BARRIER);
    traits.towTruck = asset.find("Sprayer") != std::string_view::npos;
    return traits;
}

}  // namespace Jastrel::Gameplay
