#include "app/play/progress/winning.h"

#include "app/common/contracts/i_car_services.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"

namespace Vantor::Winning {

int ScoreOf(const IGame& game) {
    return game.Controller().ScoreController().RealScore();
}

void PayLevelCoins(ICarServices& services, const Board& board) {
    const Parameters& parameters = services.SettingsService().GetParameters();
    services.Coins().Add(board.isHard ? parameters.hardLevelCoins : parameters.regularLevelCoins);
}

void TellMap(ICarServices& services, MapEntranceState state) {
    if (auto* map = services.Find<IMapScreen>()) map->MapEntrance().AddState(state);
}

}  // namespace Vantor::Winning
