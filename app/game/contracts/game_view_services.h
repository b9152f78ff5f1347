#pragma once

#include "app/common/contracts/car_service_accessors.h"

namespace Vantor {

/// The game's services that the board's screens and popups use. A view reaches them through
/// `Services<GameViewServices>()`, and so does not see the whole container.
class GameViewServices : private CarServiceAccessors {
public:
    using CarServiceAccessors::CarServiceAccessors;

    using CarServiceAccessors::Ads;
    using CarServiceAccessors::Coins;
    using CarServiceAccessors::ElementsTransformService;
    using CarServiceAccessors::EndlessLevels;
    using CarServiceAccessors::Fuel;
    using CarServiceAccessors::GrandPrixEndlessLevels;
    using CarServiceAccessors::LevelScore;
    using CarServiceAccessors::LevelService;
    using CarServiceAccessors::LifeService;
    using CarServiceAccessors::LiveOps;
    using CarServiceAccessors::OfferWatchService;
    using CarServiceAccessors::PlayService;
    using CarServiceAccessors::PromoService;
    using CarServiceAccessors::StartManager;
    using CarServiceAccessors::TutorialService;
};

}  // namespace Vantor
