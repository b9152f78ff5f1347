/*
 * Extends the shared container with the slots that only the game uses. Each accessor is a lookup
 * by interface, and by tag where one interface has several services, so the type and tag used to
 * fill a slot must match those used here. Nothing is cached: a caller that asks again sees a
 * replaced service, while one that kept the reference still holds the old one. Services are
 * destroyed newest first, so a destructor can still reach peers made before its own service but
 * not those made after it.
 */
#pragma once

#include "app/common/contracts/i_application_services.h"

namespace Vantor {

// As in the base header, only references to these types are handed out, so a change in a service's
// own header does not rebuild whoever includes just this one.
class CommunicationService;
class ElementsTransformService;
class IAbTestService;
class IAddressableServiceCached;
class IAdsService;
class IAppleIdService;
class IAvatarService;
class ICarController;
class ICarFacebookService;
class ICarViews;
class IChurnReturnService;
class ICloudProfile;
class ICoinsService;
class ICollectableController;
class IContinuesController;
class IContinuesPlayService;
class ICurrencyService;
class IEndlessLevelsService;
class EntranceRegisterActionService;
class IEpisodeService;
class IFakePlayersService;
class IFriendService;
class IFuelService;
class IFunnelService;
class IGameScreens;
class GeastureService;
class InputService;
class IIntroAnimation;
class IIosPromptService;
class IKestrelRageService;
class ILeaderboardService;
class ILevelScoreService;
class ILevelService;
class ILifeService;
class ILiveOpsService;
class ILiveOpsViewController;
class IMapScreen;
class IMassCompensationService;
class MeasureService;
class INameService;
class IOfferWatchService;
class IOneSignalService;
class IOutroAnimation;
class IPlayService;
class IPlayerService;
class IPromoService;
class IPurchaseService;
class IRequestService;
class ResourcesService;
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
class ITutorials;
class IVersionService;
class IZEBGameStateProvider;
class ZEBWrapper;
class PopupOrderService;
class ReviewService;

// Tags for the interfaces that the container holds twice.
struct GrandPrixSlot;
// A tag needs no definition: it is only a template argument that makes `SlotOf` a different
// function, with a slot number of its own. No object of it is created.
struct StarRaceSlot;

/// Every service of the game.
class ICarServices : public IApplicationServices {
public:
    using IApplicationServices::IApplicationServices;

    // foundation/
    ICarController& Controller() const { return Get<ICarController>(); }
    // Like the other accessors, this is const but returns a mutable service: the container's
    // constness covers its table of slots, not the objects that the slots point to.
    Vantor::EntranceRegisterActionService& EntranceRegisterActionsService() const {
        return Get<Vantor::EntranceRegisterActionService>();
    }
    Vantor::GeastureService& GeastureService() const { return Get<Vantor::GeastureService>(); }
    Vantor::InputService& InputService() const { return Get<Vantor::InputService>(); }
    Vantor::MeasureService& MeasureService() const { return Get<Vantor::MeasureService>(); }
    Vantor::PopupOrderService& PopupOrderService() const { return Get<Vantor::PopupOrderService>(); }
    // The lookup goes by `IRestartable` exactly. A service that implements it but was added under
    // another interface is not found here, since each slot is tied to one type and base classes
    // are not searched.
    IRestartable& RestartService() const { return Get<IRestartable>(); }

    // framework/
    Vantor::ZEBWrapper& ZEB() const { return Get<Vantor::ZEBWrapper>(); }

    // state/
    ICloudProfile& CloudProfile() const { return Get<ICloudProfile>(); }
    IEpisodeService& EpisodeService() const { return Get<IEpisodeService>(); }
    // A different slot from the inherited `GameStateService`, whose key is `IGameStateService`.
    // Filling one leaves the other empty.
    IZEBGameStateProvider& ZEBGameStateProvider() const { return Get<IZEBGameStateProvider>(); }

    // startup/
    IAbTestService& AbTest() const { return Get<IAbTestService>(); }
    IKestrelRageService& KestrelRageService() const { return Get<IKestrelRageService>(); }
    ISupportService& SupportService() const { return Get<ISupportService>(); }
    IVersionService& Version() const { return Get<IVersionService>(); }

    // analytics/
    IFunnelService& FunnelService() const { return Get<IFunnelService>(); }

    // assets/
    IAddressableServiceCached& AddressableService() const { return Get<IAddressableServiceCached>(); }
    Vantor::ElementsTransformService& ElementsTransformService() const {
        return Get<Vantor::ElementsTransformService>();
    }
    Vantor::ResourcesService& Resources() const { return Get<Vantor::ResourcesService>(); }

    // ui/
    ICarViews& Views() const { return Get<ICarViews>(); }

    // game/
    IContinuesController& Continues() const { return Get<IContinuesController>(); }

    // hud/
    IStartManager& StartManager() const { return Get<IStartManager>(); }
    // The key is `IGameScreens`; the method's name plays no part in the lookup. An error for an
    // empty slot names the interface, so search for that and not for `ViewService`.
    IGameScreens& ViewService() const { return Get<IGameScreens>(); }

    // map/
    IMapScreen& MapService() const { return Get<IMapScreen>(); }

    // play/
    ICoinsService& Coins() const { return Get<ICoinsService>(); }
    // Separate from `Continues`, which looks up `IContinuesController`: the two slots are filled
    // and replaced independently.
    IContinuesPlayService& ContinuesPlayService() const { return Get<IContinuesPlayService>(); }
    IEndlessLevelsService& EndlessLevels() const { return Get<IEndlessLevelsService>(); }
    // The same interface as `EndlessLevels`, in a second slot: that one uses the default tag
    // `void`, this one `GrandPrixSlot`. Mind the order of template arguments when filling it.
    // `Add`, `Get` and `Find` take the tag second, but `Create` and `Replace` take it third, after
    // the concrete class, as in `Create<IEndlessLevelsService, Service, GrandPrixSlot>`.
    IEndlessLevelsService& GrandPrixEndlessLevels() const { return Get<IEndlessLevelsService, GrandPrixSlot>(); }
    IFuelService& Fuel() const { return Get<IFuelService>(); }
    IIntroAnimation& Intro() const { return Get<IIntroAnimation>(); }
    ILevelScoreService& LevelScore() const { return Get<ILevelScoreService>(); }
    ILevelService& LevelService() const { return Get<ILevelService>(); }
    ILifeService& LifeService() const { return Get<ILifeService>(); }
    IOutroAnimation& Outro() const { return Get<IOutroAnimation>(); }
    IPlayService& PlayService() const { return Get<IPlayService>(); }
    IRewardService& RewardService() const { return Get<IRewardService>(); }

    // tutorial/
    IRewardRushTutorialService& RewardRushTutorial() const { return Get<IRewardRushTutorialService>(); }
    ITutorials& Tutorials() const { return Get<ITutorials>(); }
    ITutorialService& TutorialService() const { return Get<ITutorialService>(); }

    // liveops/
    IChurnReturnService& ChurnReturnService() const { return Get<IChurnReturnService>(); }
    ICollectableController& Collectables() const { return Get<ICollectableController>(); }
    // Both accessors for `IFakePlayersService` are tagged. A bare `Get<IFakePlayersService>()`
    // reads a third slot, the one for `void`, and throws unless something was added there without
    // a tag.
    IFakePlayersService& GGPFakePlayersService() const { return Get<IFakePlayersService, GrandPrixSlot>(); }
    // A `Late` for this service needs the tag too, as `Late<ILeaderboardService, GrandPrixSlot>`,
    // or it looks in the untagged slot.
    ILeaderboardService& GrandPrixLeaderboardService() const { return Get<ILeaderboardService, GrandPrixSlot>(); }
    ILiveOpsService& LiveOps() const { return Get<ILiveOpsService>(); }
    IMassCompensationService& MassCompensation() const { return Get<IMassCompensationService>(); }
    IFakePlayersService& StarRaceFakePlayersService() const { return Get<IFakePlayersService, StarRaceSlot>(); }
    // Differs from `GrandPrixLeaderboardService` only in the tag, and both return the same type,
    // so the compiler cannot catch a mix-up of the two.
    ILeaderboardService& StarRaceLeaderboardService() const { return Get<ILeaderboardService, StarRaceSlot>(); }
    IStarRaceService& StarRaceService() const { return Get<IStarRaceService>(); }

    // shop/
    IAdsService& Ads() const { return Get<IAdsService>(); }
    ICurrencyService& Currency() const { return Get<ICurrencyService>(); }
    IOfferWatchService& OfferWatchService() const { return Get<IOfferWatchService>(); }
    IPromoService& PromoService() const { return Get<IPromoService>(); }
    IPurchaseService& Purchase() const { return Get<IPurchaseService>(); }
    // Qualified for the same reason as in the base class: the method hides the type of the same
    // name.
    Vantor::ReviewService& ReviewService() const { return Get<Vantor::ReviewService>(); }
    ISpinService& SpinService() const { return Get<ISpinService>(); }
    IStoreService& StoreService() const { return Get<IStoreService>(); }

    // social/
    IAppleIdService& AppleIdService() const { return Get<IAppleIdService>(); }
    IAvatarService& AvatarService() const { return Get<IAvatarService>(); }
    // Keyed by a class and not an interface, so a replacement has to derive from
    // `CommunicationService`.
    Vantor::CommunicationService& CommunicationService() const { return Get<Vantor::CommunicationService>(); }
    ICarFacebookService& FacebookService() const { return Get<ICarFacebookService>(); }
    IFriendService& FriendService() const { return Get<IFriendService>(); }
    IIosPromptService& IosPromptService() const { return Get<IIosPromptService>(); }
    INameService& NameService() const { return Get<INameService>(); }
    IOneSignalService& OneSignalService() const { return Get<IOneSignalService>(); }
    IPlayerService& PlayerService() const { return Get<IPlayerService>(); }
    IRequestService& RequestService() const { return Get<IRequestService>(); }
    ISocialService& SocialService() const { return Get<ISocialService>(); }
};

}  // namespace Vantor
