#pragma once

#include <array>
#include <string>

#include "app/common/model/primitives.h"
#include "gameplay/field/gameplay_prefab_utils.h"

namespace Vantor {

/// The templates that several views share, beside those that the rules know. A view names its own template itself.
namespace PrefabUtils {

using namespace GameplayPrefabUtils;

inline constexpr char kPrefabSuffix[] = ".prefab";
inline constexpr char kPrefabFrameRounded[] = "Board/FrameRounded.prefab";
inline constexpr char kPrefabTile[] = "Board/BackgroundTile.prefab";
inline constexpr char kArrow[] = "arrow/Arrow.prefab";
inline constexpr char kSign[] = "sign/sign.prefab";
inline constexpr char kRailroad[] = "Railroad/Railroad.prefab";
inline constexpr char kRallyroad[] = "Rally/Rallyroad.prefab";
inline constexpr char kHat[] = "Hat/Hat.prefab";
inline constexpr char kCollectableObject[] = "CollectableObject/CollectableObject.prefab";

/// By stage.
inline constexpr std::array kRewardRushExtendedRewards = {"EventYourRewardExtended_1v3", "EventYourRewardExtended_2v3",
                                                          "EventYourRewardExtended_3v3"};

/// The characters of a name that a ranking shows.
inline constexpr int kStarRaceUsernameLimit = 12;
inline constexpr char kRankSuffix[] = ".";
inline constexpr char kQuantityPrefix[] = "x";

std::string GetBaseBarrierByDirection(Direction direction, bool isEditor);
std::string GetBarrierByDirection(Direction direction);

}  // namespace PrefabUtils

}  // namespace Vantor
