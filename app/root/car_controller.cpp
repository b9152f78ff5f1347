/*
 * Carries one run from construction to a playable state. The constructor makes the first services
 * and the views, then starts SetUp, which goes on over later frames: it builds and initialises the
 * rest, shows the splash and animates it. SetEnvironment also moves the views into the service
 * container, and raises its event when everything can be used.
 */
#include "app/root/car_controller.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/fps_service.h"
#include "app/foundation/measure_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

namespace {

// The views, handed to the container once the services are whole. The container has had them on loan since they were
// made, and destroys the newest first, so they go before any service that they use.
struct HandedOverViews {
    std::unique_ptr<CarViews> views;
};

}  // namespace

CarController::CarController(AppProcess& process)
    : process_(process),
      node_(process.GetScene().Create("CarController")),
      services_(process, *this),
      views_(std::make_unique<CarViews>(services_)) {
    // Only a loan: views_ owns them until SetEnvironment moves them.
    services_.Lend<ICarViews>(*views_);
    services_.Get<FpsService>().AdjustResolution();
    SetUp();
}

bool CarController::IsSplashScreenActive() const {
    return splashPopup_ && splashPopup_->IsShown();
}

void CarController::HideSplashPopup() {
    Views().Popups().Manager().Hide(splashPopup_.get());
}

void CarController::StopSplashAnimation() {
    // SetUp calls this when the animation is over, and others may have called it earlier; the
    // later call does nothing.
    if (!animateSplash_.Alive()) return;
    animateSplash_.End();
    animating_.reset();
}

Task<> CarController::SetUp() {
    TimeMeasurementManager& measurements = process_.Measurements();
    // This frame gives AppController time to subscribe; an event raised within the constructor
    // would reach nobody.
    co_await services_.Rx().WaitForFramesAsync(lifetime_, 1);
    SetEnvironment();
    {
        const Measured starting(measurements, "CarControllerInitNextFrameStart", lifetime_);
        splashPopup_ = Views().Popups().Startup().ShowSplash();
        splashPopup_->StartupTheGame();
        const FpsService& fps = services_.Get<FpsService>();
        if (process_.Platform().Window().Size() != PixelSize(fps.Width(), fps.Height())) {
            co_await services_.Rx().WaitForFramesAsync(lifetime_, 1);
        }
        co_await services_.Rx().DelayAsync(lifetime_, 100);
    }

    // The splash may have been hidden during the waits above, and then there is nothing to animate
    // or time.
    if (!IsSplashScreenActive()) co_return;
    // A member rather than a local, so that StopSplashAnimation can end the timing from outside
    // this coroutine.
    animating_.emplace(measurements, "CarControllerInitNextFrameAnimate", lifetime_);
    co_await splashPopup_->AnimateSplashScreen(animateSplash_);
    StopSplashAnimation();
}

void CarController::SetEnvironment() {
    const Measured measured(process_.Measurements(), "CarControllerSetEnvironment");
    const auto measure = [&](std::string_view name, const auto& step) {
        Measured stopwatch(services_.MeasureService(), name);
        step();
        return stopwatch.Stop();
    };
    const auto createServices = measure("CreateServices", [&] { services_.CreateServices(); });
    const auto initServices = measure("Init Services", [&] { services_.Init(); });
    // views_ is null after the move, so Init is called through the container's copy.
    const auto initViews = measure(
        "Init Views", [&] { services_.Create<HandedOverViews>(HandedOverViews{std::move(views_)}).views->Init(); });
    // The analytics service exists only since the first step, so the three durations are kept and
    // reported here.
    ITimeMeasureAnalytics& durations = services_.AnalyticsService().Helper().TimeMeasure();
    durations.CreateServices(createServices);
    durations.InitServices(initServices);
    durations.InitViews(initViews);

    // Sealing has to follow the views' step above, which still creates an entry in the container.
    services_.Seal();
    Views().Seal();

    // Updates start only now, so that no service is updated before it is initialised.
    process_.GetRuntime().EachUpdate(lifetime_, [this](float) { services_.Update(); });
    onEnvironmentSet_.Invoke();
}

}  // namespace Vantor
