/*
 * Gathers from the container what the live events depend on, and creates the reward rush tutorial
 * service. Dependencies are passed in two ways: as a direct reference, fetched while the function
 * runs, or wrapped in `Late`, which is handed the container instead of the service. The tutorial
 * comes first in the creation order, since the peers built afterwards fetch it directly.
 */
#include "app/liveops/creation.h"

#include "app/common/contracts/i_car_services.h"
#include "app/liveops/board_events/reward_rush_tutorial.h"
#include "app/state/contracts/i_car_player_prefs_service.h"

namespace Vantor {

// The tutorial and the live ops refer to each other. The tutorial's side of that cycle is the
// `Late` one, so it can be built before `ILiveOpsService` exists; a direct reference here would
// leave no workable order. Designated initializers must keep the order in which `Peers` declares
// its fields.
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

// Creates nothing, as the const container shows. Each service fetched directly, from `update` to
// `seasons`, has to be in the container before this call; moving one of the `Late` entries to a
// direct fetch adds a new demand on the creation order. `starRaceLeague` also names a slot,
// because `ILeaderboardService` alone does not say which leaderboard is meant.
LiveOpsPeers LiveOpsPeersOf(const ICarServices& services) {
    return {.lifetime = services.Life(),
            .process = services.Process(),
            .update = services.UpdateService(),
            .state = services.GameStateService(),
            .settings = services.SettingsService(),
            .time = services.TimeService(),
            .rx = services.Rx(),
            .prefs = services.PlayerPrefs(),
            .boards = services.BoardService(),
            .entrance = services.EntranceRegisterActionsService(),
            .play = services.PlayService(),
            .levels = services.LevelService(),
            .unlocks = services.UnlockService(),
            .rewards = services.RewardService(),
            .rewardRushTutorial = services.RewardRushTutorial(),
            .seasons = services.StarRaceService(),
            .liveOps = Late<ILiveOpsService>(services),
            .scores = Late<ILevelScoreService>(services),
            .episodes = Late<IEpisodeService>(services),
            .churn = Late<IChurnReturnService>(services),
            .endless = Late<IEndlessLevelsService>(services),
            .starRaceLeague = Late<ILeaderboardService, StarRaceSlot>(services),
            .appState = Late<AppStateService>(services),
            .downloads = Late<IAddressableServiceCached>(services),
            .texts = Late<ITranslationService>(services),
            .input = Late<InputService>(services),
            .views = Late<ICarViews>(services),
            .analytics = Late<IAnalyticsService>(services),
            .tempEvents = Late<ITempEventsAnalytics>(services),
            .winStreakAnalytics = Late<IWinStreakAnalytics>(services),
            .kestrelAnalytics = Late<IKestrelRageAnalytics>(services),
            .attribution = Late<IAppsFlyerService>(services)};
}

}  // namespace Vantor
