#pragma once

#include <string>

namespace Vantor {

class ICarServices;

namespace CheatInfoProvider {

/// The identifiers by which support finds a player, one to a line.
std::string GetUserInfo(const ICarServices& services);
std::string GetVersionInfo(const ICarServices& services);

}  // namespace CheatInfoProvider

}  // namespace Vantor
