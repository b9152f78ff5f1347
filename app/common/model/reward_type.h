#pragma once

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// CLEAN is the clown, REWIND the joker and SPRAYER the tow truck. The quantity of LIVES_NOLIMIT is in milliseconds.
CARPOOL_ENUM(RewardType, NONE, COIN, LIFE, POLICE, CLEAN, REWIND, JACKPOT, SMALL_JACKPOT, MEDIUM_JACKPOT, FUEL,
             LIVES_NOLIMIT, SPRAYER, WS_MOVES, WS_SILVER_GARAGEBOOST, WS_GOLDEN_GARAGEBOOST);

}  // namespace Vantor
