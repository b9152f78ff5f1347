/*
 * Reads the score of a game, pays coins by whether its board is hard, and leaves the map's
 * entrance a state to work from.
 */
#include "app/play/progress/winning.h"

#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"

namespace Vantor::Winning {

int ScoreOf(const IGame& game) {
    return game.Controller().ScoreController().RealScore();
}

void PayLevelCoins(const ISettingsService& settings, ICoinsService& coins, const Board& board) {
    const Parameters& parameters = settings.GetParameters();
    coins.Add(board.isHard ? parameters.hardLevelCoins : parameters.regularLevelCoins);
}

void TellMap(IMapScreen* map, MapEntranceState state) {
    // Null is a normal case here: the win goes on without a map.
    if (map != nullptr) map->MapEntrance().AddState(state);
}

}  // namespace Vantor::Winning
