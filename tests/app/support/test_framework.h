#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/framework/z_framework.h"
#include "tests/app/support/test_services.h"

namespace Vantor {

/// Gives the process a framework whose pipeline has run and whose player has consented to analytics, and the container
/// its `ZEB` and `ZConfigsService`. The profile and the league start only if the scripted server answers "session".
/// Call it again for the container of a restart.
ZFramework& AddStartedFramework(TestProcess& test, ICarServices& services);

/// The same before any start: no module is running, and consent has not been asked.
ZFramework& AddFramework(ICarServices& services);

/// What the sink ("vda", "firebase" or "apps_flyer") has taken, oldest first: each event as compact JSON, like
/// {"name":"level_start","level":3}.
std::vector<std::string> SinkEvents(ZFramework& framework, std::string_view sink);

/// The messages of the crash reports, oldest first.
std::vector<std::string> CrashReports(ZFramework& framework);

}  // namespace Vantor
