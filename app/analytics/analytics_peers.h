/*
 * Bundles the app process, a lifetime reference and lookup handles for the services that analytics
 * reads. The constructor makes the handles from one ServiceSlots, and users resolve a handle when
 * they need it, either with Find, which can give null, or directly where the service has to exist.
 * The builder and the helpers each keep a copy of the bundle.
 */
#pragma once

#include "app/common/contracts/app_process.h"

namespace Vantor {

// Declarations suffice for the handles, so this header pulls in no service headers. A source file
// that calls through a peer has to include that service's contract, as analytics_helper.cpp does
// for the push and settings services.
class IAbTestService;
class IAdsService;
class IAnalyticsService;
class IApplication;
class IAppsFlyerService;
class IBoardService;
class ICarController;
class ICarFacebookService;
class ICarPlayerPrefsService;
class ICarViews;
class IChurnReturnService;
class ICurrencyService;
class IEndlessLevelsService;
class EventService;
class IFriendService;
class IFunnelService;
class IGameStateService;
class IItems;
class IKestrelRageAnalytics;
class ILevelScoreService;
class ILevelService;
class ILiveOpsService;
class IMapScreen;
class IOneSignalService;
class IPayerStatsService;
class IPlayService;
class IPlayerService;
class IPromoService;
class IRewardService;
class RxService;
class ISettingsService;
class ISpinService;
class ITempEventsAnalytics;
class TimeService;
class ITranslationService;
class ITutorialService;
class IUpdateService;
class IVersionService;
class IWinStreakAnalytics;
class ZEBWrapper;

/// What the events read. They describe the player and nearly the whole game around them (progress, the running level,
/// wallet and shop, live events, friends, attribution, the start), so they read most of its services. Those are made
/// after analytics, and the level editor's container has few of them: each is found when an event is written.
struct AnalyticsPeers {
    // Members are initialised in the order of their declaration, whatever the order of this list,
    // so keep the two alike. A new peer needs a known type, an entry here and a member below.
    AnalyticsPeers(const ServiceSlots& services, AppProcess& process)
        : process(process),
          life(services.Life()),
          app(services),
          rx(services),
          time(services),
          events(services),
          update(services),
          version(services),
          abTest(services),
          texts(services),
          settings(services),
          state(services),
          prefs(services),
          items(services),
          boards(services),
          levels(services),
          levelScores(services),
          endless(services),
          play(services),
          tutorials(services),
          rewards(services),
          payer(services),
          currency(services),
          ads(services),
          promotions(services),
          spin(services),
          liveOps(services),
          churn(services),
          player(services),
          friends(services),
          facebook(services),
          push(services),
          attribution(services),
          funnels(services),
          zeb(services),
          analytics(services),
          tempEvents(services),
          winStreak(services),
          kestrelRage(services),
          controller(services),
          views(services),
          map(services) {}

    /// The framework, the platform, the engine and the measurements.
    AppProcess& process;
    // Taken from the services at construction, unlike the handles below, which are resolved on
    // use.
    LifetimeRef life;

    Late<IApplication> app;
    Late<RxService> rx;
    Late<TimeService> time;
    Late<EventService> events;
    Late<IUpdateService> update;
    Late<IVersionService> version;
    Late<IAbTestService> abTest;
    Late<ITranslationService> texts;
    Late<ISettingsService> settings;

    // The service can be there before its game state is; AnalyticsUtilities::FindGameState checks
    // both.
    Late<IGameStateService> state;
    Late<ICarPlayerPrefsService> prefs;
    Late<IItems> items;
    Late<IBoardService> boards;
    Late<ILevelService> levels;
    Late<ILevelScoreService> levelScores;
    // While this is absent, NextEndlessLevel answers 1.
    Late<IEndlessLevelsService> endless;
    Late<IPlayService> play;
    Late<ITutorialService> tutorials;

    Late<IRewardService> rewards;
    // While this is absent, IsPayer answers false, so the ad cap is the one for non-payers.
    Late<IPayerStatsService> payer;
    Late<ICurrencyService> currency;
    Late<IAdsService> ads;
    Late<IPromoService> promotions;
    Late<ISpinService> spin;
    Late<ILiveOpsService> liveOps;
    Late<IChurnReturnService> churn;

    Late<IPlayerService> player;
    Late<IFriendService> friends;
    Late<ICarFacebookService> facebook;
    Late<IOneSignalService> push;
    Late<IAppsFlyerService> attribution;
    Late<IFunnelService> funnels;
    Late<ZEBWrapper> zeb;

    // AnalyticsService takes these peers in its own constructor, so it can be reached from here
    // only by a later lookup.
    Late<IAnalyticsService> analytics;
    // AnalyticsHelper returns what this handle and the next two resolve to from TempEvents,
    // WinStreak and KestrelRage.
    Late<ITempEventsAnalytics> tempEvents;
    Late<IWinStreakAnalytics> winStreak;
    Late<IKestrelRageAnalytics> kestrelRage;

    Late<ICarController> controller;
    Late<ICarViews> views;
    Late<IMapScreen> map;
};

}  // namespace Vantor
