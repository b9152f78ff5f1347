#pragma once

namespace Vantor {

class IAddressableServiceCached;
class IAvatarService;
class ICarServices;
class IEndlessLevelsService;
class IEpisodeService;
class IInputService;
class ILiveOpsService;
class IMassCompensationService;
class INameService;
class IPlayService;
class IPlayerService;
class IRewardRushTutorialService;
class IStarRaceService;

/// The game's services that the live events' screens use. A view reaches them through
/// `Services<LiveOpsViewServices>()`, and so does not see the whole container.
class LiveOpsViewServices {
public:
    explicit LiveOpsViewServices(ICarServices& services) : services_(services) {}

    IAddressableServiceCached& AddressableService() const;
    IAvatarService& AvatarService() const;
    IEndlessLevelsService& EndlessLevels() const;
    IEpisodeService& EpisodeService() const;
    IInputService& InputService() const;
    ILiveOpsService& LiveOps() const;
    IMassCompensationService& MassCompensation() const;
    INameService& NameService() const;
    IPlayService& PlayService() const;
    IPlayerService& PlayerService() const;
    IRewardRushTutorialService& RewardRushTutorial() const;
    IStarRaceService& StarRaceService() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor
