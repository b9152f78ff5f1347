#include "app/play/creation.h"

#include "app/common/contracts/i_car_services.h"
#include "app/play/economy/boost_service.h"
#include "app/play/economy/fuel_service.h"
#include "app/play/economy/life_service.h"
#include "app/play/economy/reward_service.h"
#include "app/play/progress/endless_levels_service.h"
#include "app/play/progress/level_service.h"
#include "app/play/progress/unlock_service.h"

namespace Vantor {

namespace {

EndlessLevelsCycle::Peers EndlessPeersOf(const ICarServices& services) {
    return {.state = services.GameStateService(),
            .settings = services.SettingsService(),
            .boards = services.BoardService(),
            .episodes = Late<IEpisodeService>(services),
            .scores = Late<ILevelScoreService>(services),
            .coins = Late<ICoinsService>(services),
            .liveOps = Late<ILiveOpsService>(services),
            .play = Late<IPlayService>(services),
            .map = Late<IMapScreen>(services),
            .grandPrixLeague = Late<ILeaderboardService, GrandPrixSlot>(services)};
}

}  // namespace

void CreateLevelService(ICarServices& services) {
    services.Create<ILevelService, LevelService>(
        services.Life(), LevelService::Peers{.entrance = services.EntranceRegisterActionsService(),
                                             .update = services.UpdateService(),
                                             .state = services.GameStateService(),
                                             .settings = services.SettingsService(),
                                             .boards = services.BoardService(),
                                             .scores = Late<ILevelScoreService>(services),
                                             .episodes = Late<IEpisodeService>(services),
                                             .coins = Late<ICoinsService>(services),
                                             .liveOps = Late<ILiveOpsService>(services),
                                             .version = Late<IVersionService>(services),
                                             .map = Late<IMapScreen>(services)});
}

void CreateUnlockService(ICarServices& services) {
    services.Create<IUnlockService, UnlockService>(services.Life(),
                                                   UnlockService::Peers{.levels = services.LevelService(),
                                                                        .state = services.GameStateService(),
                                                                        .settings = services.SettingsService(),
                                                                        .update = services.UpdateService(),
                                                                        .reports = ReportPeers(services)});
}

void CreateLifeService(ICarServices& services) {
    services.Create<ILifeService, LifeService>(services.Life(),
                                               LifeService::Peers{.settings = services.SettingsService(),
                                                                  .state = services.GameStateService(),
                                                                  .time = services.TimeService(),
                                                                  .coins = Late<ICoinsService>(services),
                                                                  .items = Late<IItemService>(services),
                                                                  .reports = ReportPeers(services)});
}

void CreateBoostService(ICarServices& services) {
    services.Create<IBoostService, BoostService>(services.Life(),
                                                 BoostService::Peers{.levels = services.LevelService(),
                                                                     .state = services.GameStateService(),
                                                                     .settings = services.SettingsService(),
                                                                     .unlocks = services.UnlockService(),
                                                                     .coins = Late<ICoinsService>(services),
                                                                     .reports = ReportPeers(services)});
}

void CreateRewardService(ICarServices& services) {
    services.Create<IRewardService, RewardService>(RewardService::Peers{.lives = services.LifeService(),
                                                                        .boosts = services.BoostService(),
                                                                        .items = services.ItemService(),
                                                                        .coins = Late<ICoinsService>(services),
                                                                        .fuel = Late<IFuelService>(services),
                                                                        .liveOps = Late<ILiveOpsService>(services)});
}

void CreateFuelService(ICarServices& services) {
    services.Create<IFuelService, FuelService>(services.Life(),
                                               FuelService::Peers{.settings = services.SettingsService(),
                                                                  .state = services.GameStateService(),
                                                                  .time = services.TimeService(),
                                                                  .coins = Late<ICoinsService>(services),
                                                                  .reports = ReportPeers(services)});
}

void CreateEndlessLevelsService(ICarServices& services) {
    services.Create<IEndlessLevelsService, EndlessLevelsService>(services.Life(), EndlessPeersOf(services));
}

void CreateGrandPrixEndlessLevelService(ICarServices& services) {
    services.Create<IEndlessLevelsService, GrandPrixEndlessLevelService, GrandPrixSlot>(services.Life(),
                                                                                        EndlessPeersOf(services));
}

}  // namespace Vantor
