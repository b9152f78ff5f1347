#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the live events' screens use. A view reaches them through
/// `Services<LiveOpsViewServices>()`, and so does not see the whole container.
class LiveOpsViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::AddressableService;
    using CarServiceAccessors::AvatarService;
    using CarServiceAccessors::EndlessLevels;
    using CarServiceAccessors::EntranceRegisterActionsService;
    using CarServiceAccessors::EpisodeService;
    using CarServiceAccessors::EventAnalytics;
    using CarServiceAccessors::InputService;
    using CarServiceAccessors::LiveOps;
    using CarServiceAccessors::MassCompensation;
    using CarServiceAccessors::NameService;
    using CarServiceAccessors::PlayerService;
    using CarServiceAccessors::PlayService;
    using CarServiceAccessors::RewardRushTutorial;
    using CarServiceAccessors::RewardService;
    using CarServiceAccessors::StarRaceLeaderboardService;
    using CarServiceAccessors::StarRaceService;
};

}  // namespace Vantor
