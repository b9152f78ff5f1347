/*
 * Passes focus changes, the back key and quit requests on as app events, and stops game time while
 * the app is paused. Pause and Resume share paused_, so a repeated call does nothing and pauses do
 * not nest: one Resume undoes several Pauses. The state and analytics services are looked up at
 * each use.
 */
#include "app/foundation/app_state_service.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/runtime/runtime.h"
#include "shared/log.h"

namespace Vantor {

AppStateService::AppStateService(LifetimeRef lifetime, AppProcess& process, Peers peers)
    : process_(process), peers_(peers), lifetime_(lifetime) {
    process.ApplicationFocusChanged().Subscribe(lifetime_, [this](bool focused) { focused ? Resume() : Pause(); });
    process.GetRuntime().OnBackKey().Subscribe(lifetime_, [this] { onBackPressed_.Invoke(); });
    process.GetRuntime().OnQuitRequested().Subscribe(lifetime_, [this] { ForceQuit(); });
}

void AppStateService::ForceQuit() {
    // Nothing that fails here may keep the window open.
    Log::Catch("Quitting", [this] { onQuit_.Invoke(); });
    // Saved after the quit event, so changes made by its handlers are included, and caught
    // separately so a failing handler does not prevent the save.
    if (auto* state = peers_.state.Find()) Log::Catch("Saving to quit", [state] { state->Save(); });
    process_.Platform().Window().Close();
}

void AppStateService::Pause() {
    if (std::exchange(paused_, true)) return;
    process_.GetRuntime().Time().SetScale(0);
    onApplicationPause_.Invoke();
    ReportFocus("focus_lost");
    // Committed after the pause event, so preferences written by its handlers are stored as well.
    Log::Catch("Saving the preferences", [this] { process_.Platform().Store().Commit(); });
}

void AppStateService::Resume() {
    if (!std::exchange(paused_, false)) return;
    process_.GetRuntime().Time().SetScale(1);
    onApplicationResume_.Invoke();
    ReportFocus("focus_regain");
}

void AppStateService::ReportFocus(std::string_view focusState) const {
    // The event describes the player, whose state is installed only after the content.
    const auto* state = peers_.state.Find();
    auto* analytics = peers_.analytics.Find();
    if (analytics == nullptr || state == nullptr || !state->HasGameState()) return;
    analytics->Helper().FocusChange(focusState, onMap_ ? "menu" : "gameplay");
}

}  // namespace Vantor
