#pragma once

#include <type_traits>

#include "app/common/contracts/event_analytics.h"
#include "app/common/contracts/service_slots.h"

namespace Vantor {

class CommunicationService;
class ElementsTransformService;
class IAbTestService;
class IAddressableServiceCached;
class IAdsService;
class IAppleIdService;
class IAvatarService;
class ICarController;
class ICarFacebookService;
class ICarServices;
class ICoinsService;
class IEndlessLevelsService;
class EntranceRegisterActionService;
class IEpisodeService;
class IFriendService;
class IFuelService;
class IGameScreens;
class GeastureService;
class InputService;
class IIosPromptService;
class ILeaderboardService;
class ILevelScoreService;
class ILevelService;
class ILifeService;
class ILiveOpsService;
class IMapScreen;
class IMassCompensationService;
class MeasureService;
class INameService;
class IOfferWatchService;
class IPlayService;
class IPlayerService;
class IPromoService;
class IPurchaseService;
class IRequestService;
class IRestartable;
class IRewardRushTutorialService;
class IRewardService;
class ISocialService;
class ISpinService;
class IStarRaceService;
class IStartManager;
class IStoreService;
class ISupportService;
class ITutorialService;
class IVersionService;
class ZEBWrapper;
class ReviewService;

/// The accessors of `ICarServices` that some feature's views use, declared apart from the container. A feature's list
/// of the services that its views use derives from it privately and names the accessors that it offers with `using`,
/// so that a view sees those and includes nothing of the container. An accessor goes here when a list first offers it.
class CarServiceAccessors {
public:
    explicit CarServiceAccessors(ICarServices& services) : services_(services) {}

protected:
    // foundation/
    ICarController& Controller() const;
    Vantor::EntranceRegisterActionService& EntranceRegisterActionsService() const;
    Vantor::GeastureService& GeastureService() const;
    Vantor::InputService& InputService() const;
    Vantor::MeasureService& MeasureService() const;
    IRestartable& RestartService() const;

    // framework/
    Vantor::ZEBWrapper& ZEB() const;

    // state/
    IEpisodeService& EpisodeService() const;

    // startup/
    IAbTestService& AbTest() const;
    ISupportService& SupportService() const;
    IVersionService& Version() const;

    // analytics/
    /// An event's analytics, by the interface under which `app/root/car_services.cpp` makes it.
    template <class Analytics>
    Analytics& EventAnalytics() const {
        static_assert(std::is_base_of_v<IEventAnalytics, Analytics>,
                      "an event's analytics interface derives from IEventAnalytics; no other service is had by type");
        return Slots().Get<Analytics>();
    }

    // assets/
    IAddressableServiceCached& AddressableService() const;
    Vantor::ElementsTransformService& ElementsTransformService() const;

    // hud/
    IStartManager& StartManager() const;
    IGameScreens& ViewService() const;

    // map/
    IMapScreen& MapService() const;

    // play/
    ICoinsService& Coins() const;
    IEndlessLevelsService& EndlessLevels() const;
    IEndlessLevelsService& GrandPrixEndlessLevels() const;
    IFuelService& Fuel() const;
    ILevelScoreService& LevelScore() const;
    ILevelService& LevelService() const;
    ILifeService& LifeService() const;
    IPlayService& PlayService() const;
    IRewardService& RewardService() const;

    // tutorial/
    IRewardRushTutorialService& RewardRushTutorial() const;
    ITutorialService& TutorialService() const;

    // liveops/
    ILeaderboardService& GrandPrixLeaderboardService() const;
    ILiveOpsService& LiveOps() const;
    IMassCompensationService& MassCompensation() const;
    ILeaderboardService& StarRaceLeaderboardService() const;
    IStarRaceService& StarRaceService() const;

    // shop/
    IAdsService& Ads() const;
    IOfferWatchService& OfferWatchService() const;
    IPromoService& PromoService() const;
    IPurchaseService& Purchase() const;
    Vantor::ReviewService& ReviewService() const;
    ISpinService& SpinService() const;
    IStoreService& StoreService() const;

    // social/
    IAppleIdService& AppleIdService() const;
    IAvatarService& AvatarService() const;
    Vantor::CommunicationService& CommunicationService() const;
    ICarFacebookService& FacebookService() const;
    IFriendService& FriendService() const;
    IIosPromptService& IosPromptService() const;
    INameService& NameService() const;
    IPlayerService& PlayerService() const;
    IRequestService& RequestService() const;
    ISocialService& SocialService() const;

private:
    const ServiceSlots& Slots() const;

    ICarServices& services_;
};

}  // namespace Vantor
