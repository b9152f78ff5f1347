#pragma once

#include "app/common/contracts/i_application_services.h"

namespace Vantor::InstallVersionService {

/// Records the app's version and the A/B test under "install_version" once the first content has settled that test.
/// Later runs leave it alone.
void Init(IApplicationServices& services);

}  // namespace Vantor::InstallVersionService
