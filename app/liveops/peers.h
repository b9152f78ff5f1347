#pragma once

#include "app/common/contracts/service_slots.h"

namespace Vantor {

class AppProcess;
class IAddressableServiceCached;
class IAnalyticsService;
class AppStateService;
class IAppsFlyerService;
class IBoardService;
class ICarPlayerPrefsService;
class ICarViews;
class IChurnReturnService;
class IEndlessLevelsService;
class EntranceRegisterActionService;
class IEpisodeService;
class IGameStateService;
class InputService;
class IKestrelRageAnalytics;
class ILeaderboardService;
class ILevelScoreService;
class ILevelService;
class ILiveOpsService;
class IPlayService;
class IRewardRushTutorialService;
class IRewardService;
class RxService;
class ISettingsService;
class IStarRaceService;
class ITempEventsAnalytics;
class TimeService;
class ITranslationService;
class IUnlockService;
class IUpdateService;
class IWinStreakAnalytics;
struct StarRaceSlot;

/// What the live events and all their parts use. The game makes them after the economy and before the analytics,
/// the screens and the endless levels, which are found when they are used; the analytics may be absent.
struct LiveOpsPeers {
    LifetimeRef lifetime;
    AppProcess& process;
    IUpdateService& update;
    IGameStateService& state;
    ISettingsService& settings;
    TimeService& time;
    RxService& rx;
    ICarPlayerPrefsService& prefs;
    IBoardService& boards;
    EntranceRegisterActionService& entrance;
    IPlayService& play;
    ILevelService& levels;
    IUnlockService& unlocks;
    IRewardService& rewards;
    IRewardRushTutorialService& rewardRushTutorial;
    IStarRaceService& seasons;
    Late<ILiveOpsService> liveOps;
    Late<ILevelScoreService> scores;
    Late<IEpisodeService> episodes;
    Late<IChurnReturnService> churn;
    Late<IEndlessLevelsService> endless;
    Late<ILeaderboardService, StarRaceSlot> starRaceLeague;
    Late<AppStateService> appState;
    Late<IAddressableServiceCached> downloads;
    Late<ITranslationService> texts;
    Late<InputService> input;
    Late<ICarViews> views;
    Late<IAnalyticsService> analytics;
    Late<ITempEventsAnalytics> tempEvents;
    Late<IWinStreakAnalytics> winStreakAnalytics;
    Late<IKestrelRageAnalytics> kestrelAnalytics;
    Late<IAppsFlyerService> attribution;
};

}  // namespace Vantor
