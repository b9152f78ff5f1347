#pragma once

#include "app/contracts/i_car_services.h"

namespace Vantor {

/// Gives each live-op, shop and social service that the container lacks its `Empty…` variant. To have one of them
/// answer otherwise, derive from its variant in app/root/absent and create that.
void AddAbsentServices(ICarServices& services);

}  // namespace Vantor
