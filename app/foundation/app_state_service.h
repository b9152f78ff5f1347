#pragma once

#include "app/common/contracts/app_process.h"
#include "app/foundation/contracts/i_app_state_service.h"

namespace Vantor {

class IAnalyticsService;
class IGameStateService;

/// Turns the window's focus, back key and close button into the app's events.
class AppStateService final : public IAppStateService {
public:
    /// Both are made later, and a container may have neither: without them nothing is saved or reported.
    struct Peers {
        explicit Peers(const ServiceSlots& slots) : state(slots), analytics(slots) {}

        Late<IGameStateService> state;
        Late<IAnalyticsService> analytics;
    };

    /// The process holds the window, its focus and the engine's clock.
    AppStateService(LifetimeRef lifetime, AppProcess& process, Peers peers);

    Event<>& OnApplicationResume() override { return onApplicationResume_; }
    Event<>& OnApplicationPause() override { return onApplicationPause_; }
    Event<>& OnBackPressed() override { return onBackPressed_; }
    Event<>& OnQuit() override { return onQuit_; }

    void ForceQuit() override;
    bool OnMap() const override { return onMap_; }
    void SetOnMap(bool onMap) override { onMap_ = onMap; }
    void Pause() override;
    void Resume() override;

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
