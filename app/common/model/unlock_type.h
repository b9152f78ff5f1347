#pragma once

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// A feature that opens as the player advances. Saves store the names.
CARPOOL_ENUM(UnlockType, None, Spin, Garage, RewardRush);

/// Locked, due to be introduced, and unlocked.
CARPOOL_ENUM(UnlockState, None, View, Full);

CARPOOL_ENUM(FullScreenUnlockPopupType, None, Joker, Clown, Police, TowTruck, Garage);

}  // namespace Vantor
