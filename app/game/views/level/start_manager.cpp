/*
 * Hands a chosen level to the service that runs its game type. Extra moves reach the regular,
 * endless and grand prix games, but not the fuel event.
 */
#include "app/game/views/level/start_manager.h"

#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_play_service.h"

namespace Vantor {

void StartManager::CallStart(std::shared_ptr<Board> board, GameType gameType, int extraMoves) {
    switch (gameType) {
        case GameType::RegularGame:
            // Reported before the start, because the position must be read before the board is
            // moved away.
            shared_.AppsFlyerService().Helper().LevelStart(board->position);
            services_.PlayService().StartNormalGame(std::move(board), extraMoves);
            break;
        case GameType::TropicalAdventure: services_.PlayService().StartTropicalAdventureGame(std::move(board)); break;
        case GameType::EndlessLevels: services_.EndlessLevels().Play(extraMoves); break;
        case GameType::GoldenGrandPrix: services_.GrandPrixEndlessLevels().Play(extraMoves); break;
        // Other types start nothing here.
        default: break;
    }
}

}  // namespace Vantor
