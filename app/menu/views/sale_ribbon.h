#pragma once

#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

/// Shows the ribbon during a sale, now and every second. It never appears while the player is looking at the shop.
void KeepSaleRibbonFresh(LifetimeRef lifetime, ICarViews& views, Node saleRibbon);

}  // namespace Vantor
