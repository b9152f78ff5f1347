/*
 * Routes the player out of a finished game by its type. Event games go back to their event's
 * screen, and all other types go to the map or, for a new player who chose Next, into the
 * following level. The two free functions at the end compare the level's position with the same
 * tutorial threshold.
 */
#include "app/game/views/level/quit_manager.h"

#include "app/game/contracts/game_view_services.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_events_screens.h"

namespace Vantor {
namespace {

LiveOpsShowSource GetLiveOpsShowSource(const IGame& game) {
    return game.History().GameWon() ? LiveOpsShowSource::LevelWon : LiveOpsShowSource::LevelLost;
}

}  // namespace

// Only the fuel event and the default branch use `next`; the reward rushes look at whether the
// game was won.
void QuitManager::CallQuit(IGame& game, PopupClickAction quitState) {
    const bool next = quitState == PopupClickAction::Next;
    switch (game.Type()) {
        case GameType::RewardRush: views_.Screens().Events().ShowRewardRush(GetLiveOpsShowSource(game)); break;
        case GameType::TropicalAdventure: views_.Screens().Events().ShowTropicalAdventure(next); break;
        case GameType::RewardRushExtended: CallRewardRushExtendedQuit(game); break;
        default: ExitToLandingPage(game, next); break;
    }
}

void QuitManager::CallRewardRushExtendedQuit(const IGame& game) {
    // An empty entity means that there is no current event to return to, so the end popup is shown
    // and its callback opens the map.
    if (views_.Services<GameViewServices>().LiveOps().RewardRushExtended().Entity().IsEmpty()) {
        views_.Popups().LiveOps().ShowLiveOpsEnd([this] { views_.Screens().ShowMenu(SubScreenType::Map); });
    } else {
        views_.Screens().Events().ShowRewardRushExtended(GetLiveOpsShowSource(game), false);
    }
}

void QuitManager::ExitToLandingPage(const IGame& game, bool next) {
    const GameViewServices services = views_.Services<GameViewServices>();
    if (next && LeadsStraightOn(services.TutorialService(), game)) {
        // When no board comes back for the next position, control falls through to the map.
        if (auto board = views_.ApplicationServices().BoardService().GetBoard(game.Position() + 1)) {
            return services.PlayService().Reload(std::move(board));
        }
    }
    views_.Screens().ShowMenu(SubScreenType::Map);
}

// The comparison is strict: with a threshold of 5, level 4 leads on to level 5, but level 5 leads
// to the map.
bool LeadsStraightOn(const ITutorialService& tutorial, const IGame& game) {
    return game.Type() == GameType::RegularGame && !tutorial.DisableForceLoadNextLevel() &&
           game.Position() < tutorial.FTUEProvider().NoLandingPageBetweenLevels();
}

// With the same threshold of 5, level 5 still refuses and level 6 is the first to allow it. Other
// game types always may leave.
bool MayLeaveForMap(const ITutorialService& tutorial, const IGame& game) {
    return game.Type() != GameType::RegularGame ||
           game.Position() > tutorial.FTUEProvider().NoLandingPageBetweenLevels();
}

}  // namespace Vantor
