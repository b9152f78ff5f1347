/*
 * Forwards each getter to the getter of the same name on services_, which comes from the private
 * base. Nothing is cached here, so every call asks the container again and hands back a reference
 * that the caller does not own.
 */
#include "app/map/contracts/map_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IAvatarService& MapViewServices::AvatarService() const {
    return services_.AvatarService();
}
// The grand prix banner takes the board for its level start popup from here.
IEndlessLevelsService& MapViewServices::EndlessLevels() const {
    return services_.EndlessLevels();
}
IEntranceRegisterActionsService& MapViewServices::EntranceRegisterActionsService() const {
    return services_.EntranceRegisterActionsService();
}
IEpisodeService& MapViewServices::EpisodeService() const {
    return services_.EpisodeService();
}
// The grand prix banners join the league and read the time left in the season through this one.
ILeaderboardService& MapViewServices::GrandPrixLeaderboardService() const {
    return services_.GrandPrixLeaderboardService();
}
IInputService& MapViewServices::InputService() const {
    return services_.InputService();
}
ILevelService& MapViewServices::LevelService() const {
    return services_.LevelService();
}
ILiveOpsService& MapViewServices::LiveOps() const {
    return services_.LiveOps();
}
IPlayerService& MapViewServices::PlayerService() const {
    return services_.PlayerService();
}
Vantor::ReviewService& MapViewServices::ReviewService() const {
    return services_.ReviewService();
}
IRewardService& MapViewServices::RewardService() const {
    return services_.RewardService();
}
IVersionService& MapViewServices::Version() const {
    return services_.Version();
}
// AvatarCreator reads both the friends on a level and the fake players from it.
IFriendService& MapViewServices::FriendService() const {
    return services_.FriendService();
}
ICarFacebookService& MapViewServices::FacebookService() const {
    return services_.FacebookService();
}
ILevelScoreService& MapViewServices::LevelScore() const {
    return services_.LevelScore();
}

}  // namespace Vantor
