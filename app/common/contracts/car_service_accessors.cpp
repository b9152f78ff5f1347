/*
 * Forwards each accessor to the container, so that only this file, and not the header, has to
 * include the definition of ICarServices. A feature's list inherits these members privately and
 * opens some of them with `using`; a call from a view then passes through here to the container's
 * accessor of the same name. Nothing is cached, checked or created on the way, so a call behaves
 * just as it would on the container. To add an accessor, declare it in the protected part of the
 * header, define it here, and name it in the list that offers it.
 */
#include "app/common/contracts/car_service_accessors.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

// Serves the template EventAnalytics, whose body has to stand in the header. The conversion from
// ICarServices needs that type's full definition, so it is done here, and the header gets by with
// ServiceSlots.
const ServiceSlots& CarServiceAccessors::Slots() const {
    return services_;
}
// Const covers only this object, which holds a reference: the service that comes back can still be
// changed. The same goes for the accessors below.
ICarController& CarServiceAccessors::Controller() const {
    return services_.Controller();
}
// The header has to write `Vantor::` because the accessor has the name of its type and hides it
// within the class. The definitions repeat the qualified form.
Vantor::EntranceRegisterActionService& CarServiceAccessors::EntranceRegisterActionsService() const {
    return services_.EntranceRegisterActionsService();
}
Vantor::GeastureService& CarServiceAccessors::GeastureService() const {
    return services_.GeastureService();
}
Vantor::InputService& CarServiceAccessors::InputService() const {
    return services_.InputService();
}
Vantor::MeasureService& CarServiceAccessors::MeasureService() const {
    return services_.MeasureService();
}
// The caller gets the service only as an IRestartable, whatever else it can do.
IRestartable& CarServiceAccessors::RestartService() const {
    return services_.RestartService();
}
Vantor::ZEBWrapper& CarServiceAccessors::ZEB() const {
    return services_.ZEB();
}
IEpisodeService& CarServiceAccessors::EpisodeService() const {
    return services_.EpisodeService();
}
IAbTestService& CarServiceAccessors::AbTest() const {
    return services_.AbTest();
}
ISupportService& CarServiceAccessors::SupportService() const {
    return services_.SupportService();
}
IVersionService& CarServiceAccessors::Version() const {
    return services_.Version();
}
IAddressableServiceCached& CarServiceAccessors::AddressableService() const {
    return services_.AddressableService();
}
Vantor::ElementsTransformService& CarServiceAccessors::ElementsTransformService() const {
    return services_.ElementsTransformService();
}
IStartManager& CarServiceAccessors::StartManager() const {
    return services_.StartManager();
}
// Neither this name nor MapService matches its type: they give the IGameScreens and the
// IMapScreen.
IGameScreens& CarServiceAccessors::ViewService() const {
    return services_.ViewService();
}
IMapScreen& CarServiceAccessors::MapService() const {
    return services_.MapService();
}
ICoinsService& CarServiceAccessors::Coins() const {
    return services_.Coins();
}
IEndlessLevelsService& CarServiceAccessors::EndlessLevels() const {
    return services_.EndlessLevels();
}
// Has the same return type as EndlessLevels, so the compiler will not notice if the two are mixed
// up, here or in a caller.
IEndlessLevelsService& CarServiceAccessors::GrandPrixEndlessLevels() const {
    return services_.GrandPrixEndlessLevels();
}
IFuelService& CarServiceAccessors::Fuel() const {
    return services_.Fuel();
}
ILevelScoreService& CarServiceAccessors::LevelScore() const {
    return services_.LevelScore();
}
ILevelService& CarServiceAccessors::LevelService() const {
    return services_.LevelService();
}
ILifeService& CarServiceAccessors::LifeService() const {
    return services_.LifeService();
}
IPlayService& CarServiceAccessors::PlayService() const {
    return services_.PlayService();
}
IRewardService& CarServiceAccessors::RewardService() const {
    return services_.RewardService();
}
IRewardRushTutorialService& CarServiceAccessors::RewardRushTutorial() const {
    return services_.RewardRushTutorial();
}
ITutorialService& CarServiceAccessors::TutorialService() const {
    return services_.TutorialService();
}
// Shares its return type with StarRaceLeaderboardService; only the name tells which leaderboard is
// meant, so each must forward to its own namesake.
ILeaderboardService& CarServiceAccessors::GrandPrixLeaderboardService() const {
    return services_.GrandPrixLeaderboardService();
}
ILeaderboardService& CarServiceAccessors::StarRaceLeaderboardService() const {
    return services_.StarRaceLeaderboardService();
}
ILiveOpsService& CarServiceAccessors::LiveOps() const {
    return services_.LiveOps();
}
IMassCompensationService& CarServiceAccessors::MassCompensation() const {
    return services_.MassCompensation();
}
IStarRaceService& CarServiceAccessors::StarRaceService() const {
    return services_.StarRaceService();
}
IAdsService& CarServiceAccessors::Ads() const {
    return services_.Ads();
}
IOfferWatchService& CarServiceAccessors::OfferWatchService() const {
    return services_.OfferWatchService();
}
IPromoService& CarServiceAccessors::PromoService() const {
    return services_.PromoService();
}
IPurchaseService& CarServiceAccessors::Purchase() const {
    return services_.Purchase();
}
Vantor::ReviewService& CarServiceAccessors::ReviewService() const {
    return services_.ReviewService();
}
ISpinService& CarServiceAccessors::SpinService() const {
    return services_.SpinService();
}
IStoreService& CarServiceAccessors::StoreService() const {
    return services_.StoreService();
}
IAppleIdService& CarServiceAccessors::AppleIdService() const {
    return services_.AppleIdService();
}
IAvatarService& CarServiceAccessors::AvatarService() const {
    return services_.AvatarService();
}
Vantor::CommunicationService& CarServiceAccessors::CommunicationService() const {
    return services_.CommunicationService();
}
// The name leaves out the "Car" of its type, ICarFacebookService, so search for both when tracing
// its uses.
ICarFacebookService& CarServiceAccessors::FacebookService() const {
    return services_.FacebookService();
}
IFriendService& CarServiceAccessors::FriendService() const {
    return services_.FriendService();
}
IIosPromptService& CarServiceAccessors::IosPromptService() const {
    return services_.IosPromptService();
}
INameService& CarServiceAccessors::NameService() const {
    return services_.NameService();
}
IPlayerService& CarServiceAccessors::PlayerService() const {
    return services_.PlayerService();
}
IRequestService& CarServiceAccessors::RequestService() const {
    return services_.RequestService();
}
// Like the others, returns a reference that the caller does not own.
ISocialService& CarServiceAccessors::SocialService() const {
    return services_.SocialService();
}

}  // namespace Vantor
