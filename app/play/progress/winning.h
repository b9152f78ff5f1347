#pragma once

#include "app/game/contracts/i_game.h"
#include "app/map/contracts/i_map_entrance.h"

/// What a win on the map and a win beyond it have in common.
namespace Vantor {
class ICoinsService;
class IMapScreen;
class ISettingsService;
}  // namespace Vantor

namespace Vantor::Winning {

/// With the points that are still being counted up.
int ScoreOf(const IGame& game);
void PayLevelCoins(const ISettingsService& settings, ICoinsService& coins, const Board& board);
/// For its next visit, if there is a map.
void TellMap(IMapScreen* map, MapEntranceState state);

}  // namespace Vantor::Winning
