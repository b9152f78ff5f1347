#pragma once

#include <array>
#include <string>

#include "app/common/model/primitives.h"
#include "gameplay/field/gameplay_prefab_utils.h"

namespace Vantor {

/// The templates that several views share, beside those that the rules know. A view names its own template itself.
namespace PrefabUtils {

using namespace GameplayPrefabUtils;

inline constexpr char PREFAB_SUFIX[] = ".prefab";
inline constexpr char PREFAB_FRAME_ROUNDED[] = "Board/FrameRounded.prefab";
inline constexpr char PREFAB_TILE[] = "Board/BackgroundTile.prefab";
inline constexpr char ARROW[] = "arrow/Arrow.prefab";
inline constexpr char SIGN[] = "sign/sign.prefab";
inline constexpr char RAILROAD[] = "Railroad/Railroad.prefab";
inline constexpr char RALLYROAD[] = "Rally/Rallyroad.prefab";
inline constexpr char HAT[] = "Hat/Hat.prefab";
inline constexpr char COLLECTABLE_OBJECT[] = "CollectableObject/CollectableObject.prefab";

/// By stage.
inline constexpr std::array REWARD_RUSH_EXTENDED_REWARDS = {
    "EventYourRewardExtended_1v3", "EventYourRewardExtended_2v3", "EventYourRewardExtended_3v3"};

/// The characters of a name that a ranking shows.
inline constexpr int StarRaceUsernameLimit = 12;
inline constexpr char RANK_SUFFIX[] = ".";
inline constexpr char QUANTITY_PREFIX[] = "x";

std::string GetBaseBarrierByDirection(Direction direction, bool isEditor);
std::string GetBarrierByDirection(Direction direction);

}  // namespace PrefabUtils

}  // namespace Vantor
