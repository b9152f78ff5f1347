#pragma once

#include "app/common/contracts/service_slots.h"

namespace Engine {
class IClock;
}  // namespace Engine

namespace Vantor {

class IAnalyticsService;
class AppStateService;
class IAppsFlyerService;
class IBoardService;
class ICarPlayerPrefsService;
class ICarViews;
class IContinuesController;
class IEndlessLevelsService;
class IEpisodeService;
class IFuelService;
class IFunnelService;
class IGameScreens;
class IGameService;
class IGameStateService;
class IIntroAnimation;
class IItemService;
class ILevelScoreService;
class ILevelService;
class ILifeService;
class ILiveOpsService;
class IMapScreen;
class IOutroAnimation;
class ISettingsService;
class ZFramework;
struct GrandPrixSlot;

/// What the play service, its managers and their loggers use. The game makes them after the state and the level's
/// animations, and before the boards, the level's services, the economy, the live events, the analytics and the
/// screens; the analytics (and with them the framework's sinks), the funnels, the attribution and the map may be
/// absent, and so may the animations and the continues in a container that plays no level.
struct PlayPeers {
    LifetimeRef lifetime;
    Engine::IClock& clock;
    IGameStateService& state;
    ISettingsService& settings;
    ICarPlayerPrefsService& prefs;
    AppStateService& appState;
    Late<IIntroAnimation> intro;
    Late<IOutroAnimation> outro;
    Late<IContinuesController> continues;
    Late<IGameService> games;
    Late<IBoardService> boards;
    Late<IEpisodeService> episodes;
    Late<IItemService> items;
    Late<ILifeService> lives;
    Late<IFuelService> fuel;
    Late<ILevelService> levels;
    Late<ILevelScoreService> scores;
    Late<IEndlessLevelsService> endless;
    Late<IEndlessLevelsService, GrandPrixSlot> grandPrixEndless;
    Late<ILiveOpsService> liveOps;
    Late<IAnalyticsService> analytics;
    Late<ZFramework> framework;  // the analytics' sinks
    Late<IFunnelService> funnel;
    Late<IAppsFlyerService> attribution;
    Late<IGameScreens> screens;
    Late<ICarViews> views;
    Late<IMapScreen> map;
};

}  // namespace Vantor
