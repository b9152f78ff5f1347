#pragma once

#include "app/foundation/contracts/i_car_controller.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/root/car_services.h"
#include "app/root/car_views.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

/// Owns one run of the game, from the splash to a restart or the end: the services and the views.
class CarController final : public ICarController, public ISceneOwner {
public:
    explicit CarController(AppProcess& process);

    ICarViews& Views() override { return services_.Views(); }
    IReferences& References() override { return services_.Get<IReferences>(); }

    bool IsSplashScreenActive() const override;
    void HideSplashPopup() override;
    void StopSplashAnimation() override;

    ICarServices& Services() { return services_; }
    /// Raised once, when every service exists and has been initialised.
    Event<>& OnEnvironmentSet() { return onEnvironmentSet_; }
    LifetimeRef Life() const { return lifetime_; }

private:
    Task<> SetUp();
    void SetEnvironment();

    AppProcess& process_;
    Node node_;
    CarServices services_;
    std::unique_ptr<CarViews> views_;  // until the services take them over
    std::shared_ptr<ILoaderPopup> splashPopup_;
    Event<> onEnvironmentSet_;
    std::optional<Measured> animating_;  // left untimed when the game goes first
    Lifetime lifetime_;
    Lifetime animateSplash_{lifetime_};
};

}  // namespace Vantor
