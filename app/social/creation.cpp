/*
 * Gathers what the friend network's sign-in needs from the container. The first six peers are
 * references fetched during the call, so the container must have them by then; the other eight are
 * `Late` slots made from the container itself. The initializers must keep the field order of
 * `FacebookPeers`.
 */
#include "app/social/creation.h"

#include "app/common/contracts/i_car_services.h"
#include "app/state/contracts/i_car_player_prefs_service.h"

namespace Vantor {

FacebookPeers FacebookPeersOf(const ICarServices& services) {
    return {.state = services.GameStateService(),
            .settings = services.SettingsService(),
            .prefs = services.PlayerPrefs(),
            .time = services.TimeService(),
            .events = services.EventService(),
            .rx = services.Rx(),
            .http = Late<IHttpService>(services),
            .app = Late<IApplication>(services),
            .rewards = Late<IRewardService>(services),
            .analytics = Late<IAnalyticsService>(services),
            .players = Late<IPlayerService>(services),
            .friends = Late<IFriendService>(services),
            .requests = Late<IRequestService>(services),
            .cloud = Late<IZEBGameStateProvider>(services)};
}

}  // namespace Vantor
