/*
 * Translates an asset path into flags by comparing it with the known prefab paths. Two tables
 * cover the fixed paths, while colour targets, barriers and tow trucks have rules of their own. A
 * path that matches nothing keeps the default traits.
 */
#include "gameplay/field/asset_traits.h"

#include <utility>

#include "gameplay/field/gameplay_prefab_utils.h"
#include "shared/text.h"

namespace Jastrel::Gameplay {
namespace {

namespace Prefabs = GameplayPrefabUtils;

// The joker is in both tables: its exact path sets the booster type and the joker flag, but a path
// that differs in letter case sets only the flag.
constexpr std::pair<std::string_view, BoostType> kBoosters[] = {
    {Prefabs::kJoker, BoostType::JOKER},
    {Prefabs::kClown, BoostType::CLOWN},
    {Prefabs::kPoliceCar, BoostType::POLICE},
    {Prefabs::kTowtruck, BoostType::TOWTRUCK},
};

// These match whatever the letter case; the boosters, the barrier and the tow truck do not.
constexpr std::pair<std::string_view, bool AssetTraits::*> kKinds[] = {
    {Prefabs::kFountainVertical, &AssetTraits::fountainV},
    {Prefabs::kFountainHorizontal, &AssetTraits::fountainH},
    {Prefabs::kSilo, &AssetTraits::silo},
    {Prefabs::kSmog, &AssetTraits::smog},
    {Prefabs::kFlowerPot, &AssetTraits::flowerPot},
    {Prefabs::kTrainWagon, &AssetTraits::wagon},
    {Prefabs::kTramWagon, &AssetTraits::wagon},
    {Prefabs::kJoker, &AssetTraits::joker},
    {Prefabs::kWreck, &AssetTraits::bollard},
    {Prefabs::kTire, &AssetTraits::bollard},
    {Prefabs::kBalloon, &AssetTraits::bollard},
    {Prefabs::kLawn, &AssetTraits::lawn},
    {Prefabs::kSmallPlane, &AssetTraits::smallPlane},
    {Prefabs::kBigPlane, &AssetTraits::bigPlane},
    {Prefabs::kHeli, &AssetTraits::chopper},
};

// The folder test must come first: it fails for a path shorter than the folder name, for which the
// second substr would throw.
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
    // Several paths may share one flag, as the three bollard kinds do, so a new kind with the same
    // behaviour only needs a row here.
    for (const auto& [path, flag] : kKinds) {
        if (EqualsIgnoringCase(asset, path)) {
            traits.*flag = true;
        }
    }
    traits.colorTarget = IsColorTargetPath(asset, color);
    // Only the start of the path has to match, so one prefix covers every barrier asset that
    // begins with it.
    traits.barrier = asset.starts_with(Prefabs::kGameBarrier);
    traits.towTruck = asset.find("Sprayer") != std::string_view::npos;
    return traits;
}

}  // namespace Jastrel::Gameplay
