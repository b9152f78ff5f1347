#pragma once

#include <cstdint>

#include "app/ui/contracts/i_popup.h"

namespace Vantor {

/// The splash screen, behind which the game starts.
class ILoaderPopup : public IPopup {
public:
    virtual void StartupTheGame() = 0;
    virtual Task<> AnimateSplashScreen(LifetimeRef lifetime) = 0;
};

enum class UpdatePopupCloseStatus { Accepted, Rejected };

struct NewUpdatePopupData {
    std::int64_t bytesToDownload = 0;
    bool showXButton = false;
    std::function<void(UpdatePopupCloseStatus)> onClose{};
};

/// The loaders, the update notices and the question before leaving.
class IStartupPopups {
public:
    virtual ~IStartupPopups() = default;

    /// Appears at once and stays off the stack, so it lives as long as the caller keeps it.
    virtual std::shared_ptr<ILoaderPopup> ShowSplash() = 0;
    virtual PopupPtr ShowGameLoader(Callback onFinish) = 0;
    virtual PopupPtr ShowForceUpdate(Callback onPopupClose) = 0;
    virtual PopupPtr ShowForceUpdateReward() = 0;
    virtual PopupPtr ShowNewLevelsPopup() = 0;
    virtual PopupPtr ShowNewUpdate(NewUpdatePopupData data) = 0;
    virtual PopupPtr ShowQuitApp() = 0;
};

}  // namespace Vantor
