#include "app/liveops/live_ops_service.h"

namespace Vantor {

// The events choose in the order of their members: the board events, the progress event, the win streak, the star race.
LiveOpsService::LiveOpsService(LiveOpsPeers peers)
    : peers_(std::move(peers)),
      rewardRush_(peers_, {&GameState::happeningProgress, &Settings::rewardRush}),
      rewardRushExtended_(peers_, {&GameState::rewardRushExtendedProgress, &Settings::extendedRewardRush}),
      tropicalAdventureReward_(peers_),
      tropicalAdventure_(peers_, {&GameState::miniEpisodeProgress, &Settings::eventMiniEpisode},
                         tropicalAdventureReward_),
      progressEvent_(peers_),
      winStreakEvent_(peers_),
      starRaceManager_(peers_.time, peers_.rx),
      starRaceActivator_(peers_, starRaceManager_),
      starRace_(peers_, starRaceActivator_, starRaceManager_),
      starRacePresenter_(peers_, starRace_, peers_.seasons) {}

}  // namespace Vantor
