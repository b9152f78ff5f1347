#pragma once

namespace Vantor {

class ElementsTransformService;
class IAdsService;
class ICarServices;
class ICoinsService;
class IEndlessLevelsService;
class IFuelService;
class ILevelScoreService;
class ILevelService;
class ILifeService;
class ILiveOpsService;
class IOfferWatchService;
class IPlayService;
class IPromoService;
class IStartManager;
class ITutorialService;

/// The game's services that the board's screens and popups use. A view reaches them through
/// `Services<GameViewServices>()`, and so does not see the whole container.
class GameViewServices {
public:
    explicit GameViewServices(ICarServices& services) : services_(services) {}

    IAdsService& Ads() const;
    ICoinsService& Coins() const;
    Vantor::ElementsTransformService& ElementsTransformService() const;
    IEndlessLevelsService& EndlessLevels() const;
    IFuelService& Fuel() const;
    IEndlessLevelsService& GrandPrixEndlessLevels() const;
    ILevelScoreService& LevelScore() const;
    ILevelService& LevelService() const;
    ILifeService& LifeService() const;
    ILiveOpsService& LiveOps() const;
    IOfferWatchService& OfferWatchService() const;
    IPlayService& PlayService() const;
    IPromoService& PromoService() const;
    IStartManager& StartManager() const;
    ITutorialService& TutorialService() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor
