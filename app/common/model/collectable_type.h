#pragma once

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// What an event scatters on a board for the player to gather.
CARPOOL_ENUM(CollectableType, Hat, Objects);

}  // namespace Vantor
