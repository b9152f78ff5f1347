#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "shared/ordered_map.h"

namespace Vantor {

class AbstractConfig;
struct GameConfig;
class ZConfigs;

/// Copies the environment's addresses and keys into the framework's configurations. Production and development get
/// the same values, so the environment alone picks the servers.
namespace AbstractConfigUtility {

void ModifyKestrelRageConfig(ZConfigs& configs, const GameConfig& game);
void ModifyGameServerPlayerProfileConfig(ZConfigs& configs, const GameConfig& game);
void ModifyZEBGameServerPlayerServiceConfig(ZConfigs& configs, const GameConfig& game);
void ModifyGameServerLeagueConfig(ZConfigs& configs, const GameConfig& game);
void ModifyAppsFlyerConfig(ZConfigs& configs, const GameConfig& game);
/// Every configuration that names a server, messaging and time included. The framework does this when it is made.
void ModifyServerConfigs(ZConfigs& configs, const GameConfig& game);

void ChangeAbstractConfig(AbstractConfig& abstractConfig, const OrderedMap<std::string, std::string>& valuesMap);

}  // namespace AbstractConfigUtility

}  // namespace Vantor
