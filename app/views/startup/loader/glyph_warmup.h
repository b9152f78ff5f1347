#pragma once

#include "app/contracts/i_application_services.h"

namespace Vantor {

/// Draws the common letters into the font's atlas, a few each frame, so that no popup has to as it opens.
Task<> WarmGlyphs(LifetimeRef lifetime, IApplicationServices& services);

}  // namespace Vantor
