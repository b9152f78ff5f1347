#pragma once

#include "app/common/contracts/i_car_services.h"
#include "tests/app/support/absent/empty_analytics.h"
#include "tests/app/support/absent/empty_events.h"
#include "tests/app/support/absent/empty_live_ops.h"
#include "tests/app/support/absent/empty_shop.h"
#include "tests/app/support/absent/empty_social.h"

namespace Vantor {

namespace Absent {

template <class Interface, class Empty, class Tag = void>
void Add(ICarServices& services) {
    if (services.Find<Interface, Tag>() == nullptr) services.Create<Interface, Empty, Tag>();
}

}  // namespace Absent

/// Gives each live-op, shop and social service that a test leaves out its `Empty…` stand-in, so that a test about
/// something else need not build them. A slot that holds a service keeps it; a test that wants a real one in a slot
/// that this filled replaces the stand-in, and one that wants a stand-in to answer otherwise derives from it.
inline void AddAbsentServices(ICarServices& services) {
    using Absent::Add;
    Add<IPurchaseService, EmptyPurchaseService>(services);
    Add<IPlayerService, EmptyPlayerService>(services);
    Add<IAdsService, EmptyAdsService>(services);
    Add<IFriendService, EmptyFriendService>(services);
    Add<IAvatarService, EmptyAvatarService>(services);
    Add<ICarFacebookService, EmptyFacebookService>(services);
    Add<IRequestService, EmptyRequestService>(services);
    Add<IPayerStatsService, EmptyPayerStatsService>(services);
    Add<IChurnReturnService, EmptyChurnReturnService>(services);
    Add<IPromoService, EmptyPromoService>(services);
    Add<IMassCompensationService, EmptyMassCompensationService>(services);
    Add<INameService, EmptyNameService>(services);
    Add<ICurrencyService, EmptyCurrencyService>(services);
    Add<IStoreService, EmptyStoreService>(services);
    Add<IAppleIdService, EmptyAppleIdService>(services);
    Add<ISocialService, EmptySocialService>(services);
    Add<IRewardRushTutorialService, EmptyRewardRushTutorialService>(services);
    Add<IStarRaceService, EmptyStarRaceService>(services);
    Add<ILiveOpsService, EmptyLiveOpsService>(services);
    Add<ITempEventsAnalytics, EmptyTempEventsAnalytics>(services);
    Add<IWinStreakAnalytics, EmptyWinStreakAnalytics>(services);
    Add<IKestrelRageAnalytics, EmptyKestrelRageAnalytics>(services);
    Add<IProgressEventAnalytics, EmptyProgressEventAnalytics>(services);
    Add<IMassCompensationAnalytics, EmptyMassCompensationAnalytics>(services);
    Add<IOfferWatchService, EmptyOfferWatchService>(services);
    Add<ILeaderboardService, EmptyLeaderboardService, GrandPrixSlot>(services);
    Add<ILeaderboardService, EmptyLeaderboardService, StarRaceSlot>(services);
    Add<IFakePlayersService, EmptyFakePlayersService, GrandPrixSlot>(services);
    Add<IFakePlayersService, EmptyFakePlayersService, StarRaceSlot>(services);
}

}  // namespace Vantor
