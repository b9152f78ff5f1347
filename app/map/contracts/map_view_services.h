#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the map's screens use. A view reaches them through `Services<MapViewServices>()`, and so
/// does not see the whole container.
class MapViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::AddressableService;
    using CarServiceAccessors::Ads;
    using CarServiceAccessors::AvatarService;
    using CarServiceAccessors::Controller;
    using CarServiceAccessors::EndlessLevels;
    using CarServiceAccessors::EntranceRegisterActionsService;
    using CarServiceAccessors::EpisodeService;
    using CarServiceAccessors::FacebookService;
    using CarServiceAccessors::FriendService;
    using CarServiceAccessors::GrandPrixLeaderboardService;
    using CarServiceAccessors::InputService;
    using CarServiceAccessors::LevelScore;
    using CarServiceAccessors::LevelService;
    using CarServiceAccessors::LiveOps;
    using CarServiceAccessors::MassCompensation;
    using CarServiceAccessors::PlayerService;
    using CarServiceAccessors::PlayService;
    using CarServiceAccessors::PromoService;
    using CarServiceAccessors::RestartService;
    using CarServiceAccessors::ReviewService;
    using CarServiceAccessors::RewardRushTutorial;
    using CarServiceAccessors::RewardService;
    using CarServiceAccessors::TutorialService;
    using CarServiceAccessors::Version;
};

}  // namespace Vantor
