#pragma once

#include <string>
#include <string_view>

namespace Vantor {

class ICarServices;

/// The funnels, the days in a row, attribution and analytics. It goes after `AddStateServices`, and after the level and
/// play services if their events are wanted. Events go nowhere unless the framework was added before
/// (test_framework.h, which also reads them back).
void AddAnalyticsServices(ICarServices& services);

/// An event of `SinkEvents` without the default parameters, as `"open" st1="map" value=3`.
std::string OwnPart(std::string_view event);
/// Its keys in their order, parted by spaces.
std::string KeysOf(std::string_view event);

}  // namespace Vantor
