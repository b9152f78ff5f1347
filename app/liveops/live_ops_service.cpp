#include "app/liveops/live_ops_service.h"

namespace Vantor {

// The six choose in the order of their members: the board events, the progress event, the win streak, the star race.
LiveOpsService::LiveOpsService(ICarServices& services)
    : rewardRush_(services, {&GameState::happeningProgress, &Settings::rewardRush}),
      rewardRushExtended_(services, {&GameState::rewardRushExtendedProgress, &Settings::extendedRewardRush}),
      tropicalAdventureReward_(services),
      tropicalAdventure_(services, {&GameState::miniEpisodeProgress, &Settings::eventMiniEpisode},
                         tropicalAdventureReward_),
      progressEvent_(services),
      winStreakEvent_(services),
      starRaceManager_(services.TimeService(), services.Rx()),
      starRaceActivator_(services, starRaceManager_),
      starRace_(services, starRaceActivator_, starRaceManager_),
      starRacePresenter_(services, starRace_, services.StarRaceService()) {}

}  // namespace Vantor
