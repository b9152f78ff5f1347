/*
 * Forwards each getter to the container's getter of the same name and hands on the reference it
 * returns. Nothing is created, stored or checked on the way, so what a view gets, and when it may
 * ask, depends wholly on the container behind `services_`.
 */
#include "app/liveops/contracts/live_ops_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

// Const covers only this object: the returned reference is mutable, so a view holding a const
// accessor can still change the service's state.
IAddressableServiceCached& LiveOpsViewServices::AddressableService() const {
    return services_.AddressableService();
}
IAvatarService& LiveOpsViewServices::AvatarService() const {
    return services_.AvatarService();
}
IEndlessLevelsService& LiveOpsViewServices::EndlessLevels() const {
    return services_.EndlessLevels();
}
IEpisodeService& LiveOpsViewServices::EpisodeService() const {
    return services_.EpisodeService();
}
IInputService& LiveOpsViewServices::InputService() const {
    return services_.InputService();
}
ILiveOpsService& LiveOpsViewServices::LiveOps() const {
    return services_.LiveOps();
}
IMassCompensationService& LiveOpsViewServices::MassCompensation() const {
    return services_.MassCompensation();
}
INameService& LiveOpsViewServices::NameService() const {
    return services_.NameService();
}
IPlayService& LiveOpsViewServices::PlayService() const {
    return services_.PlayService();
}
IPlayerService& LiveOpsViewServices::PlayerService() const {
    return services_.PlayerService();
}
IRewardRushTutorialService& LiveOpsViewServices::RewardRushTutorial() const {
    return services_.RewardRushTutorial();
}
IStarRaceService& LiveOpsViewServices::StarRaceService() const {
    return services_.StarRaceService();
}

}  // namespace Vantor
