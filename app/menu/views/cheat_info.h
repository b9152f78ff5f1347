#pragma once

#include <string>

#include "app/common/contracts/i_car_services.h"

namespace Vantor::CheatInfoProvider {

/// The identifiers by which support finds a player, one to a line.
std::string GetUserInfo(const ICarServices& services);
std::string GetVersionInfo(const ICarServices& services);

}  // namespace Vantor::CheatInfoProvider
