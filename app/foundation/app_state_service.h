#pragma once

#include "app/common/contracts/app_process.h"
#include "app/common/contracts/primitives.h"

namespace Vantor {

class IAnalyticsService;
class IGameStateService;

/// Turns the window's focus, back key and close button into the app's events.
class AppStateService final {
public:
    /// Both are made later, and a container may have neither: without them nothing is saved or reported.
    struct Peers {
        explicit Peers(const ServiceSlots& slots) : state(slots), analytics(slots) {}

        Late<IGameStateService> state;
        Late<IAnalyticsService> analytics;
    };

    /// The process holds the window, its focus and the engine's clock.
    AppStateService(LifetimeRef lifetime, AppProcess& process, Peers peers);

    Event<>& OnApplicationResume() { return onApplicationResume_; }
    Event<>& OnApplicationPause() { return onApplicationPause_; }
    Event<>& OnBackPressed() { return onBackPressed_; }
    Event<>& OnQuit() { return onQuit_; }

    /// Saves, then ends the program.
    void ForceQuit();
    /// Whether the map is the current screen.
    bool OnMap() const { return onMap_; }
    void SetOnMap(bool onMap) { onMap_ = onMap; }
    /// Stops and starts game time, as losing and regaining the focus do.
    void Pause();
    void Resume();

private:
    void ReportFocus(std::string_view focusState) const;

    AppProcess& process_;
    Peers peers_;
    Event<> onApplicationResume_;
    Event<> onApplicationPause_;
    Event<> onBackPressed_;
    Event<> onQuit_;
    bool onMap_ = false;
    bool paused_ = false;
    Lifetime lifetime_;
};

}  // namespace Vantor
