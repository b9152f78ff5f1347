/*
 * Collects from the container what the game state and board services are built with. A peer read
 * directly must exist by then; one wrapped in Late may be made afterwards.
 */
#include "app/state/creation.h"

#include "app/common/contracts/i_car_services.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

GameStateService::Peers GameStatePeersOf(const ICarServices& services) {
    return {.app = services.App(),
            .rx = services.Rx(),
            .time = services.TimeService(),
            .prefs = services.PlayerPrefs(),
            .settings = services.SettingsService(),
            .boards = Late<IBoardService>(services),
            .coins = Late<ICoinsService>(services),
            .abTest = Late<IAbTestService>(services),
            .analytics = Late<IAnalyticsService>(services),
            .social = Late<ISocialService>(services)};
}

// Takes the game state service directly, so that one has to be made first. It holds its boards as
// Late, which keeps the two from needing each other at construction.
BoardService::Peers BoardPeersOf(const ICarServices& services) {
    return {.settings = services.SettingsService(),
            .state = services.GameStateService(),
            .prefs = services.PlayerPrefs(),
            .random = services.Platform().Random(),
            .data = Late<IBoardsDataService>(services),
            .episodes = Late<IEpisodeService>(services),
            .abTest = Late<IAbTestService>(services)};
}

}  // namespace Vantor
