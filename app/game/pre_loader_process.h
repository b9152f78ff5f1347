#pragma once

#include "app/contracts/i_application_services.h"

namespace Vantor {

/// Tops up the pools of what a level shows and loads the curves, so that no move waits for a template to be built.
void PreLoaderProcess(IApplicationServices& services);

}  // namespace Vantor
