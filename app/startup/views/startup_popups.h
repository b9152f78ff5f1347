/*
 * Implements the startup popup contract over the views, so callers can open these popups without
 * including their classes.
 */
#pragma once

#include "app/startup/contracts/i_startup_popups.h"

namespace Vantor {

class ICarViews;

class StartupPopups final : public IStartupPopups {
public:
    explicit StartupPopups(ICarViews& views) : views_(views) {}

    std::shared_ptr<ILoaderPopup> ShowSplash() override;
    PopupPtr ShowGameLoader(Callback onFinish) override;
    PopupPtr ShowForceUpdate(Callback onPopupClose) override;
    PopupPtr ShowForceUpdateReward() override;
    PopupPtr ShowNewLevelsPopup() override;
    PopupPtr ShowNewUpdate(NewUpdatePopupData data) override;
    PopupPtr ShowQuitApp() override;

private:
    // Held by reference, so the views must outlive this object.
    ICarViews& views_;
};

}  // namespace Vantor
