#pragma once

#include <string>

namespace Vantor {

class IAbTestService;
class IApplicationServices;
class IVersionService;

namespace CheatInfoProvider {

/// The identifiers by which support finds a player, one to a line.
std::string GetUserInfo(const IApplicationServices& services, const IAbTestService& abTest);
std::string GetVersionInfo(const IVersionService& version);

}  // namespace CheatInfoProvider

}  // namespace Vantor
