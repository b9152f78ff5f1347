#include "app/liveops/creation.h"

#include "app/common/contracts/i_car_services.h"
#include "app/liveops/board_events/reward_rush_tutorial.h"
#include "app/state/contracts/i_car_player_prefs_service.h"

namespace Vantor {

void CreateRewardRushTutorialService(ICarServices& services) {
    services.Create<IRewardRushTutorialService, RewardRushTutorialService>(
        services.Life(), RewardRushTutorialService::Peers{.update = services.UpdateService(),
                                                          .state = services.GameStateService(),
                                                          .settings = services.SettingsService(),
                                                          .prefs = services.PlayerPrefs(),
                                                          .time = services.TimeService(),
                                                          .unlocks = services.UnlockService(),
                                                          .liveOps = Late<ILiveOpsService>(services),
                                                          .analytics = Late<ITempEventsAnalytics>(services)});
}

}  // namespace Vantor
