#pragma once

#include <optional>
#include <string>

#include "app/common/contracts/i_application_services.h"

/// What the state asks of services that not every container has: the level editor's has few of them.
namespace Vantor::Peers {

/// -1, which is no test, without A/B tests.
int TestId(const IApplicationServices& services);
std::optional<std::string> AnalyticsUserId(const IApplicationServices& services);
bool IsSignedIn(const IApplicationServices& services);

}  // namespace Vantor::Peers
