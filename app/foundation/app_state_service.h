#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/foundation/contracts/i_app_state_service.h"

namespace Vantor {

/// Turns the window's focus, back key and close button into the app's events.
class AppStateService final : public IAppStateService {
public:
    explicit AppStateService(IApplicationServices& services);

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

    IApplicationServices& services_;
    Event<> onApplicationResume_;
    Event<> onApplicationPause_;
    Event<> onBackPressed_;
    Event<> onQuit_;
    bool onMap_ = false;
    bool paused_ = false;
    Lifetime lifetime_;
};

}  // namespace Vantor
