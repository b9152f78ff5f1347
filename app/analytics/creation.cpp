/*
 * Gathers what the analytics' classes depend on from the service container, and creates the
 * events' own analytics in it. The two peer functions only read the container, while the last one
 * adds to it. Some peers are looked up at the moment of the call and others are wrapped in `Late`.
 */
#include "app/analytics/creation.h"

#include "app/analytics/live_ops_analytics.h"
#include "app/common/contracts/i_car_services.h"

namespace Vantor {

FunnelPeers FunnelPeersOf(const ICarServices& services) {
    // Designated initialisers have to follow the order in which the struct declares its members,
    // so a new peer goes in at its declared place.
    return {.storage = services.LocalStorageService(),
            .prefs = services.PlayerPrefs(),
            .state = services.GameStateService(),
            .levels = services.Find<ILevelService>(),
            .facebook = Late<ICarFacebookService>(services)};
}

AttributionPeers AttributionPeersOf(const ICarServices& services) {
    return {.process = services.Process(),
            .storage = services.LocalStorageService(),
            .prefs = services.PlayerPrefs(),
            .time = services.TimeService(),
            .zeb = Late<ZEBWrapper>(services),
            .continues = Late<IContinuesPlayService>(services),
            .state = Late<IGameStateService>(services),
            .levels = Late<ILevelService>(services),
            .play = Late<IPlayService>(services),
            .facebook = Late<ICarFacebookService>(services)};
}

void CreateEventAnalytics(ICarServices& services, const AnalyticsPeers& reads, IAgregateEventBuilder& events) {
    // The interface comes first and the class that implements it second; the five are given the
    // same peers and the same builder.
    services.Create<ITempEventsAnalytics, TempEventsAnalytics>(reads, events);
    services.Create<IWinStreakAnalytics, WinStreakAnalytics>(reads, events);
    services.Create<IKestrelRageAnalytics, KestrelRageAnalytics>(reads, events);
    services.Create<IProgressEventAnalytics, ProgressEventAnalytics>(reads, events);
    services.Create<IMassCompensationAnalytics, MassCompensationAnalytics>(reads, events);
}

}  // namespace Vantor
