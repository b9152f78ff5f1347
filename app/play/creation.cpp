/*
 * Wires up the level economy's services, and gathers the peers for the classes that play a level.
 * A Create function has the container make one implementation under its interface; a PeersOf
 * function only fills a struct. A peer written as services.X() is asked for while the function
 * runs, so that service must be available by then. A peer written as Late is given the container,
 * or in one case its Process(), and its accessor is not called here. The direct calls therefore
 * fix an order of steps: level, unlock, boost, reward, with life also before reward.
 */
#include "app/play/creation.h"

#include "app/common/contracts/i_car_services.h"
#include "app/play/economy/boost_service.h"
#include "app/play/economy/fuel_service.h"
#include "app/play/economy/life_service.h"
#include "app/play/economy/reward_service.h"
#include "app/play/progress/endless_levels_service.h"
#include "app/play/progress/level_service.h"
#include "app/play/progress/unlock_service.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

namespace {

// Shared by the map's endless cycle and the grand prix one, so a peer added here reaches both.
// What tells the two services apart is the class and slot given to Create, not these peers.
EndlessLevelsCycle::Peers EndlessPeersOf(const ICarServices& services) {
    // State, settings and boards are fetched at once. The league is looked up with GrandPrixSlot
    // even for the plain endless service, because both get the same struct.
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

// Asks directly for none of the economy's services: lives, fuel, levels, scores and both endless
// cycles all go in as Late, so this call adds no ordering against the Create functions for them.
PlayPeers PlayPeersOf(const ICarServices& services) {
    // Designated initializers must follow the order in which PlayPeers declares its fields. A
    // field left out takes its default initializer or an empty value without an error, unless it
    // is a reference, so a new peer has to be added here as well. The two IEndlessLevelsService
    // entries differ only by GrandPrixSlot; without it both would name the same lookup.
    return {.lifetime = services.Life(),
            .clock = services.Platform().Clock(),
            .state = services.GameStateService(),
            .settings = services.SettingsService(),
            .prefs = services.PlayerPrefs(),
            .appState = services.AppStateService(),
            .intro = Late<IIntroAnimation>(services),
            .outro = Late<IOutroAnimation>(services),
            .continues = Late<IContinuesController>(services),
            .games = Late<IGameService>(services),
            .boards = Late<IBoardService>(services),
            .episodes = Late<IEpisodeService>(services),
            .items = Late<IItemService>(services),
            .lives = Late<ILifeService>(services),
            .fuel = Late<IFuelService>(services),
            .levels = Late<ILevelService>(services),
            .scores = Late<ILevelScoreService>(services),
            .endless = Late<IEndlessLevelsService>(services),
            .grandPrixEndless = Late<IEndlessLevelsService, GrandPrixSlot>(services),
            .liveOps = Late<ILiveOpsService>(services),
            .analytics = Late<IAnalyticsService>(services),
            .framework = Late<ZFramework>(services.Process()),
            .funnel = Late<IFunnelService>(services),
            .attribution = Late<IAppsFlyerService>(services),
            .screens = Late<IGameScreens>(services),
            .views = Late<ICarViews>(services),
            .map = Late<IMapScreen>(services)};
}

// The only one of these functions in which every peer is Late, so calling it fetches no service
// from the container.
SeedsProvider::Peers SeedsPeersOf(const ICarServices& services) {
    return {.time = Late<TimeService>(services),
            .storage = Late<ILocalStorageService>(services),
            .state = Late<IGameStateService>(services),
            .churn = Late<IChurnReturnService>(services),
            .episodes = Late<IEpisodeService>(services),
            .levels = Late<ILevelService>(services)};
}

// Takes the narrower IApplicationServices so that a caller without an ICarServices can use it too.
// A new peer must therefore come from that interface or be passed as Late, as the game's own views
// and live ops are.
StagePeers LevelAnimationPeersOf(const IApplicationServices& services) {
    return {.lifetime = services.Life(),
            .scene = services.GetScene(),
            .random = services.Platform().Random(),
            .rx = services.Rx(),
            .settings = services.SettingsService(),
            .texts = services.TranslationService(),
            .tweens = services.TweenService(),
            .banners = services.ViewAnimationService(),
            .games = Late<IGameService>(services),
            .audio = Late<AudioService>(services),
            .effects = Late<ICarAnimationService>(services),
            .liveOps = Late<ILiveOpsService>(services),
            .views = Late<ICarViews>(services),
            .analytics = Late<IAnalyticsService>(services)};
}

// Comes before the unlock and boost steps, which both ask for LevelService() directly.
void CreateLevelService(ICarServices& services) {
    // Scores, episodes and coins are Late, so this step does not need them to exist first.
    // Changing one of them to a direct call would add a new constraint on the creation order.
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

// Needs the level service already made, and has to precede the boost step, which asks for
// UnlockService() directly.
void CreateUnlockService(ICarServices& services) {
    services.Create<IUnlockService, UnlockService>(services.Life(),
                                                   UnlockService::Peers{.levels = services.LevelService(),
                                                                        .state = services.GameStateService(),
                                                                        .settings = services.SettingsService(),
                                                                        .update = services.UpdateService(),
                                                                        .reports = ReportPeers(services)});
}

// Must run before the reward step, which takes LifeService() directly. Coins and items stay Late,
// so neither has to be made before the lives.
void CreateLifeService(ICarServices& services) {
    services.Create<ILifeService, LifeService>(services.Life(),
                                               LifeService::Peers{.settings = services.SettingsService(),
                                                                  .state = services.GameStateService(),
                                                                  .time = services.TimeService(),
                                                                  .coins = Late<ICoinsService>(services),
                                                                  .items = Late<IItemService>(services),
                                                                  .reports = ReportPeers(services)});
}

// Sits in the middle of the longest chain of direct peers: it needs levels and unlocks, unlocks
// need levels, and rewards need this service.
void CreateBoostService(ICarServices& services) {
    services.Create<IBoostService, BoostService>(services.Life(),
                                                 BoostService::Peers{.levels = services.LevelService(),
                                                                     .state = services.GameStateService(),
                                                                     .settings = services.SettingsService(),
                                                                     .unlocks = services.UnlockService(),
                                                                     .coins = Late<ICoinsService>(services),
                                                                     .reports = ReportPeers(services)});
}

// Lives, boosts and items are direct peers, so all three come first. Fuel is Late, which lets the
// fuel step follow this one.
void CreateRewardService(ICarServices& services) {
    // Unlike the other services made here, this one gets no services.Life() argument; its
    // constructor receives the peers alone.
    services.Create<IRewardService, RewardService>(RewardService::Peers{.lives = services.LifeService(),
                                                                        .boosts = services.BoostService(),
                                                                        .items = services.ItemService(),
                                                                        .coins = Late<ICoinsService>(services),
                                                                        .fuel = Late<IFuelService>(services),
                                                                        .liveOps = Late<ILiveOpsService>(services)});
}

// Has the same direct peers as the life service, but no items peer. No other function here asks
// for FuelService() directly, so its place among these steps is free as far as they are concerned.
void CreateFuelService(ICarServices& services) {
    services.Create<IFuelService, FuelService>(services.Life(),
                                               FuelService::Peers{.settings = services.SettingsService(),
                                                                  .state = services.GameStateService(),
                                                                  .time = services.TimeService(),
                                                                  .coins = Late<ICoinsService>(services),
                                                                  .reports = ReportPeers(services)});
}

// Registered without a slot, so a plain Late<IEndlessLevelsService> lookup, as in PlayPeersOf,
// means this one.
void CreateEndlessLevelsService(ICarServices& services) {
    services.Create<IEndlessLevelsService, EndlessLevelsService>(services.Life(), EndlessPeersOf(services));
}

// Makes a second service under the same interface as the step above. The slot here and the one in
// PlayPeersOf's grandPrixEndless must stay the same, or the lookup would name a different entry
// from the one created.
void CreateGrandPrixEndlessLevelService(ICarServices& services) {
    services.Create<IEndlessLevelsService, GrandPrixEndlessLevelService, GrandPrixSlot>(services.Life(),
                                                                                        EndlessPeersOf(services));
}

}  // namespace Vantor
