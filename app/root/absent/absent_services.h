#pragma once

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

/// Gives each live-op, shop and social service that the container lacks its `Empty…` variant: the one list of what may
/// be absent, for the game and the tests alike. The game calls it before the first service that looks one of them up;
/// one that it creates for real afterwards takes the slot. A test derives from a variant here to have it answer
/// otherwise.
void AddAbsentServices(ICarServices& services);

}  // namespace Vantor
