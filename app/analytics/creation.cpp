#include "app/analytics/creation.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

FunnelPeers FunnelPeersOf(const ICarServices& services) {
    return {.storage = services.LocalStorageService(),
            .prefs = services.PlayerPrefs(),
            .state = services.GameStateService(),
            .levels = services.Find<ILevelService>(),
            .facebook = Late<ICarFacebookService>(services)};
}

}  // namespace Vantor
