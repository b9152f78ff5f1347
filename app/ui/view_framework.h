#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class ICarViews;

/// Fills in what every family of views stands on: the layers, the overlay, the popup stack, the screens and the tools.
/// Of the services it needs only the templates and the translations.
void CreateViewFramework(ICarViews& views);

}  // namespace Vantor
