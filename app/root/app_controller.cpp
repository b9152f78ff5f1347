/*
 * Brings the process up, registers the "Game" scene and loads it after a short wait. Each load of
 * that scene builds a new CarController, and once that controller's environment is set, the
 * services pointer and the lifetime that guards it are renewed.
 */
#include "app/root/app_controller.h"

#include "app/assets/effects/fx_component.h"
#include "app/assets/splash_screen_popup_sprite_loader.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/model/game_config.h"
#include "app/common/model/web_parameters.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/framework/z_analytics.h"
#include "app/root/car_controller.h"
#include "app/ui/view_components.h"

namespace Vantor {

namespace {

constexpr float kEntrySeconds = 0.2F;
// Milliseconds to whole minutes; integer division drops the rest, so 1'799'999 would give 29.
constexpr int kSessionMinutes = GameConfig::kSessionChangeTime / 60'000;

}  // namespace

AppController::AppController(Runtime& runtime, const LaunchSettings& launch) {
    SetUpProcess(process_, runtime, launch);
    // A throw here leaves the constructor, so the destructor doesn't run; no scene has been added
    // yet.
    if (process_.WebParameters().IsEditor()) throw std::runtime_error("This build has no level editor");
    TimeMeasurementManager& measurements = process_.Measurements();
    {
        const Measured measured(measurements, "BrellStartup");
        process_.Create<ZFramework>(process_).AnalyticsVDA().SetMinutesToResetSessionId(kSessionMinutes);
        runtime.Templates().Components().Add<FxComponent>();
        AddViewComponents(runtime.Templates().Components());
        process_.Create<SplashScreenPopupSpriteLoader>(process_).OnBeforeSplashScreen();
    }
    const Measured measured(measurements, "BrellMainSceneLoad");
    AddGameScene();
    OpenFirstSceneLater();
}

AppController::~AppController() {
    // The scene goes first, because its controller holds a reference to process_.
    process_.GetRuntime().UnloadScene();
}

void AppController::AddGameScene() {
    process_.GetRuntime().AddScene("Game", [this](Runtime&) {
        const Measured measured(process_.Measurements(), "CarControllerAwake");
        auto controller = std::make_unique<CarController>(process_);
        controller->OnEnvironmentSet().Subscribe(controller->Life(), [this, &game = *controller] {
            services_ = &game.Services();
            // Kept beside the pointer so that Services() turns null when this run ends.
            servicesLife_ = game.Life();
            onServicesReady_.Invoke(*services_);
        });
        return controller;
    });
}

void AppController::OpenFirstSceneLater() {
    process_.GetRuntime().EachUpdate(entry_, [this, waited = 0.0F](float deltaTime) mutable {
        waited += deltaTime;
        // After 0.05 s a frame is requested within the remaining 0.15 s.
        if (waited < kEntrySeconds) return process_.GetRuntime().Time().RequestFrameWithin(kEntrySeconds - waited);
        // Ended before the load, so the scene isn't loaded twice.
        entry_.End();
        process_.GetRuntime().LoadScene("Game");
    });
}

}  // namespace Vantor
