#pragma once

#include <optional>
#include <string>

#include "app/common/contracts/service_slots.h"

namespace Vantor {

class IAbTestService;
class IAnalyticsService;
class ISocialService;

}  // namespace Vantor

/// What the state asks of services that not every container has: the level editor's has few of them.
namespace Vantor::Peers {

/// -1, which is no test, without A/B tests.
int TestId(Late<IAbTestService> abTest);
std::optional<std::string> AnalyticsUserId(Late<IAnalyticsService> analytics);
bool IsSignedIn(Late<ISocialService> social);

}  // namespace Vantor::Peers
