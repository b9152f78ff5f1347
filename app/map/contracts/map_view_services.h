#pragma once

namespace Vantor {

class IAvatarService;
class ICarFacebookService;
class ICarServices;
class IEndlessLevelsService;
class IEntranceRegisterActionsService;
class IEpisodeService;
class IFriendService;
class IInputService;
class ILeaderboardService;
class ILevelScoreService;
class ILevelService;
class ILiveOpsService;
class IPlayerService;
class IRewardService;
class IVersionService;
class ReviewService;

/// The game's services that the map's screens use. A view reaches them through `Services<MapViewServices>()`, and so
/// does not see the whole container.
class MapViewServices {
public:
    explicit MapViewServices(ICarServices& services) : services_(services) {}

    IAvatarService& AvatarService() const;
    IEndlessLevelsService& EndlessLevels() const;
    IEntranceRegisterActionsService& EntranceRegisterActionsService() const;
    IEpisodeService& EpisodeService() const;
    ICarFacebookService& FacebookService() const;
    IFriendService& FriendService() const;
    ILeaderboardService& GrandPrixLeaderboardService() const;
    IInputService& InputService() const;
    ILevelScoreService& LevelScore() const;
    ILevelService& LevelService() const;
    ILiveOpsService& LiveOps() const;
    IPlayerService& PlayerService() const;
    Vantor::ReviewService& ReviewService() const;
    IRewardService& RewardService() const;
    IVersionService& Version() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor
