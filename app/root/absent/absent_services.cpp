/*
 * Completes the service container with empty variants. Each line looks up one interface and
 * creates its variant only if the lookup finds nothing, so services already present stay as they
 * are and a second call adds nothing.
 */
#include "app/root/absent/absent_services.h"

#include "app/root/absent/empty_analytics.h"
#include "app/root/absent/empty_events.h"
#include "app/root/absent/empty_live_ops.h"
#include "app/root/absent/empty_shop.h"
#include "app/root/absent/empty_social.h"

namespace Vantor {
namespace {

// Tag tells apart several services of one interface and is void for those that have a single slot.
// It stands before the pack so that it can be named while the argument types are still deduced.
template <class Interface, class Empty, class Tag = void, class... Arguments>
void Add(ICarServices& services, Arguments&... arguments) {
    // Lookup and creation must use the same interface and tag; otherwise one slot could be judged
    // by what another holds.
    if (services.Find<Interface, Tag>() == nullptr) services.Create<Interface, Empty, Tag>(arguments...);
}

}  // namespace

void AddAbsentServices(ICarServices& services) {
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
    Add<IPlayerStatsService, EmptyPlayerStatsService>(services);
    Add<IMassCompensationService, EmptyMassCompensationService>(services);
    Add<INameService, EmptyNameService>(services);
    Add<ICurrencyService, EmptyCurrencyService>(services);
    Add<IPaymentHistoryService, EmptyPaymentHistoryService>(services);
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
    // The leaderboard and the fake players have two slots each. Without the tags, the second Add
    // would find the variant made by the first and leave its own slot empty.
    Add<ILeaderboardService, EmptyLeaderboardService, GrandPrixSlot>(services);
    Add<ILeaderboardService, EmptyLeaderboardService, StarRaceSlot>(services);
    Add<IFakePlayersService, EmptyFakePlayersService, GrandPrixSlot>(services);
    Add<IFakePlayersService, EmptyFakePlayersService, StarRaceSlot>(services);
}

}  // namespace Vantor
