#pragma once

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

// The steps of the creation order that also connect a state service to its peers.

void CreateSettingsService(ICarServices& services);
/// With its cloud provider and the items.
void CreateGameStateService(ICarServices& services);
void CreateBoardService(ICarServices& services);

}  // namespace Vantor
