#pragma once

namespace Vantor {

class IAdsService;
class ICarController;
class ICarServices;
class ICoinsService;
class IEntranceRegisterActionsService;
class IInputService;
class IMapScreen;
class IMeasureService;
class ISupportService;
class IVersionService;
class IZEBWrapper;
class ReviewService;

/// The game's services that the start-up's screens use. A view reaches them through `Services<StartupViewServices>()`,
/// and so does not see the whole container.
class StartupViewServices {
public:
    explicit StartupViewServices(ICarServices& services) : services_(services) {}

    IAdsService& Ads() const;
    ICoinsService& Coins() const;
    ICarController& Controller() const;
    IEntranceRegisterActionsService& EntranceRegisterActionsService() const;
    IInputService& InputService() const;
    IMapScreen& MapService() const;
    IMeasureService& MeasureService() const;
    Vantor::ReviewService& ReviewService() const;
    ISupportService& SupportService() const;
    IVersionService& Version() const;
    IZEBWrapper& ZEB() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor
