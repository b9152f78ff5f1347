#pragma once

namespace Vantor {

class ElementsTransformService;
class IAdsService;
class ICarServices;
class ICoinsService;
class IFuelService;
class ILevelScoreService;
class ILifeService;
class ILiveOpsService;
class IPlayService;
class IStartManager;

/// The game's services that the board's screens and popups use. A view reaches them through
/// `Services<GameViewServices>()`, and so does not see the whole container.
class GameViewServices {
public:
    explicit GameViewServices(ICarServices& services) : services_(services) {}

    IAdsService& Ads() const;
    ICoinsService& Coins() const;
    Vantor::ElementsTransformService& ElementsTransformService() const;
    IFuelService& Fuel() const;
    ILevelScoreService& LevelScore() const;
    ILifeService& LifeService() const;
    ILiveOpsService& LiveOps() const;
    IPlayService& PlayService() const;
    IStartManager& StartManager() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor
