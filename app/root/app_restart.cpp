/*
 * Chooses between two resets by watching input and focus: a full restart, which saves the state
 * and loads the game scene again, and a session change, which raises an event. Both depend on the
 * times of the last pause and the last action. A return to focus tries the restart first and takes
 * one path only.
 */
#include "app/root/app_restart.h"

#include "app/assets/splash_screen_popup_sprite_loader.h"
#include "app/common/model/game_config.h"
#include "app/foundation/input_service.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/foundation/time_utils.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/game/contracts/i_game_service.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

// services_ must be initialised before the two times, because Now() reads the clock through it.
AppRestart::AppRestart(ICarServices& services)
    : services_(services), lastPauseTime_(Now()), lastActionTime_(Now()), lifetime_(services.Life()) {
    services.InputService().OnInputDetected().Subscribe(lifetime_, [this](InputState state) {
        if (state != InputState::None) OnInput();
    });
    services.Process().ApplicationFocusChanged().Subscribe(lifetime_,
                                                           [this](bool focused) { OnFocusChanged(focused); });
}

void AppRestart::RestartGame() {
    if (!lifetime_.Alive()) return;
    // Cuts the input and focus handlers before the teardown, and makes a second call return at the
    // check above.
    lifetime_.End();
    if (auto* games = services_.Find<IGameService>()) games->DestroyActiveGame();
    // A save that waits for the next frame would never be made.
    services_.GameStateService().Save();
    services_.Process().OnAppRestart().Invoke();
    services_.Process().Measurements().RestartMeasurements();
    services_.Process().Get<SplashScreenPopupSpriteLoader>().OnBeforeSplashScreen();
    services_.GetRuntime().LoadScene("Game");
    // A run that was paused or slowed would otherwise pass its time scale on to the next.
    services_.GetRuntime().Time().SetScale(1);
}

void AppRestart::OnInput() {
    // Tested before lastActionTime_ is renewed; the other way round there would be no gap left to
    // see.
    if (InactivityElapsed()) {
        CountSession();
        RestartSession();
    }
    lastActionTime_ = Now();
}

void AppRestart::OnFocusChanged(bool focused) {
    if (!focused) {
        // With a pause at 1000 and a lifetime of 500, a return at 1500 is still in time and one at
        // 1501 is late.
        lastPauseTime_ = Now();
    } else if (lastPauseTime_ + GameConfig::kBackgroundLifetime < Now() && IsRestartAllowed()) {
        RestartGame();
    } else if (InactivityElapsed()) {
        RestartSession();
    }
}

bool AppRestart::IsRestartAllowed() const {
    if (!services_.Framework().PolicyGuard().IsPolicyFlowEnded()) return false;
    const auto* games = services_.Find<IGameService>();
    const auto* map = services_.Find<IMapScreen>();
    // A service that isn't registered counts as a no; either a running game or a visible map is
    // enough.
    return (games != nullptr && games->InGame()) || (map != nullptr && map->IsVisible());
}

bool AppRestart::InactivityElapsed() const {
    return lastActionTime_ + GameConfig::kSessionChangeTime < Now();
}

void AppRestart::CountSession() {
    if (!services_.GameStateService().HasGameState()) return;
    PlayerAnalytics& counters = services_.GameStateService().GameState().playerAnalytics;
    const ZAnalyticsVDA& analytics = services_.Framework().AnalyticsVDA();
    const std::string sessionId = analytics.IsInitialized() ? analytics.SessionId() : "";
    counters.SetSessionCount(counters.SessionCount(sessionId) + 1);
}

void AppRestart::RestartSession() {
    // Without this, the first input after a return to focus would find the old gap and start
    // another session.
    lastActionTime_ = Now();
    services_.Process().OnSessionChange().Invoke();
}

std::int64_t AppRestart::Now() const {
    return services_.Process().Clock().Time();
}

}  // namespace Vantor
