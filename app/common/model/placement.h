#pragma once

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// Where an ad may be shown.
CARPOOL_ENUM(Placement, AddMoves, Refill, Spin, SplashScreen, PlayGame, LostGame, GameBoost, StartLevelMoves, PriceList,
             DoubleLevelReward, None);

}  // namespace Vantor
